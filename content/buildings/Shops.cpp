/*
 * Builds the shops and two small props, a menu board and a coin chest. ShopBuilder looks up the
 * goods by theme and the colours by area, then puts together a floor with a counter, a house that
 * depends on the stage, and a large figure of the goods as the sign. The houses share walls, roof
 * and plinth, which are modelled around the house's own middle and moved back to HOUSE_MIDDLE at
 * the end. The front of the shop faces -z.
 */
#include "buildings/Buildings.h"
#include "buildings/Parts.h"
#include "buildings/Wares.h"

namespace content::buildings {
namespace {

// Thin enough that the counter and the house can start at y = 0 and simply pass through the floor.
constexpr float DECK = 0.06f;
constexpr float COUNTER_HEIGHT = 1.1f;
/// The house keeps to the back, so that the camera sees whoever stands at the counter.
constexpr float HOUSE_FRONT = -0.2f;
constexpr float HOUSE_DEPTH = 2.8f;
// Comes to 1.2, so the house reaches from z = -0.2 to 2.6.
constexpr float HOUSE_MIDDLE = HOUSE_FRONT + HOUSE_DEPTH / 2;
// Top of the walls in stages 2 and 3; roofs, plinths and the upper floor are stacked from here.
constexpr float EAVES = 3.7f;

/// A shop in one of its stages: a market stall, a house, and a house with turrets and an upper floor.
class ShopBuilder {
public:
    // An unknown theme throws from WareOf before anything is built.
    ShopBuilder(const park::Construction& shop, int stage)
        : ware(WareOf(shop.theme)), mood(MoodOf(shop.area)), area(shop.area), stage(stage), size(shop.footprint.Size())
    {}

    Model Build() const
    {
        // Stages run from 1 to 3. Any other value throws std::out_of_range from at(), also 0,
        // because -1 turns into a huge index.
        constexpr std::array FIGURE_SCALES{0.92f, 1.1f, 1.28f};
        // The heights lie 0.05 below the top of the plinth in each stage, so that the figure does
        // not float. At stage 2 the plinth ends at 3.7 + 0.75 + 0.55 = 5 and the figure starts at
        // 4.95. Move them whenever a plinth moves.
        constexpr std::array FIGURE_HEIGHTS{4.1f, 4.95f, 5.75f};
        const Mesh house = stage == 1 ? Stall() : stage == 2 ? House() : Emporium();
        const Mesh figure = ware.figure().Scale(FIGURE_SCALES.at(stage - 1));
        Model model = Assemble({{"Counter", Floor() + Counter()}, {"House", house}, {"Sign", figure}});
        // The place is set on the part and not worked into its mesh, so the sign keeps its own
        // origin at the figure's foot.
        model.Find("Sign").placement.position = {0, FIGURE_HEIGHTS.at(stage - 1), HOUSE_MIDDLE};
        return model;
    }

private:
    Mesh Floor() const
    {
        const Color border = stage == 1 ? mood.timber : mood.masonry;
        return Slab(RoundedRectOutline(size, 0.4f), DECK / 2).Paint(border) +
               Block({size.x - 0.5f, DECK, size.y - 0.5f})
                   .Paint(stage == 1 ? SAND.Lighter(0.4f) : ware.color.Lighter(0.4f));
    }

    Mesh Counter() const
    {
        constexpr float DEPTH = park::Construction::COUNTER_DEPTH;
        const float width = size.x - 0.7f;
        const Color top = stage == 1 ? ware.color : WHITE;
        Mesh counter = Block({width, COUNTER_HEIGHT, DEPTH - 0.2f}).Paint(stage == 1 ? mood.timber : ware.color);
        // The strips are 0.06 deeper than the counter and therefore stand out by 0.03 at the front
        // and at the back.
        counter += Block({0.4f, COUNTER_HEIGHT, DEPTH - 0.14f})
                       .Row(6, {0.88f, 0, 0})
                       .Paint(stage == 1 ? mood.timber.Lighter(0.2f) : ware.stripe);
        counter += Block({width + 0.3f, 0.16f, DEPTH}, 0.06f).At(0, COUNTER_HEIGHT - 0.05f, 0).Paint(top);
        counter += Till().At(-1.25f, COUNTER_HEIGHT + 0.1f, 0);
        counter += ware.figure().Scale(0.3f).At(-2.3f, COUNTER_HEIGHT + 0.1f, 0);
        if (stage > 2)
            counter += Block({width + 0.1f, 0.2f, DEPTH}).Paint(GOLD) +
                       Planter(GOLD, PINK).Scale(0.7f).At(2.5f, COUNTER_HEIGHT + 0.1f, 0);
        // Puts the front edge of the counter top on the front edge of the footprint, whatever the
        // shop's depth.
        return counter.At(0, 0, (DEPTH - size.y) / 2);
    }

    Mesh Till() const
    {
        return Frustum({0.62f, 0.55f}, {0.55f, 0.3f}, 0.32f).Paint(stage == 3 ? GOLD : STEEL) +
               Block({0.4f, 0.24f, 0.1f}).At(0, 0.32f, 0).Paint(NAVY);
    }

    Mesh Shelves(float width) const
    {
        // Rounds down to whole goods: 3.2 / 0.62 gives 5. A shelf narrower than 0.62 stays empty.
        const int count = static_cast<int>(width / 0.62f);
        Mesh shelf = Block({width, 0.1f, 0.4f}).Paint(mood.timber);
        for (int i = 0; i < count; ++i)
            shelf += Block({0.36f, 0.42f, 0.3f}).At(0.62f * (i - (count - 1) / 2.0f), 0.1f, 0).Paint(Festive(i + area));
        return shelf;
    }

    Mesh Stall() const
    {
        constexpr float RIDGE = 4.05f;
        // One slope falls from the ridge towards the front; its copy turned by 180 degrees makes
        // the back. Both have to be joined before the stall moves to HOUSE_MIDDLE, or the turn
        // would go around the wrong axis.
        const Mesh slope = Awning(5.6f, 1.6f, ware.color, ware.stripe).At(0, RIDGE, 0);
        Mesh stall = slope + slope.TurnY(180) + Beam({-2.9f, RIDGE, 0}, {2.9f, RIDGE, 0}, 0.18f).Paint(mood.timber);
        stall += Block({0.22f, 3.55f, 0.22f}).Row(2, {5.2f, 0, 0}).Row(2, {0, 0, 2.6f}).Paint(mood.timber);
        stall += Block({5.2f, 2.2f, 0.15f}).At(0, 0, 1.3f).Paint(PLANKS);
        stall += Block({3, 0.7f, 0.7f}).At(0, 0, -0.5f).Paint(mood.timber) + Shelves(3.2f).At(0, 0.7f, -0.6f);
        stall += Crate(0.85f).TurnY(12).At(-2.1f, 0, -0.8f) + Barrel(1.05f).At(2.1f, 0, -0.7f);
        // The plinth starts 0.45 below the ridge and is 0.55 high, so it straddles the ridge and
        // shows 0.1 above it.
        return (stall + Plinth(0.75f, mood.timber).At(0, RIDGE - 0.45f, 0)).At(0, 0, HOUSE_MIDDLE);
    }

    Mesh Plinth(float radius, Color color) const { return Cylinder(radius, 0.55f, 12, 0.08f).Paint(color); }

    /// The ground floor, around its own middle.
    Mesh Walls(float width) const
    {
        const float front = -HOUSE_DEPTH / 2;
        Mesh walls = Block({width, EAVES, HOUSE_DEPTH}).Paint(mood.wall) +
                     Block({width + 0.12f, 0.5f, HOUSE_DEPTH + 0.12f}).Paint(mood.masonry);
        // A darkened panel 0.05 in front of the wall stands for the opening, with the goods on a
        // shelf before it.
        walls += Block({3.6f, 2, 0.1f}).At(0, 0.7f, front).Paint(ware.color.Darker(0.45f)) +
                 Shelves(3.4f).At(0, 0.8f, front - 0.2f);
        walls += Window(1.1f, 1.5f, ware.color).TurnY(-90).At(width / 2, 1.3f, 0).Mirrored();
        // The limit keeps the awning clear of the turrets: widths of 5.6 and 5.2 both give 4.8.
        return walls +
               Awning(std::min(width, 5.2f) - 0.4f, 1.05f, ware.color, ware.stripe).At(0, EAVES - 0.05f, front - 0.15f);
    }

    /// Tiled in the jungle, flat with beam ends in the canyon, and gabled under snow among the pines.
    Mesh Roof(float width, float depth) const
    {
        if (area == 1)
            return HipRoof({width + 0.6f, 1.05f, depth + 0.5f}, 0.85f, ware.color);
        if (area == 3) {
            // Depth is given first because the turn by 90 degrees swaps the two sides, which makes
            // the ridge run along the shop's front.
            const Mesh gable = GableRoof({depth + 0.6f, 1, width + 0.5f}, ware.color, mood.timber).TurnY(90);
            // Snow covers the top 0.2 of the gable and of the chimney. The chimney is painted
            // after its move, so its limit of 1.5 counts from the roof's base, with its top at
            // 1.7.
            return gable.PaintIn(Above(0.8f), WHITE) + Block({0.55f, 1.5f, 0.55f})
                                                           .At(width * 0.38f, 0.2f, 0.6f)
                                                           .Paint(mood.masonry)
                                                           .PaintIn(Above(1.5f), WHITE);
        }
        // This is the form for any area other than 1 and 3. The width, rounded down, is the number
        // of merlons and beams: 5.6 gives 5, which at 1.1 apart span 4.4.
        const Mesh merlons =
            Block({0.6f, 0.32f, 0.3f}).Row(static_cast<int>(width), {1.1f, 0, 0}).Row(2, {0, 0, depth}).At(0, 0.6f, 0);
        return (Block({width + 0.3f, 0.6f, depth + 0.3f}) + merlons).Paint(mood.masonry) +
               Frustum({width - 0.3f, depth - 0.35f}, {width - 1.6f, depth - 0.9f}, 0.35f)
                   .At(0, 0.6f, 0)
                   .Paint(ware.color) +
               Block({0.24f, 0.24f, depth + 0.9f})
                   .Row(static_cast<int>(width), {1.1f, 0, 0})
                   .At(0, 0.18f, 0)
                   .Paint(mood.timber);
    }

    Mesh House() const
    {
        constexpr float WIDTH = 5.6f;
        Mesh house =
            Walls(WIDTH) + Roof(WIDTH, HOUSE_DEPTH).At(0, EAVES, 0) + Plinth(0.85f, WHITE).At(0, EAVES + 0.75f, 0);
        house +=
            Block({0.3f, EAVES, 0.3f}).At(WIDTH / 2 - 0.1f, 0, -HOUSE_DEPTH / 2 + 0.1f).Mirrored().Paint(mood.timber);
        return house.At(0, 0, HOUSE_MIDDLE) + Planter(mood.masonry, PINK).At(2.75f, 0, -0.8f).Mirrored();
    }

    Mesh Emporium() const
    {
        constexpr float WIDTH = 5.2f, ATTIC = 0.85f, TURRET_HEIGHT = 4.3f;
        Mesh house = Walls(WIDTH) + Block({WIDTH + 0.2f, 0.16f, HOUSE_DEPTH + 0.3f}).At(0, EAVES, 0).Paint(GOLD);
        house += Block({WIDTH - 0.2f, ATTIC, HOUSE_DEPTH - 0.2f}).At(0, EAVES, 0).Paint(mood.wall);
        // The roof starts above the attic, and the plinth another 0.7 higher, within the roof.
        // FIGURE_HEIGHTS counts on this sum.
        house += Roof(WIDTH - 0.2f, HOUSE_DEPTH - 0.4f).At(0, EAVES + ATTIC, 0.1f) +
                 Plinth(1, GOLD).At(0, EAVES + ATTIC + 0.7f, 0);
        house += Bulbs({-1.8f, EAVES + 0.3f, -1.5f}, {1.8f, EAVES + 0.3f, -1.5f}, 8);
        Mesh turret = Lathe({{0.6f, 0}, {0.6f, TURRET_HEIGHT}}, 8).Paint(mood.wall).PaintIn(Below(0.7f), mood.masonry);
        turret += Lathe({{0.66f, 2.9f}, {0.66f, 3.1f}, {0.55f, 3.15f}}, 8).Paint(GOLD) +
                  Window(0.6f, 1.1f, ware.color).At(0, 1.4f, -0.55f);
        // The spire is wider than the turret, 0.85 against 0.6, and so hides the open top of its
        // wall.
        turret += Spire(0.85f, 1.6f, ware.color, ware.stripe).At(0, TURRET_HEIGHT, 0) +
                  Pennant(1.3f, GOLD).Scale(0.7f).At(0, TURRET_HEIGHT + 1.5f, 0);
        // At x = 2.65 the turret is centred close to the house's corner at 2.6, and its round wall
        // hides that edge.
        return (house + turret.At(2.65f, 0, -1.1f).Mirrored()).At(0, 0, HOUSE_MIDDLE);
    }

    // Both are references, so what they refer to has to outlive the builder. The wares do: they
    // sit in a static table.
    const Ware& ware;
    const Mood& mood;
    int area;
    int stage;
    Vec2 size;
};

} // namespace

Model Shop(const park::Construction& shop, int stage)
{
    return ShopBuilder(shop, stage).Build();
}

Model MenuBoard()
{
    Mesh face = Block({1.05f, 1.5f, 0.1f}).Paint(WOOD) + Block({0.85f, 1.1f, 0.14f}).At(0, 0.3f, 0).Paint(0x2F5548);
    face += Star(0.2f).At(0, 1.15f, -0.09f) +
            Block({0.6f, 0.07f, 0.18f}).Row(3, {0, 0.18f, 0}).At(0, 0.62f, 0).Paint(WHITE);
    // Leaning by 16 degrees moves the board's top back by about 0.41, from -0.44 almost to the
    // middle, where it meets the copy from the ring. The two prop each other up.
    return Assemble({{"Body", face.TurnX(16).At(0, 0, -0.44f).Ring(2)}});
}

Model CoinChest()
{
    const Mesh chest = ChestBody(REFUSAL, GOLD) + ChestLid(REFUSAL, GOLD).TurnX(75).At(CHEST_HINGE);
    // Shifting and scaling come after the lid is in place, so the chest stays closed at its hinge
    // line.
    return Assemble({{"Body", chest.Scale(1.1f).At(0, 0, -0.1f) + Coin(0.24f).TurnX(25).At(0.15f, 0.75f, -0.15f)}});
}

} // namespace content::buildings
