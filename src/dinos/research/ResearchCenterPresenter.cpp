/*
 * Runs the research building's two triggers and the bubbles over it. Entering the info trigger
 * swaps the resident bubbles for the titled billboard, and leaving it swaps them back. Entering
 * the interaction trigger hands the backpack's fossils to the warehouse and opens the research
 * dialog, which leaving dismisses. What the bubbles show is worked out afresh from the benches and
 * the backpack at each refresh, so there is no flag to keep in step.
 */
#include "dinos/research/ResearchCenterPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/billboards/RevenueBillBord.h"
#include "engine/render/ModelInstance.h"
#include "park/revenue/ResearchCenterBillboardPresenter.h"
#include "playscreen/player/PlayerPresenter.h"

using namespace KRGame;

namespace {

using Workbench = ResearchCreatureManager::Workbench;

constexpr auto BUBBLE_REFRESH_PERIOD = 5s;

bool AnyBench(auto holds)
{
    return std::ranges::any_of(Research().CurrentWorkbenchModels(), holds);
}

// Starts switched off, so nothing shows until a refresh or a trigger has looked at the benches.
engine::Object& AddBubble(kit::Parent row, std::string_view name, std::string_view icon)
{
    auto& bubble = kit::Bubble(row, name, kit::Sized(84, 84));
    kit::Icon(bubble, "Icon", kit::Fill(12), icon);
    return bubble.Self().SetActive(false);
}

void BuildResearchCenterBillboard(engine::Object& root)
{
    using namespace kit;
    auto& presenter = root.Add<ResearchCenterBillboardPresenter>();
    presenter.billBord = RevenueBillBord::Build(root, false);
    auto& states = Row(presenter.billBord->canvas, "States", Top(0, -100, 280, 84));
    presenter.cloneState = AddBubble(states, "CloneState", "Research");
    presenter.newDiscovery = AddBubble(states, "NewDiscovery", "Gene");
    presenter.needFossils = AddBubble(states, "NeedFossils", "Question");

    auto& face = WorldCanvas(root, "Bubbles", engine::ZERO, {200, 100}, Layers::RevenueBillboard);
    presenter.bubbles = face.Self();
    auto& bubbles = Row(face, "Row", Fill());
    presenter.geneBubble = AddBubble(bubbles, "GeneBubble", "Gene");
    presenter.fossilBubble = AddBubble(bubbles, "FossilBubble", "Fossil");
}

const engine::Template BILLBOARD("Prefabs/BillBoard/ResearchCenterBillboard", BuildResearchCenterBillboard);
const engine::Template FOSSIL("Fossil", [](engine::Object& root) { engine::AddModel(root, "Models/Things/Fossil"); });

} // namespace

void ResearchCenterPresenter::OnStart()
{
    // A bench finishes by the clock alone, so its bubble has to be polled for. It can appear up to
    // about five seconds late.
    engine::Every(*this, 0s, BUBBLE_REFRESH_PERIOD, [this] {
        if (IsDisplaying())
            RefreshResidentBubble();
    });
}

// Switches the two bubbles but not the parent that holds them. The info trigger owns that parent,
// so a refresh while the billboard is up does not bring the bubbles back.
void ResearchCenterPresenter::RefreshResidentBubble()
{
    if (!billboardPresenter)
        return;
    billboardPresenter->geneBubble->SetActive(AnyBench(&Workbench::IsFinished));
    billboardPresenter->fossilBubble->SetActive(!Hub().BackpackManager().CurrentFossilModels().empty());
}

void ResearchCenterPresenter::OnInfoTriggerEntered()
{
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!billboardPresenter)
        return;
    billboardPresenter->newDiscovery->SetActive(AnyBench(&Workbench::IsFinished));
    // A finished bench still holds its fossil until it is opened, so this bubble and the one for a
    // new discovery can show together.
    billboardPresenter->cloneState->SetActive(
        AnyBench([](const Workbench& bench) { return bench.CloningFossilModel.has_value(); }));
    billboardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->Catalogue().DisplayKey).Show();
    billboardPresenter->bubbles->SetActive(false);
}

void ResearchCenterPresenter::OnInfoTriggerExited()
{
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    if (!billboardPresenter)
        return;
    billboardPresenter->bubbles->SetActive(true);
    billboardPresenter->billBord->Dismiss();
    RefreshResidentBubble();
}

// With an empty backpack the dialog opens at once. Otherwise it waits for the callback of a
// collection animation, while the fossils themselves change hands within this call.
void ResearchCenterPresenter::OnInteractionTriggerEntered()
{
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (!IsDisplaying())
        return;
    if (Hub().BackpackManager().StorageFossilMetaModelTuple().empty()) {
        TryShowDialog();
        return;
    }
    for (const FossilModel& fossil : Hub().BackpackManager().CurrentFossilModels()) {
        if (const FossilMetaModel* kind = Research().KindOf(fossil)) {
            Hub().PlayerPresenter()->PlayCollectionAnimation(
                kind->Model, &billboardPresenter->Self(), CollectionInfoManager::Type::Custom, 1,
                engine::WhileAlive(*this, [this] { TryShowDialog(); }), false);
        }
    }
    DealGainGoods();
}

bool ResearchCenterPresenter::HasWorkAtRing() const
{
    return !Hub().BackpackManager().StorageFossilMetaModelTuple().empty();
}

bool ResearchCenterPresenter::ShowsRingDialog() const
{
    return Dialogs().ResearchCenterDialogLoaded() && Dialogs().GetResearchCenterDialog().IsShowing();
}

void ResearchCenterPresenter::TryShowDialog() const
{
    // An animation's callback may arrive after the avatar has walked off, and the dialog must not
    // open then.
    if (PlayerIsInInteractionTrigger())
        Dialogs().GetResearchCenterDialog().Show();
}

void ResearchCenterPresenter::DealGainGoods()
{
    // The warehouse has to take the fossils before the backpack is cleared, or there would be none
    // left to read. The refresh comes last, so that the fossil bubble sees the empty backpack.
    Research().PutFossilInWareHouse(Hub().BackpackManager().CurrentFossilModels());
    Hub().BackpackManager().ClearFossils();
    RefreshResidentBubble();
}

void ResearchCenterPresenter::OnInteractionTriggerExited()
{
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (!IsDisplaying())
        return;
    // Asking whether the dialog is loaded comes first, so the getter is not called merely to
    // dismiss a dialog that was never opened.
    if (Dialogs().ResearchCenterDialogLoaded())
        Dialogs().GetResearchCenterDialog().Dismiss();
    RefreshResidentBubble();
}
