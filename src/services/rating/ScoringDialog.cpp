/*
 * Decides when to ask for a rating and handles the player's answer. Two stored values drive it:
 * how often the dialog has been created, and whether the player has confirmed. The first picks the
 * next level from the configured list, and the second ends the asking.
 */
#include "services/rating/ScoringDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/level/LevelManager.h"
#include "services/analytics/Tracker.h"
#include "services/cloud/ABManager.h"
#include "services/rating/StoreReviewHelper.h"

namespace {

constexpr auto IS_USER_SCORED_KEY = "KR.StorageKeys.ScoringDialog.IS_USER_SCORED_KEY";
constexpr auto DISPLAYED_COUNT_KEY = "KR.StorageKeys.ScoringDialog.Has_DISPLAYED_COUNT_KEY";
constexpr auto RATED_EVENT = "rate_app_done";

void Track(std::string_view label)
{
    Tracker::Send(Tracker::Category::DIALOG, "scoring", label);
}

} // namespace

bool ScoringDialog::NeedDisplay()
{
    return IsDueAt(KRGame::Hub().levelManager().Level());
}

bool ScoringDialog::IsDueAt(int level)
{
    if (IsUserScored())
        return false;
    const auto levels = ABManager::ScoreConfigList();
    const auto count = static_cast<std::size_t>(HasDisplayedCount());
    // The count of past displays is the index of the next level. With levels 5, 10 and 20 and one
    // display behind, level 10 is needed; after three displays the list is used up. An empty list
    // means that no display is due.
    return count < levels.size() && level >= levels[count];
}

bool ScoringDialog::IsUserScored()
{
    return engine::Prefs().GetInt(IS_USER_SCORED_KEY) == 1;
}

int ScoringDialog::HasDisplayedCount()
{
    return engine::Prefs().GetInt(DISPLAYED_COUNT_KEY);
}

void ScoringDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Counted on creation, so a dialog closed without an answer uses up its level as well.
    engine::Prefs().SetInt(DISPLAYED_COUNT_KEY, HasDisplayedCount() + 1);
    OnTap(*cancelButton, [this] {
        Track("close");
        Dismiss();
    });
    // This only adds the tracking; the button itself comes from BaseDialog.
    closeButton->onClick.Add(*this, [] { Track("close"); });
    confirmButton->onClick.Add(*this, [this] { OnConfirm(); });
}

void ScoringDialog::Show()
{
    // The check here and the one in Dismiss keep the lowering and raising of the touch gate in
    // pairs when either is called twice.
    if (isShowing)
        return;
    LowerTouchGate();
    ShowWithScale();
    Track("show");
}

void ScoringDialog::Dismiss()
{
    if (!isShowing)
        return;
    RaiseTouchGate();
    DismissWithDestroy();
}

void ScoringDialog::OnConfirm()
{
    Tracker::SendEventAnalyticsOnce(RATED_EVENT);
    Track("click_score");
    Tracker::SendAttribution(RATED_EVENT);
    KRGame::GameHelper::PlayClickSoundAndVibration();
    ZOKA::KV::ToolBox::StoreReview::StoreReviewHelper::RequestReview();
    // Set on the tap itself, whatever the player then does in the store, so IsDueAt returns false
    // from now on. Dismiss comes last because it destroys the dialog.
    engine::Prefs().SetInt(IS_USER_SCORED_KEY, 1);
    Dismiss();
}
