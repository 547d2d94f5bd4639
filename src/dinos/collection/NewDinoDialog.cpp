/*
 * Shows a dinosaur the player has won and hands it over once. SetInfo records the species as
 * promised, Show plays the reveal, and Claim turns the promise into a dinosaur of the roster
 * before it closes the dialog. Each way of settling the prize goes through TakePrize, which
 * withdraws the promise and clears `unclaimed`, so a second attempt finds null. SetInfo has to
 * come before Show, which relies on its choice of buttons.
 */
#include "dinos/collection/NewDinoDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

const engine::Template NEW_DINO_DIALOG("NewDinoDialog", [](engine::Object& root) {
    auto& dialog = root.Add<NewDinoDialog>();
    dialog.BuildDinoPrize(dialog.BuildFrame("").Self(), "new_dino_tip");
    // Clear of the tutorial's hint and the mission, which show through the backdrop.
    kit::Put(dialog.title->Self(), kit::TopBand(330, 110, 50));
});

bool IsBeginner()
{
    return Hub().levelManager().Level() < GuideManager::beginnerLevel;
}

} // namespace

NewDinoDialog& NewDinoDialog::SetInfo(const DinoMetadataModel& species)
{
    auto& roster = Hub().DinoManager();
    // One that is replaced before its claim must not be lost.
    if (const auto* earlier = TakePrize()) {
        roster.UnlockDino(roster.GenDinoModel(earlier->metaID));
        // If the dialog is open, this runs the earlier prize's closing action. An action for the
        // new prize must therefore be set after SetInfo, not before.
        Dismiss();
    }
    unclaimed = &species;
    roster.PromiseDino(species.metaID);

    ResetDinoPrize();
    Tracker::SendEventAnalytics(Tracker::StandardEvent::ACHIEVEMENT,
                                {{Tracker::Parameter::ACHIEVEMENT_ID, "dino_" + species.metaID}});
    SetTitle(species.DisplayName());
    newDinoTip->SetActive(roster.IsNewSpecies(species.metaID));
    // When the offer takes the prize, `unclaimed` becomes null, and a later Claim closes the
    // dialog without unlocking a second dinosaur.
    OfferDino(species, "reward_dino_dialog", [this] { TakePrize(); });

    canMultiply = !IsBeginner();
    dinoRewardButton->Self().SetActive(canMultiply);
    // Both buttons claim, so closing does not forfeit the prize. The old listeners go first, since
    // SetInfo may run again on the same dialog and they would pile up.
    for (engine::ui::Button* button : {claimButton, closeButton}) {
        button->onClick.Clear();
        button->onClick.Add(*this, [this] { Claim(); });
    }
    return *this;
}

NewDinoDialog& NewDinoDialog::OnDismiss(engine::Action action)
{
    onDismiss = std::move(action);
    return *this;
}

void NewDinoDialog::OnPrizeReplaced(const DinoMetadataModel& species)
{
    SetTitle(species.DisplayName());
}

const DinoMetadataModel* NewDinoDialog::TakePrize()
{
    if (unclaimed)
        Hub().DinoManager().WithdrawPromise(unclaimed->metaID);
    return std::exchange(unclaimed, nullptr);
}

void NewDinoDialog::Show()
{
    if (isShowing)
        return;
    TakeOverScreen();
    // Hidden during the reveal. At its end one of two buttons appears: the close button if the
    // prize can be multiplied, otherwise the claim button.
    SetCloseButtonShown(false);
    BeginPopIn();
    AppendDinoReveal();
    if (canMultiply)
        AppendBar();
    show.OnComplete([this] {
        SetCloseButtonShown(canMultiply);
        claimButton->Self().SetActive(!canMultiply);
    });
}

void NewDinoDialog::Claim()
{
    if (!isShowing)
        return;
    GameHelper::PlayClickSoundAndVibration();
    if (const auto* species = TakePrize()) {
        const DinoPtr dino = Hub().DinoManager().GenDinoModel(species->metaID);
        Hub().DinoManager().UnlockDino(dino);
        // Beginners are led to the new dinosaur only if it has somewhere to live: an unlocked nest
        // for its type, or an unlocked empty one.
        if (IsBeginner() && (Nests().UnlockedNestForDinoType(species->type) || !Nests().UnlockedEmptyNests().empty()))
            ArrowNavigationHelper::NavDino(*dino);
    }
    Dismiss();
}

void NewDinoDialog::Dismiss()
{
    if (!isShowing)
        return;
    GiveScreenBack();
    BaseDialog::Dismiss();
    // The member is emptied before the call, so the action runs once, and a new one that it sets
    // through OnDismiss is kept.
    if (const engine::Action afterwards = std::exchange(onDismiss, {}))
        afterwards();
}
