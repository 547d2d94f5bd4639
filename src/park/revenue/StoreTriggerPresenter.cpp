/*
 * Builds the store's entrance zone from code and opens the purchase dialog when the player steps
 * in. The template registered under ADDRESS runs BuildStoreTrigger(), which adds the marked ground
 * and the presenter whose trigger callback shows the dialog.
 */
#include "park/revenue/StoreTriggerPresenter.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/ZoneMark.h"
#include "playscreen/player/CharacterManager.h"
#include "services/backend/TimeCorrectionManager.h"

namespace {

void BuildStoreTrigger(engine::Object& root)
{
    AddMarkedZone(root, {.picture = "Enter"});
    // Whether the dialog is loaded is asked first, so this check does not fetch a dialog that is
    // not loaded yet.
    root.Require<MarkedZone>().OnlyOpens(
        [] { return Dialogs().IAPDialogLoaded() && Dialogs().GetIAPDialog().IsShowing(); });
    root.Add<PlayRoom::Constructions::StoreTriggerPresenter>();
}

const engine::Template STORE_TRIGGER(PlayRoom::Constructions::StoreTriggerPresenter::ADDRESS, BuildStoreTrigger);

} // namespace

void PlayRoom::Constructions::StoreTriggerPresenter::OnTriggerEnter(engine::Collider& other)
{
    const auto status = KRGame::Hub().CharacterManager().CurrentCharacterStatus();
    if (!other.HasTag(Tags::Player) || status != KRGame::CharacterManager::CharacterStatus::Normal)
        return;
    // The store's model, which brings this zone, lies inside its building.
    const auto* building = Self().GetInParent<ZOKA::KRGame::PlayRoom::ConstructionItemPresenter>();
    if (!building)
        return;
    // The building's object name serves as its construction ID here. The dialog also stays shut
    // until corrected time is available.
    if (::Constructions().IsDisplaying(building->Self().Name()) &&
        ZOKA::Global::TimeCorrectionManager::Instance().IsTimeAvailable())
        Dialogs().GetIAPDialog().Show(triggerPageType);
}
