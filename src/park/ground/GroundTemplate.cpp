/*
 * Builds a plot's object tree from its model and its PlotLayout. IsGround accepts the addresses
 * that have a layout, and BuildGround then adds the presenter, the model, the colliders, the
 * walls, the paying zones and the two levels. The model's top nodes are moved into this tree as it
 * grows, so the model has to be loaded before the parts that take nodes from it. Other code finds
 * some of these objects by name, so the names must stay in step.
 */
#include "core/Tags.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/relics/RelicPresenter.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "park/ground/GroundItemBarrierPresenter.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/PlotLayout.h"
#include "park/ground/PriceBoardPresenter.h"
#include "park/ground/ZoneMark.h"

namespace {

using engine::BoxCollider;
using engine::Object;
using engine::Vec3;
using KRGame::GroundSide;

constexpr std::string_view FOLDER = "Prefabs/Grounds/";

/// Moves one of the model's top nodes to where it belongs. A node that would be empty is not in the model.
Object& TakeNode(Object& plot, std::string_view node, Object& parent)
{
    // A missing node is replaced by an empty child of the same name, so callers get an object
    // either way and lookups by name still succeed.
    Object* found = plot.Find(node);
    if (!found)
        return parent.AddChild(node);
    found->SetParent(&parent, engine::Keep::LocalPose);
    return *found;
}

BoxCollider& AddBox(Object& object, const PlotLayout::Box& box)
{
    return object.Add<BoxCollider>(box.size, box.center);
}

Object& AddSolids(Object& parent, std::string_view name, const std::vector<PlotLayout::Box>& boxes)
{
    Object& solids = parent.AddChild(name);
    for (const auto& box : boxes)
        AddBox(solids, box);
    return solids;
}

void AddHurdle(Object& parent, const PlotLayout::Box& box)
{
    AddBox(parent.AddChild("Hurdle").SetTag(Tags::PlayerAcrossTag), box).SetTrigger();
}

// Level floors sit on the plot itself, so that they bear the avatar while its children are still rising.
void AddFloors(Object& plot, const PlotLayout& layout)
{
    plot.SetTag(Tags::GroundTag);
    for (const auto& floor : layout.floors) {
        // A box has a size and a centre but no rotation, so a tilted floor needs an object of its
        // own, placed at the box's centre. As a child of the plot, that ramp does rise with the
        // opening animation.
        if (floor.rotation == engine::ZERO) {
            AddBox(plot, floor);
            continue;
        }
        Object& ramp = plot.AddChild("Ramp", floor.center).SetLocalEulerAngles(floor.rotation);
        ramp.SetTag(Tags::GroundTag).Add<BoxCollider>(floor.size);
    }
}

void AddWalls(Object& plot, GroundItemPresenter& presenter, const PlotLayout& layout)
{
    Object& walls = plot.AddChild("Walls");
    for (const auto& [side, edge] : layout.sides) {
        auto& wall = presenter.WallOn(side);
        // Both levels start from the same rule. The cast carries the number over unchanged, so the
        // two enums must keep the same order.
        wall.lv1Type = wall.lv2Type = static_cast<GroundItemPresenter::GroundWallActiveType>(edge.wallRule);
        wall.baseWall = TakeNode(plot, fmt::format("Wall{}", SideName(side)), walls);
        wall.colliderWall = AddSolids(walls, fmt::format("ColliderWall{}", SideName(side)), {edge.wall});
    }
    // Comes after the loop, because the wall it looks up by name is created there.
    if (const auto& wallSwitch = layout.wallSwitch) {
        presenter.specialControlObjs = {walls.At("Wall" + wallSwitch->side)};
        presenter.specialControlType = GroundItemPresenter::SpecialControlType::GroundLv1;
        presenter.specialControlID = wallSwitch->plot;
    }
}

/// A board with its mark, and the zone that it shows and hides.
void AddPayingZone(Object& holder, std::string_view tag, std::string_view picture)
{
    PriceBoardPresenter& board = AddPriceBoard(holder, "PriceBoard", engine::ZERO);
    board.priceBoardTrigger = holder.AddChild("Trigger").SetTag(tag);
    StandOver(board, AddMarkedZone(*board.priceBoardTrigger, {.picture = picture, .outline = ZoneMark::Outline::Square},
                                   &board.Self()));
    // A plot held back by the level or by the count of plots shows it, and takes no coins.
    board.priceBoardTrigger->Require<MarkedZone>().hasWork = [price = engine::Ref<PriceBoardPresenter>(board)] {
        // The zone holds a reference to the board that can become empty, hence the test before
        // asking.
        return price && price->AsksForCoins();
    };
}

void AddUnlockZones(Object& plot, const PlotLayout& layout)
{
    Object& boards = plot.AddChild("PriceBoards");
    // The holders are named after their sides. A side without a board position still gets its
    // holder, at the origin of PriceBoards.
    for (const auto& [side, edge] : layout.sides) {
        AddPayingZone(boards.AddChild(SideName(side), edge.priceBoard.value_or(engine::ZERO)),
                      Tags::UnlockGroundTrigger, "Pay");
    }
}

void AddUpgradeZones(Object& level1, const PlotLayout::Pen& pen)
{
    Object& holder = level1.AddChild("UnlockToLv2", pen.upgradeZone);
    AddPayingZone(holder, Tags::GroundToLv2Trigger, "Upgrade");

    // The layout measures both zones from the same origin, but this object hangs under the holder.
    // With the upgrade zone at x 3 and the preview zone at x 5, the local x is 2.
    Object& preview = holder.AddChild("PreviewTrigger", pen.previewZone.center - pen.upgradeZone);
    preview.SetTag(Tags::PreviewGroundLv2Trigger).Add<BoxCollider>(pen.previewZone.size).SetTrigger();
}

void AddPen(Object& plot, Object& level2, const PlotLayout::Pen& pen)
{
    TakeNode(plot, "Level2", level2);
    // The preview skips a child of Level2 with this very name when it swaps materials, so a new
    // name would have to be changed there too.
    Object& colliders = AddSolids(level2, "BarrierCollider", pen.solids);
    for (const auto& fence : pen.fences)
        AddHurdle(colliders, fence);

    auto& barriers = plot.Add<GroundItemBarrierPresenter>();
    for (const auto& barrier : pen.barriers) {
        // The object groups the barrier's model node with its hurdle, so that one slot stands for
        // both.
        Object& object = level2.AddChild(barrier.node);
        TakeNode(plot, barrier.node, object);
        AddHurdle(object, barrier.box);
        barriers.slots.push_back({object, barrier.until});
    }
}

void AddSurface(Object& plot, const PlotLayout& layout)
{
    Object& surface = plot.AddChild("Surface");
    Object& level1 = surface.AddChild("Level1");
    // Starts hidden. ChangePreviewStatus shows it for a preview or once the plot is at its top
    // level.
    Object& level2 = surface.AddChild("Level2").SetActive(false);
    // DealUnlockedGroundAnimation looks for this object under the path Surface/Relic to pop up the
    // relics.
    Object& relics = surface.AddChild("Relic");
    for (const auto& site : layout.digSites)
        RelicPresenter::Build(relics, site.id, site.position);
    TakeNode(plot, "Level1", level1);
    // A plot without a pen gets its UnlockToLv2 holder from a default Pen, so the object exists
    // under every Level1. Its Level2 stays without children.
    AddUpgradeZones(level1, layout.pen.value_or(PlotLayout::Pen{}));
    if (layout.pen) {
        AddPen(plot, level2, *layout.pen);
        BuildNest(level2, layout);
    }
}

std::string GroundIDOf(std::string_view address)
{
    // Prefabs/Grounds/Ground_1_0 becomes Ground_1_0. The address must start with the folder, which
    // IsGround tests before it calls this.
    return std::string(address.substr(FOLDER.size()));
}

void BuildGround(Object& plot, std::string_view address)
{
    const std::string id = GroundIDOf(address);
    // Dereferenced without a test, so this relies on IsGround having found a layout for the same
    // address.
    const PlotLayout& layout = *PlotLayout::Of(id);
    auto& presenter = plot.Add<GroundItemPresenter>();
    // Has to come before AddWalls and AddSurface: without the model's nodes in place, TakeNode
    // would put empty objects in their stead.
    engine::AddModel(plot, "Models/Grounds/" + id);
    AddFloors(plot, layout);
    AddSolids(plot, "Solids", layout.solids);
    AddWalls(plot, presenter, layout);
    AddUnlockZones(plot, layout);
    AddSurface(plot, layout);
}

bool IsGround(std::string_view address)
{
    // The prefix is tested first, because cutting the folder off a shorter address would throw.
    return address.starts_with(FOLDER) && PlotLayout::Of(GroundIDOf(address));
}

const engine::TemplateFamily GROUNDS(IsGround, BuildGround);

} // namespace
