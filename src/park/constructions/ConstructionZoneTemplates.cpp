#include "core/Tags.h"
#include "engine/render/SpriteRenderer.h"
#include "park/constructions/ConstructionInteractionTriggerColorPresenter.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionPriceBoardPresenter.h"
#include "park/constructions/ConstructionZone.h"
#include "park/ground/PriceBoardPresenter.h"
#include "park/ground/ZoneMark.h"

using namespace engine;
using namespace ZOKA::KRGame::PlayRoom;

namespace {

/// As wide as its mark: the keeper pays as soon as his feet are on it.
constexpr Vec3 UNLOCK_ZONE{ZONE_MARK_WIDTH, 4, ZONE_MARK_WIDTH};
constexpr float PREVIEW_RADIUS = 5;
constexpr auto CHECK_IN_BLUE = Color::Hex(0x8FE3FF);

void BuildTriggerContainer(Object& root)
{
    auto& unlock = root.AddChild("UnlockTrigger").SetTag(Tags::UnlockBuildingTrigger);
    unlock.Add<BoxCollider>(UNLOCK_ZONE, UP).SetTrigger();
    auto& mark = AddZoneMark(unlock, "Build");
    root.AddChild("PreviewTrigger")
        .SetTag(Tags::PreviewBuildingTrigger)
        .Add<SphereCollider>(PREVIEW_RADIUS)
        .SetTrigger();
    auto& board = AddPriceBoard(root, ConstructionItemPresenter::Keys::CONSTRUCTION_PRICE_BOARD_OBJ, ZERO);
    board.Self().Add<ConstructionPriceBoardPresenter>().board = board;
    StandOver(board, mark);
}

/// Its shape comes from the building's layout.
Collider& AddZone(Object& root, std::string_view tag)
{
    return root.SetTag(tag).Add<CapsuleCollider>().SetTrigger();
}

void BuildInteractionTrigger(Object& root)
{
    const ConstructionItemModel* model = ConstructionOfZone(AddZone(root, Tags::ConsInteractionTrigger));
    const bool paysOut =
        model && (model->Upgradeable() || model->Function() == ConstructionItemModel::FunctionType::Bank);
    root.Add<ConstructionInteractionTriggerColorPresenter>().spriteRenderer =
        AddZoneMark(root, paysOut ? "Collect" : "Enter");
}

void BuildInfoTrigger(Object& root)
{
    AddZone(root, Tags::ConsInfoTrigger);
}

void BuildCheckInTrigger(Object& root)
{
    AddZone(root, Tags::ConsCheckInTrigger);
    root.Add<BoxCollider>().SetTrigger().SetEnabled(false);
    AddZoneMark(root, "CheckIn", CHECK_IN_BLUE);
}

const Template TRIGGER_CONTAINER("Prefabs/Constructions/ConstructionTriggerContainer", BuildTriggerContainer);
const Template INTERACTION_TRIGGER("Prefabs/Constructions/Objects/InteractionTrigger", BuildInteractionTrigger);
const Template INFO_TRIGGER("Prefabs/Constructions/Objects/InfoTrigger", BuildInfoTrigger);
const Template CHECK_IN_TRIGGER("Prefabs/Constructions/Objects/CheckInTrigger", BuildCheckInTrigger);

} // namespace
