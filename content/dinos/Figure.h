#pragma once

#include "dinos/Anatomy.h"
#include "kit/Model.h"

namespace content {

/// The slot that each level tints. What uses it is painted white or grey.
inline const Material MARKINGS{.name = "Markings", .slot = 1};

inline constexpr int TIERS = 5;

/// One animal at one stage of its life, while it is being put together.
class Figure {
public:
    Figure(const Breed& breed, const Coat& coat, int tier, bool rare);

    const Anatomy anatomy;
    const Coat coat;

    /// Horns, plates and crests grow with the tier by this factor.
    float Growth() const;
    Mesh Horn(Vec3 base, Vec3 bend, Vec3 tip, float radius, int sides = 6) const;

    /// Adds a part given in the head's space: its centre is the origin, its radius 1.
    void OnHead(const Mesh& part);
    /// Adds a part that bends with the trunk and tail.
    void OnBody(const Mesh& part);
    void OnNeck(const Mesh& part);
    /// Adds a part to the right arm, wing or flipper, and its mirror image to the left.
    void OnArms(const Mesh& part);
    /// Stands `count` parts on the ridge of the back and tail. `partAt` gets a share from 0 at `fromZ` to 1 at `toZ`.
    void AlongBack(float fromZ, float toZ, int count, const std::function<Mesh(float)>& partAt);
    /// Lifts the crown of the highest tier clear of a crest. In the head's space.
    void PlaceCrown(Vec3 place) { crownPlace = place; }

    Vec3 BackAt(float z) const;
    /// A place on the middle line of the neck, from 0 at the chest to 1 in the head.
    Vec3 NeckAt(float share) const;
    Vec3 TailAt(float share) const;
    Vec3 Shoulder() const;
    Vec3 Hand() const;
    const Mesh& Trunk() const { return trunk; }

    const Mesh& Head() const { return head; }
    Mesh Whole() const { return body + head; }
    /// The bones below a node "Rig", with every length multiplied by `scale`.
    void AddRig(Model& model, const std::string& parent, float scale) const;

private:
    void AddTrunk();
    void AddNeck();
    void AddLimbs();
    void AddSkull();
    void AddSnout();
    void AddEyes();
    void AddPattern(Pattern pattern);
    void AddCrystals();
    void AddRegalia();

    Mesh Shaded(const Mesh& part) const;
    Mesh Pillar(Vec3 top) const;
    Mesh HindLeg() const;
    Mesh Claws(Vec3 root, float radius) const;
    Mesh Stripe(float z) const;
    Vec3 AxisAt(float z) const;
    Vec3 Hip() const;
    Vec3 InHead(Vec3 place) const;
    Mesh InHead(const Mesh& part) const;

    static constexpr Vec3 EYE{0.56f, 0.33f, 0.66f};
    static constexpr Vec3 JAW_HINGE{0, -0.4f, 0.1f};

    int tier;
    bool rare;
    Vec3 crownPlace{0, 0.9f, 0};
    Mesh trunk;
    Mesh body;
    Mesh head;
};

} // namespace content
