/*
 * Assembles an animal's body and head meshes from its anatomy, coat and tier, and places the bones
 * that move them. The same few curves and joints, for spine, neck, tail, shoulder and hip,
 * position the meshes, their bone weights and the bones themselves, so a change to one moves all
 * three together. Paired parts are modelled on the +x side, which is the right, and then mirrored.
 * The constructor does all the building; AddRig can then be called to place matching bones at a
 * chosen scale.
 */
#include "dinos/Figure.h"

#include "kit/Decal.h"

namespace content {
namespace {

constexpr int GILDED_TIER = 3;

Vec3 OnMidline(Vec2 place)
{
    // Profile points are stored as {z, y}, so the first number is the distance forward.
    return {0, place.y, place.x};
}

Vec3 Bezier(Vec3 from, Vec3 pull, Vec3 to, float share)
{
    // Two rounds of mixing give a quadratic curve. It bends towards pull without reaching it:
    // halfway, pull counts for half and each end for a quarter.
    return glm::mix(glm::mix(from, pull, share), glm::mix(pull, to, share), share);
}

/// The young are pale; the colour deepens with every tier, and the horns turn to gold.
Coat AtTier(Coat coat, int tier)
{
    // Tier 1 has exponent 1 and keeps the coat's own colour. At tier 3 the exponent is 1.26, which
    // takes a channel of 0.5 down to about 0.42 while 0 and 1 stay put.
    coat.hide =
        tier == 0 ? coat.hide.Lighter(0.08f) : Color::FromRgb(glm::pow(coat.hide.rgb, Vec3(1 + 0.13f * (tier - 1))));
    if (tier >= GILDED_TIER)
        coat.horn = palette::COIN;
    return coat;
}

} // namespace

Figure::Figure(const Breed& breed, const Coat& coat, int tier, bool rare)
    : anatomy(breed.anatomy), coat(AtTier(coat, tier)), tier(tier), rare(rare)
{
    // The trunk has to come first: AddTrunk keeps a copy of the body as it stands, and BackAt
    // needs that copy when the features are added.
    AddTrunk();
    AddNeck();
    AddLimbs();
    AddSkull();
    AddSnout();
    AddEyes();
    AddPattern(breed.pattern);
    breed.addFeatures(*this);
    if (rare)
        AddCrystals();
    AddRegalia();
}

float Figure::Growth() const
{
    // Gives 0.82, 1, 1.06 and 1.12 for tiers 0 to 3. Tier 0 is set apart because the formula would
    // make it 0.94.
    return tier == 0 ? 0.82f : 0.94f + 0.06f * tier;
}

Mesh Figure::Horn(Vec3 base, Vec3 bend, Vec3 tip, float radius, int sides) const
{
    // Grows the horn away from a fixed base, so its root stays on the skull. Factors above 1 carry
    // the points past those given, and the radius does not change.
    const auto grown = [&](Vec3 place) { return glm::mix(base, place, Growth()); };
    return Sweep({{base, radius}, {grown(bend), radius * 0.72f}, {grown(tip), radius * 0.12f}}, sides).Paint(coat.horn);
}

void Figure::OnHead(const Mesh& part)
{
    // Bound to one bone, so head parts move rigidly with the skull.
    head += InHead(part).Bind("head");
}

void Figure::OnBody(const Mesh& part)
{
    // Anchors run from chest to tail tip. Naming spine0 twice keeps the trunk between those points
    // stiff, and bending starts only behind them.
    body += part.BindAlong({{"spine0", AxisAt(anatomy.trunk.z)},
                            {"spine0", AxisAt(-0.5f * anatomy.trunk.z)},
                            {"tail0", TailAt(0.15f)},
                            {"tail1", TailAt(0.55f)},
                            {"tail2", TailAt(0.9f)}});
}

void Figure::OnNeck(const Mesh& part)
{
    body +=
        part.BindAlong({{"spine0", NeckAt(0)}, {"neck0", NeckAt(0.4f)}, {"neck0", NeckAt(0.75f)}, {"head", NeckAt(1)}});
}

void Figure::OnArms(const Mesh& part)
{
    // The anchors lie equally far before and beyond the hand, so the change from arm to hand is
    // centred on the wrist. The result is mirrored here; callers must pass one side only.
    const Vec3 reach = Hand() - Shoulder();
    body += part.BindAlong({{"armR", Hand() - 0.3f * reach}, {"handR", Hand() + 0.3f * reach}}).Mirrored();
}

void Figure::AlongBack(float fromZ, float toZ, int count, const std::function<Mesh(float)>& partAt)
{
    for (int i = 0; i < count; ++i) {
        // Both ends are included, so count must be at least 2.
        const float share = static_cast<float>(i) / (count - 1);
        const float z = glm::mix(fromZ, toZ, share);
        // Takes the slope across 0.2 of the back and tilts the part by only 70 percent of it, so
        // parts on a steep stretch stay more upright than the surface: 45 degrees becomes 31.5.
        const Vec3 along = BackAt(z + 0.1f) - BackAt(z - 0.1f);
        OnBody(partAt(share).TurnX(-0.7f * glm::degrees(std::atan2(along.y, along.z))).At(BackAt(z)));
    }
}

Vec3 Figure::BackAt(float z) const
{
    // Measures against the stored trunk and not the body, so parts added earlier cannot raise the
    // result.
    return SurfacePoint(trunk, {0, 0, z}, {0, 1, 0}).position;
}

Vec3 Figure::NeckAt(float share) const
{
    // Starts inside the trunk and ends just below and behind the head's centre, so both ends are
    // buried. The pull point is far forward but low, making the neck run forward before it rises.
    const Vec3 from = AxisAt(0.5f * anatomy.trunk.z);
    const Vec3 to = InHead({0, -0.2f, -0.15f});
    return Bezier(from, {0, glm::mix(from.y, to.y, 0.25f), glm::mix(from.z, to.z, 0.85f)}, to, share);
}

Vec3 Figure::TailAt(float share) const
{
    const Vec3 from = AxisAt(-anatomy.trunk.z);
    const Vec3 to = OnMidline(anatomy.tailTip);
    // The pull point lies 0.22 below the lower of the two ends, which makes the tail sag.
    return Bezier(from, {0, std::min(from.y, to.y) - 0.22f, glm::mix(from.z, to.z, 0.55f)}, to, share);
}

Vec3 Figure::Shoulder() const
{
    const Vec3 radii = anatomy.trunk;
    switch (anatomy.plan) {
    case Plan::Quadruped: return AxisAt(0.52f * radii.z) + Vec3(0.6f * radii.x, -0.1f, 0);
    case Plan::Biped: return AxisAt(0.55f * radii.z) + Vec3(0.68f * radii.x, -0.1f, 0.05f);
    case Plan::Flier: return AxisAt(0.35f * radii.z) + Vec3(0.6f * radii.x, 0.4f * radii.y, 0);
    case Plan::Swimmer: return AxisAt(0.45f * radii.z) + Vec3(0.7f * radii.x, -0.2f * radii.y, 0);
    }
    return {};
}

Vec3 Figure::Hand() const
{
    return Shoulder() + (anatomy.plan == Plan::Flier ? Vec3(1.05f, 0.3f, 0.3f) : Vec3(0.22f, -0.2f, 0.42f));
}

void Figure::AddRig(Model& model, const std::string& parent, float scale) const
{
    // Places are in the figure's unscaled coordinates, so every bone is multiplied by the same
    // scale. Parents are added before their children.
    const auto add = [&](const std::string& bone, const std::string& above, Vec3 place) -> Node& {
        return model.AddBone(bone, above, place * scale);
    };
    add("Rig", parent, {});
    add("root", "Rig", {});
    add("spine0", "root", AxisAt(0));
    // Riding turns the rider by these angles after the seat's own turn, which must therefore undo them.
    const float seatZ = (anatomy.plan == Plan::Biped ? -0.6f : -0.28f) * anatomy.trunk.z;
    add("spine1", "spine0", BackAt(seatZ)).placement.rotation = glm::inverse(Euler({0, 90, 90}));
    add("neck0", "spine0", NeckAt(0.1f));
    add("head", "neck0", NeckAt(0.92f));
    add("jaw", "head", InHead(JAW_HINGE));
    add("tail0", "spine0", AxisAt(-0.7f * anatomy.trunk.z));
    add("tail1", "tail0", TailAt(0.3f));
    add("tail2", "tail1", TailAt(0.68f));

    // Legs that carry weight hang from the root, so that they stay planted while the trunk sways.
    const bool walks = anatomy.plan == Plan::Quadruped || anatomy.plan == Plan::Biped;
    // Joints are computed for the right side; the left uses the same points with x negated.
    for (const auto& [side, mirror] : {std::pair<std::string, Vec3>{"L", {-1, 1, 1}}, {"R", {1, 1, 1}}}) {
        add("eye" + side, "head", InHead(EYE) * mirror);
        add("arm" + side, anatomy.plan == Plan::Quadruped ? "root" : "spine0", Shoulder() * mirror);
        add("hand" + side, "arm" + side, Hand() * mirror);
        add("leg" + side, walks ? "root" : "spine0", Hip() * mirror);
    }
}

void Figure::AddTrunk()
{
    const Vec3 radii = anatomy.trunk;
    const float width = radii.x / radii.y;
    const float tail = anatomy.tailRadius;
    // Knots run from the tail tip to the chest in one sweep, with radius 0 closing both ends. The
    // tail is round, and its root takes half of the trunk's widening to ease into the oval body.
    std::vector<Knot> knots{{TailAt(1), 0},
                            {TailAt(0.96f), 0.2f * tail},
                            {TailAt(0.72f), 0.42f * tail},
                            {TailAt(0.48f), 0.62f * tail},
                            {TailAt(0.24f), 0.85f * tail},
                            {TailAt(0), 1.15f * tail, glm::mix(1.0f, width, 0.5f)}};
    // Each station is {share of the half length, share of the height radius}.
    for (const Vec2 station :
         {Vec2(-0.74f, 0.76f), {-0.4f, 0.95f}, {0, 1}, {0.4f, 0.94f}, {0.74f, 0.72f}, {0.95f, 0.38f}, {1.02f, 0}})
        knots.push_back({AxisAt(station.x * radii.z), station.y * radii.y, width});
    OnBody(Shaded(Sweep(knots, 10)));
    // Copies the body while it holds nothing but trunk and tail.
    trunk = body;
}

void Figure::AddNeck()
{
    // Long necks get more links and a broader base: 1.67 times the neck radius against 1.12 for
    // short ones. Both narrow to 0.92 at the head.
    const bool isLong = glm::distance(NeckAt(0), NeckAt(1)) > 1.5f;
    const int links = isLong ? 5 : 2;
    std::vector<Knot> knots;
    for (int i = 0; i <= links; ++i) {
        const float share = static_cast<float>(i) / links;
        knots.push_back(
            {NeckAt(share), anatomy.neckRadius * (0.92f + (isLong ? 0.75f : 0.2f) * (1 - share) * (1 - share))});
    }
    OnNeck(Sweep(knots, 8).PaintVertices([&](const Vertex& vertex) {
        // Favours normals that face forward and down, so the belly colour runs up the throat.
        return coat.hide.Mix(coat.belly, glm::smoothstep(0.55f, 0.9f, vertex.normal.z - 0.8f * vertex.normal.y));
    }));
}

void Figure::AddLimbs()
{
    const Mesh flipper = Ellipsoid({0.3f, 0.75f, 0.11f}, 7).At(0, 0.6f, 0).TurnX(90).Paint(0xF0F0F0).Use(MARKINGS);
    switch (anatomy.plan) {
    case Plan::Quadruped: body += (Pillar(Shoulder()).Bind("armR") + Pillar(Hip()).Bind("legR")).Mirrored(); break;
    case Plan::Biped: {
        const float radius = 0.48f * anatomy.legRadius;
        const Vec3 elbow = glm::mix(Shoulder(), Hand(), 0.55f) + Vec3(0.08f, -0.08f, 0);
        // OnArms mirrors by itself, unlike the additions straight to body in the other cases.
        OnArms(Sweep({{Shoulder(), 1.2f * radius}, {elbow, radius}, {Hand(), radius}}, 6).Paint(coat.hide) +
               Claws(Hand() - Vec3(0, 0.02f, 0.04f), radius * 1.2f));
        body += HindLeg().Bind("legR").Mirrored();
        break;
    }
    case Plan::Flier: {
        const Vec3 foot = Hip() + Vec3(0.05f, -0.55f, -0.15f);
        body += (Sweep({{Hip(), 0.2f}, {foot, 0.09f}}, 5).Paint(coat.hide) + Claws(foot, 0.2f)).Bind("legR").Mirrored();
        break;
    }
    case Plan::Swimmer:
        // The flipper reaches 0.15 past its joint into the body. The rear pair is smaller and
        // swept further back.
        body += (flipper.TurnY(105).At(Shoulder()).Bind("armR") + flipper.Scale(0.8f).TurnY(125).At(Hip()).Bind("legR"))
                    .Mirrored();
        break;
    }
}

Mesh Figure::Shaded(const Mesh& part) const
{
    return part.PaintVertices([&](const Vertex& vertex) {
        // Blends by how far the surface faces down, so flanks and back keep the hide colour.
        return coat.hide.Mix(coat.belly, glm::smoothstep(0.3f, 0.62f, -vertex.normal.y));
    });
}

Mesh Figure::Pillar(Vec3 top) const
{
    const float radius = anatomy.legRadius;
    const Vec3 sole(top.x, 0, top.z);
    // Built around the origin from the ground up, then moved under the joint. The top rises one
    // leg radius above the joint to disappear into the trunk.
    Mesh leg = Lathe({{0, 0},
                      {1.08f * radius, 0},
                      {0.95f * radius, 0.45f * top.y},
                      {1.1f * radius, 0.85f * top.y},
                      {0.5f * radius, top.y + radius}},
                     6, 70)
                   .Gradient(coat.hide.Darker(0.16f), coat.hide);
    for (const float degrees : {-42.0f, 0.0f, 42.0f})
        leg += Lathe({{0.34f * radius, 0}, {0.27f * radius, 0.36f * radius}, {0, 0.52f * radius}}, 3, 180)
                   .Paint(coat.horn)
                   .At(OnCircle(0.93f * radius, degrees));
    return leg.At(sole);
}

Mesh Figure::HindLeg() const
{
    const float radius = anatomy.legRadius;
    const Vec3 hip = Hip();
    const Vec3 ankle(hip.x + 0.04f, 0.12f, hip.z - 0.02f);
    const Mesh thigh =
        Ellipsoid(radius * Vec3(1.1f, 1.55f, 1.45f), 7).At(hip + Vec3(0.04f, -0.1f, 0.04f)).Paint(coat.hide);
    const Mesh shin = Sweep({{ankle, 0.66f * radius}, {hip + Vec3(0.04f, -0.2f, -0.08f), 0.8f * radius}}, 6)
                          .Gradient(coat.hide.Darker(0.14f), coat.hide);
    const Mesh foot = Dome(1, 1, 7)
                          .Scale({radius, 0.3f, 0.18f + radius})
                          .At(ankle.x, 0, ankle.z + 0.14f)
                          .Paint(coat.hide.Darker(0.12f));
    // The claws start 0.15 behind the front of the foot, so their roots are hidden inside it.
    return thigh + shin + foot + Claws({ankle.x, 0.08f, ankle.z + 0.17f + radius}, radius);
}

Mesh Figure::Claws(Vec3 root, float radius) const
{
    Mesh claws;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // The outer claws start a little further back and splay outwards, giving the foot a
        // rounded front.
        const Vec3 base = root + radius * Vec3(0.5f * side, 0, -0.15f * std::abs(side));
        claws += Spike(base, base + radius * Vec3(0.2f * side, -0.2f, 0.95f), 0.3f * radius, 3);
    }
    return claws.Paint(coat.horn);
}

Vec3 Figure::AxisAt(float z) const
{
    // The spine is a straight line tilted by slope, with trunkHeight as its height at z = 0.
    return {0, anatomy.trunkHeight + anatomy.slope * z, z};
}

Vec3 Figure::Hip() const
{
    const Vec3 radii = anatomy.trunk;
    if (anatomy.plan == Plan::Biped)
        return AxisAt(-0.15f * radii.z) + Vec3(0.72f * radii.x, -0.22f, 0);
    return AxisAt(-0.5f * radii.z) + Vec3(0.62f * radii.x, -0.12f, 0);
}

Vec3 Figure::InHead(Vec3 place) const
{
    return OnMidline(anatomy.head) + place * anatomy.headRadius;
}

Mesh Figure::InHead(const Mesh& part) const
{
    // Scaling must come before the move, or the head's own position would be scaled too. This
    // matches the point version above.
    return part.Scale(anatomy.headRadius).At(OnMidline(anatomy.head));
}

} // namespace content
