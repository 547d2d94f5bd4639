#include "core/Tags.h"
#include "engine/render/SpriteRenderer.h"
#include "park/constructions/ConstructionInteractionTriggerColorPresenter.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionPriceBoardPresenter.h"
#include "park/constructions/ConstructionZone.h"
#include "park/ground/PriceBoardPresenter.h"
#include "park/ground/ZoneMark.h"
#include "park/revenue/ConsFunctionDisplayPresenter.h"

using namespace engine;
using namespace ZOKA::KRGame::PlayRoom;

namespace {

constexpr float PREVIEW_RADIUS = 5;
constexpr auto CHECK_IN_BLUE = Color::Hex(0x8FE3FF);

void BuildTriggerContainer(Object& root)
{
    auto& unlock = root.AddChild("UnlockTrigger").SetTag(Tags::UnlockBuildingTrigger);
    auto& mark = AddMarkedZone(unlock, {.picture = "Build", .outline = ZoneMark::Outline::Square});
    // Only a building that is for sale with coins takes any.
    unlock.Require<MarkedZone>().hasWork = [zone = Ref<Object>(unlock)] {
        const ConstructionItemModel* model = zone ? ConstructionOfZone(*zone) : nullptr;
        return model && !model->IsUnlocked() && model->Catalogue().UnlockType == ::KRGame::CurrencyType::Coin &&
               !Constructions().IsConstructionLocked(*model);
    };
    root.AddChild("PreviewTrigger")
        .SetTag(Tags::PreviewBuildingTrigger)
        .Add<SphereCollider>(PREVIEW_RADIUS)
        .SetTrigger();
    auto& board = AddPriceBoard(root, ConstructionItemPresenter::Keys::CONSTRUCTION_PRICE_BOARD_OBJ, ZERO);
    board.Self().Add<ConstructionPriceBoardPresenter>().board = board;
    StandOver(board, mark);
}

void BuildInteractionTrigger(Object& root)
{
    root.SetTag(Tags::ConsInteractionTrigger);
    const ConstructionItemModel* model = ConstructionOfZone(root);
    const bool paysOut =
        model && (model->Upgradeable() || model->Function() == ConstructionItemModel::FunctionType::Bank);
    root.Add<ConstructionInteractionTriggerColorPresenter>().spriteRenderer =
        AddMarkedZone(root, {.picture = paysOut ? "Collect" : "Enter"});
    // A building that does nothing with its ring, such as a decoration, leaves its neighbours the keeper, and so does
    // one whose ring only opens its dialog, such as the helipad's, or has nothing to collect, save where he stands well
    // inside the ring or uses the dialog that it opened.
    auto& zone = root.Require<MarkedZone>();
    zone.OnlyOpens([ring = Ref<Collider>(root.Get<Collider>())] {
        return ring && ConsFunctionDisplayPresenter::ShowsDialogAt(*ring);
    });
    zone.hasWork = [ring = Ref<Collider>(root.Get<Collider>())] {
        return ring && ConsFunctionDisplayPresenter::HasWorkAt(*ring);
    };
}

/// Its shape comes from the building's layout.
void BuildInfoTrigger(Object& root)
{
    root.SetTag(Tags::ConsInfoTrigger).Add<CapsuleCollider>().SetTrigger();
}

void BuildCheckInTrigger(Object& root)
{
    AddMarkedZone(root.SetTag(Tags::ConsCheckInTrigger), {.picture = "CheckIn", .color = CHECK_IN_BLUE});
}

const Template TRIGGER_CONTAINER("Prefabs/Constructions/ConstructionTriggerContainer", BuildTriggerContainer);
const Template INTERACTION_TRIGGER("Prefabs/Constructions/Objects/InteractionTrigger", BuildInteractionTrigger);
const Template INFO_TRIGGER("Prefabs/Constructions/Objects/InfoTrigger", BuildInfoTrigger);
const Template CHECK_IN_TRIGGER("Prefabs/Constructions/Objects/CheckInTrigger", BuildCheckInTrigger);

} // namespace
