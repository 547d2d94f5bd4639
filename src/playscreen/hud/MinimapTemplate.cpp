/*
 * Registers the templates of the map page, of a tile's back and front, and of a nest's name. The
 * page's builder fills in the containers, sprites, colours and template addresses that
 * MinimapPresenter works with, and the presenter then makes tiles and names from those addresses.
 * The names of a front's images, "Ground" and "Icon", must match those the presenter looks up.
 */
#include "core/kit/Kit.h"
#include "playscreen/hud/MinimapPresenter.h"

using namespace kit;
using ZOKM::KRGame::PlayRoom::MinimapPresenter;

namespace {

constexpr float TILE = MinimapPresenter::SINGLE_GROUND_WIDTH;
constexpr float ZOOM = 1.55f;
constexpr float MIDDLE_ROW = 6;
/// So wide that the scroll positions 0.3 and 0.7 show the outermost columns.
constexpr float SEA_WIDTH = 2700;
constexpr auto TILE_BACK = "Prefabs/MiniMap/GroundBgItem";
constexpr auto TILE_FRONT = "Prefabs/MiniMap/GroundFrontItem";
constexpr auto NEST_NAME = "Prefabs/MiniMap/NestNameItem";
/// A little wider than the two tiles of most pens: the middles of two pens lie at least two and a half tiles apart. A
/// longer name takes a second line, or shrinks.
constexpr float NAME_WIDTH = 2.4f * TILE;

void BuildMinimap(engine::Object& root)
{
    auto& map = root.Add<MinimapPresenter>();
    const Frame frame = PageFrame(root, Key("park_map"));
    frame.closeButton.onClick.Add(map, [&map] { map.CloseButtonClicked(); });

    auto& water = Panel(frame.body, "Sea", Fill(), Surface::Flat);
    water.SetTint(Palette::SEA);
    map.scrollRect = Group(water, "Scroll", Fill(6)).Self().Add<ui::ScrollView>(ui::Direction::Horizontal);
    // The origin is lowered by 6 * 46 * 1.55 = 427.8, so what lies six tiles up comes to the
    // height of the anchor. The zoom is part of the product because the origin's own scale doesn't
    // affect its position.
    auto& origin =
        Group(map.scrollRect->Content().SetWidth(SEA_WIDTH), "Origin", At(0, -MIDDLE_ROW * TILE * ZOOM, 0, 0));
    // Scaling the origin lets the presenter place things in unzoomed tiles of 46.
    origin.Self().SetLocalScale(ZOOM);
    map.groundBgContainer = Group(origin, "Backs").Self();
    map.groundFrontContainer = Group(origin, "Fronts").Self();
    map.nestNameContainer = Group(origin, "NestNames").Self();
    map.currentUserImageObj = Capsule(origin, "Avatar", Sized(13, 13), engine::WHITE).Self();
    Capsule(map.currentUserImageObj, "Dot", Fill(2), Palette::REFUSAL);

    map.groundBgItem = TILE_BACK;
    map.groundFrontItem = TILE_FRONT;
    map.nestNameItem = NEST_NAME;
    map.upgradeSprite = IconSprite("Upgrade");
    map.dinoSprite = IconSprite("Dino");
    map.digSprite = IconSprite("Dig");
    map.normalQuestionMarkSprite = IconSprite("Question");
    // These replace the presenter's default colours; the aquatic nest's colour is not set here and
    // keeps its default.
    map.singularGroundColor = map.dualGroundColor = engine::Color::Hex(0x7CC950);
    map.normalSingularNestColor = map.normalDualNestColor = engine::Color::Hex(0xD9AE6A);
    map.slopeColor = map.bridgeColor = engine::Color::Hex(0xB57F4C);
}

void BuildTileBack(engine::Object& root)
{
    Put(root, Sized(TILE, TILE));
    // The negative insets let the shore stick out of its tile. Backs have their own container
    // beneath the fronts, so it lies under the neighbours' grounds too.
    Block(root, "Shore", Fill({-3, -3, -3, -7}), Palette::SAND);
}

void BuildTileFront(engine::Object& root)
{
    Put(root, Sized(TILE, TILE));
    // White, so that the tint the presenter sets shows unchanged.
    Block(root, "Ground", Fill(0.7f), engine::WHITE);
    Icon(root, "Icon", Fill(4));
}

void BuildNestName(engine::Object& root)
{
    Restyle(Put(root, Sized(NAME_WIDTH, TILE)).Self().Add<ui::Text>(""), OUTLINED.Sized(15));
}

const engine::Template MINIMAP("Prefabs/MiniMap/MiniMap", BuildMinimap);
const engine::Template NAME(NEST_NAME, BuildNestName);
const engine::Template BACK(TILE_BACK, BuildTileBack);
const engine::Template FRONT(TILE_FRONT, BuildTileFront);

} // namespace
