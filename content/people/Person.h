#pragma once

#include "kit/Kit.h"

namespace content {

struct Clothes {
    Color top;
    Color trousers;
    Color shoes = palette::DARK_WOOD;
    std::optional<Color> sleeves; ///< As the top when not given.
    std::optional<Color> gloves;
    bool robe = false; ///< The top reaches down to the shins.
    bool shorts = false;
};

/// A big-headed figure 2.6 tall, while it is being dressed. Visitors, staff and the avatar all start from it.
class Person {
public:
    /// Crowds are drawn with few triangles, the avatar with many.
    enum class Detail { Crowd, Hero };

    Person(Color skin, Detail detail);

    const Color skin;

    /// How many sides something round has that would have `crowdSides` in a crowd.
    int Sides(int crowdSides) const;
    /// The same, where the avatar's share would be too many for a crowd.
    int Sides(int crowdSides, int heroSides) const { return detail == Detail::Hero ? heroSides : crowdSides; }

    void Wear(const Clothes& clothes);
    /// Replaces the bare skull. Marks on the face come after it.
    void SetSkull(const Mesh& shape) { skull = shape; }
    const Mesh& Skull() const { return skull; }
    void AddEyes(Vec2 place = {0.36f, 0.02f}, float size = 1);

    /// Adds a part given in the head's space: its centre is the origin, its radius 1.
    void OnHead(const Mesh& part);
    /// Puts on a hat whose brim is at y = 0 and whose crown is 1 wide to each side.
    void PutOn(const Mesh& hat);
    void OnBody(const Mesh& part);
    void OnTail(const Mesh& part);
    /// Adds a part to the right arm and its mirror image to the left.
    void OnArms(const Mesh& part);
    /// Paints a figure on the face, `layer` coats up. Marks off the middle line come in pairs.
    void MarkFace(Vec2 place, const Outline& outline, Color color, int layer = 1);
    /// Paints a figure on the chest.
    void MarkChest(Vec2 place, const Outline& outline, Color color, int layer = 1);
    /// A band around the trunk.
    void Belt(float y, float width, Color color);

    Mesh HeadMesh() const;
    Mesh Whole() const { return body + HeadMesh(); }

    static void AddRig(Model& model, const std::string& parent, float scale);

    static constexpr Vec3 HEAD{0, 1.93f, 0.02f};
    static constexpr float HEAD_RADIUS = 0.66f;
    static constexpr Vec3 HAND{0.63f, 0.78f, 0.03f};
    static constexpr float SEAT_HEIGHT = 0.5f;

private:
    Mesh Arm(const Clothes& clothes) const;
    Mesh Leg(const Clothes& clothes) const;

    Detail detail;
    Mesh skull;
    Mesh onHead;
    Mesh trunk;
    Mesh body;
};

Outline Oval(float width, float height, int sides = 6);
Outline Rectangle(float width, float height);

} // namespace content
