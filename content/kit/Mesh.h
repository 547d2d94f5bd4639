#pragma once

#include "kit/Color.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Color color;
    std::array<std::uint8_t, 2> bones{}; ///< Indices into `Mesh::bones`.
    float blend = 0;                     ///< The second bone's share.
};

/// Seen from the side that cross(b - a, c - a) points to.
struct Triangle {
    std::array<Vertex, 3> corners;
    std::size_t material = 0;

    Vec3 Centre() const;
    Vec3 Normal() const;
};

struct Bounds {
    Vec3 low{};
    Vec3 high{};

    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
};

/// A bone of a chain, and the place at which the skin follows it alone.
struct BoneSpot {
    std::string bone;
    Vec3 at;
};

/// A region of space: negative inside, positive outside, and about linear across the border.
using Field = std::function<float(Vec3)>;

/// The side of the plane through `point` that `direction` points to.
Field Beyond(Vec3 point, Vec3 direction);
Field Above(float y);
Field Below(float y);

/// Coloured triangles. Every step returns a changed copy, so steps chain and a part can be placed many times:
/// `tree += Sphere(1).Scale({1, 0.6f, 1}).Paint(palette::LEAF).At(0, 3, 0);`
class [[nodiscard]] Mesh {
public:
    std::vector<Triangle> triangles;
    std::vector<Material> materials{Material{}};
    std::vector<std::string> bones;

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh left, const Mesh& right) { return std::move(left += right); }
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);

    // Placing. Turning and scaling are about the origin, so they come before `At`.
    Mesh At(Vec3 offset) const;
    Mesh At(float x, float y, float z) const { return At({x, y, z}); }
    Mesh Turn(Vec3 degrees) const;
    Mesh TurnX(float degrees) const { return Turn({degrees, 0, 0}); }
    Mesh TurnY(float degrees) const { return Turn({0, degrees, 0}); }
    Mesh TurnZ(float degrees) const { return Turn({0, 0, degrees}); }
    /// Turns the mesh's +y to `direction`.
    Mesh Aim(Vec3 direction) const;
    Mesh Scale(Vec3 factors) const;
    Mesh Scale(float factor) const { return Scale(Vec3(factor)); }
    Mesh Transformed(const glm::mat4& matrix) const;
    /// Moves the lowest point to y = 0.
    Mesh OnFloor() const;

    // Copies.
    /// The mirror image in x. Bones named "...L" and "...R" change places.
    Mesh Flipped() const;
    /// The mesh together with its mirror image in x.
    Mesh Mirrored() const { return *this + Flipped(); }
    /// `count` copies, turned evenly about the y axis.
    Mesh Ring(int count) const;
    /// `count` copies `step` apart, centred on where the mesh is.
    Mesh Row(int count, Vec3 step) const;
    Mesh InsideOut() const;
    Mesh TwoSided() const { return *this + InsideOut(); }

    // Shaping.
    /// Moves every point. Normals follow.
    Mesh Warp(const std::function<Vec3(Vec3)>& move) const;
    /// Scales x and z from 1 at the bottom to `topScale` at the top.
    Mesh Taper(float topScale) const;
    /// Moves every point by up to `amount`, without tearing the surface, and shades it flat.
    Mesh Roughen(float amount, std::uint32_t seed) const;
    /// Cuts away what lies in `region`, and leaves the cut open.
    Mesh Without(const Field& region) const;
    Mesh Flat() const;
    /// Shades across every edge that bends by less than `creaseDegrees`.
    Mesh Smooth(float creaseDegrees = 180) const;

    // Colouring.
    Mesh Paint(Color color) const;
    /// Colours each vertex, so that colours blend.
    Mesh PaintVertices(const std::function<Color(const Vertex&)>& colorOf) const;
    /// Colours each triangle as a whole.
    Mesh PaintFaces(const std::function<Color(const Triangle&)>& colorOf) const;
    /// Colours `region` with a crisp border, splitting the triangles that cross it.
    Mesh PaintIn(const Field& region, Color color) const;
    /// Colours `count` equal wedges around the y axis in turn, as on a parasol. Wedge borders must be edges.
    Mesh PaintWedges(int count, const std::vector<Color>& colors) const;
    Mesh Gradient(Color bottom, Color top) const;
    Mesh Use(const Material& material) const;
    /// Gives `region` another material, with a crisp border.
    Mesh UseIn(const Field& region, const Material& material) const;

    // Skinning. Either every part of a mesh is bound or none is.
    Mesh Bind(const std::string& bone) const;
    /// Blends between neighbours of the chain, by the nearest place on the line through its spots.
    Mesh BindAlong(const std::vector<BoneSpot>& chain) const;

    Bounds Extent() const;
    /// The first surface that faces a ray, for setting eyes, spots and signs on a curved body.
    std::optional<Vertex> Hit(Vec3 origin, Vec3 direction) const;

private:
    Mesh WithVertices(const std::function<void(Vertex&)>& change) const;
    /// The parts inside and outside of `region`.
    std::pair<Mesh, Mesh> Split(const Field& region) const;
};

} // namespace content
