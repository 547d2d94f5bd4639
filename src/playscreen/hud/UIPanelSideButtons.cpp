/*
 * Runs the side buttons of the HUD: offers paid for with a video, the many-tourists event and a
 * frame rate report. StartSideButtons sets up two timers, and its one-second tick rechecks each
 * condition and sets the button states again. A click goes through ADHelper, whose callbacks grant
 * the reward or hide the button. The walked time and the time of the last extra coins are read
 * from the managers behind Hub.
 */
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/level/LevelManager.h"
#include "engine/render/Camera.h"
#include "playscreen/hud/CommercialButtonPresenter.h"
#include "playscreen/hud/ShowFPS_OnGUI.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "playscreen/player/CharacterManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"
#include "services/cloud/ABManager.h"
#include "visitors/director/NPCManager.h"

#include <numeric>

using namespace KRGame;
using ZOKA::Ads::ADHelper;
using ZOKA::Ads::ADPlacement;

namespace {

// Seconds.
constexpr int EXTRA_COINS_HIDDEN_FOR = 45;
// Shorter than the time the button stays hidden, so a click on a button that the tick has put up
// gets through.
constexpr int EXTRA_COINS_REFUSED_FOR = 15;
constexpr float LINER_GAP_AFTER_RESUME = 10;
constexpr float LINER_GAP_AFTER_REWARD = 60;
constexpr float LINER_GAP_AFTER_PASSIVE_AD = 30;

constexpr std::size_t SAMPLES_PER_REPORT = 5;

std::int64_t SecondsSinceExtraCoins()
{
    // Widened first, so that the subtraction is done in 64 bits.
    return std::int64_t{ZOKA::Utility::BaseUtilities::GetTimeStampUnitSecond()} -
           Hub().BuffManager().lastGainUpgradeExtraCoinsTime;
}

} // namespace

void UIPanelPresenter::StartSideButtons()
{
    gainExtraCoinButton->onClick.Add(*this, [this] { OfferExtraCoins(); });
    HideCompleteTasksImmediatelyButton();
    engine::Every(*this, 5s, [this] { SampleFrameRate(); });
    vehicleButtonPresenter->Self().SetActive(false);
    // States are set again each second, so a change made elsewhere to one of these buttons lasts
    // only until the next tick.
    engine::Every(*this, 0s, 1s, [this] {
        vehicleButtonPresenter->Hide();
        if (IsLinerDue()) {
            // With the walked time cleared, IsLinerDue turns false, and the next tick does not
            // start the event again.
            Hub().CharacterManager().ClearWalkingTotalDuration();
            Hub().BuffManager().DisplayedManyTouristsDialog();
            NPCManager::Instance().ManyTouristsNeedComing();
        }
        doubleCoinCommercialButton->SetState(CommercialButtonPresenter::State::hide);
        doubleNPCCommercialButton->SetState(CommercialButtonPresenter::State::hide);
        RefreshExtraCoinButton();
    });
}

void UIPanelPresenter::RefreshExtraCoinButton()
{
    const std::int64_t coins = Hub().BuffManager().GainUpgradeExtraCoinWishedCoins();
    // Also while it would pay nothing, as on a new game.
    const bool offered = SecondsSinceExtraCoins() > EXTRA_COINS_HIDDEN_FOR;
    gainExtraCoinCommercialButton->SetState(offered ? CommercialButtonPresenter::State::shake
                                                    : CommercialButtonPresenter::State::hide);
    if (offered)
        gainExtraCoinCommercialButton->SetText("+" + KrHelper::DisplayCoin(coins));
}

void UIPanelPresenter::OfferExtraCoins()
{
    if (SecondsSinceExtraCoins() <= EXTRA_COINS_REFUSED_FOR)
        return;
    GameHelper::PlayClickSoundAndVibration();
    // Captures nothing of the HUD, so the coins are paid even if it is destroyed during the video.
    // The other callback uses `this` and so needs WhileAlive.
    const auto onClosed = [](bool rewarded) {
        if (rewarded)
            Hub().BuffManager().GainUpgradeExtraCoins();
    };
    const auto onDisplayed = [this] {
        GameHelper::PlayClickSoundAndVibration();
        gainExtraCoinCommercialButton->SetState(CommercialButtonPresenter::State::hide);
    };
    ADHelper::TryShow(ADPlacement::manual, onClosed, engine::WhileAlive(*this, onDisplayed), {}, "get_more_money");
}

bool UIPanelPresenter::IsLinerDue() const
{
    const float now = engine::RunTime();
    auto& avatar = Hub().CharacterManager();
    auto& boosts = Hub().BuffManager();
    const engine::Camera* camera = engine::Camera::Main();
    // latestUnpauseTime starts at -1, so without any resume the first 9 seconds of run time are
    // ruled out as well.
    if (!ABManager::InterstitialADV1Enable() || now - latestUnpauseTime < LINER_GAP_AFTER_RESUME ||
        avatar.WalkingTotalDuration() <= boosts.ManyTouristsCD() || !avatar.IsCalculatingWalkingDuration() || !camera ||
        !camera->Self().IsActive())
        return false;
    // The first event skips the gaps and needs no passive ad ready; later ones need all three
    // conditions.
    return boosts.manyTouristsComingDialogShownTotalCount == 0 ||
           (now - ADHelper::ManualADRewardTs() > LINER_GAP_AFTER_REWARD &&
            now - ADHelper::PassiveADClosedTS() > LINER_GAP_AFTER_PASSIVE_AD &&
            ADHelper::IsReady(ADPlacement::passive));
}

void UIPanelPresenter::ShowCompleteTasksImmediatelyButton(engine::Action callback)
{
    // The click listener holds a copy of this handler, so the button can be pressed again after a
    // video that earned nothing.
    const auto onClosed = engine::WhileAlive(*this, [this, callback = std::move(callback)](bool rewarded) {
        if (!rewarded)
            return;
        GameHelper::PlayClickSoundAndVibration();
        callback();
        HideCompleteTasksImmediatelyButton();
    });
    completeTasksImmediatelyButton->Show();
    auto& onClick = completeTasksImmediatelyButton->Self().Require<engine::ui::Button>().onClick;
    // Without this, each Show would add a listener, and one click would also run the callbacks of
    // earlier calls.
    onClick.Clear();
    onClick.Add(*this, [onClosed] {
        ADHelper::TryShow(ADPlacement::manual, onClosed, GameHelper::PlayClickSoundAndVibration, {},
                          "complete_task_immediately");
    });
}

void UIPanelPresenter::HideCompleteTasksImmediatelyButton()
{
    completeTasksImmediatelyButton->Hide();
}

void UIPanelPresenter::ShowManyTouristComingTip()
{
    engine::Object& tip = manyTouristComingTip->SetLocalScale(0);
    engine::Sequence(tip)
        .Append(engine::ScaleTo(tip, 1, 0.2s).SetEase(engine::Ease::OutBack))
        .AppendInterval(1s)
        .Append(engine::ScaleTo(tip, 0, 0.2s).SetEase(engine::Ease::Linear));
}

void UIPanelPresenter::SampleFrameRate()
{
    fpsList.push_back(showFPS_OnGUI->FPS());
    if (fpsList.size() < SAMPLES_PER_REPORT)
        return;
    // Samples of 60, 58, 59, 30 and 60 add up to 267, and 267 / 5 = 53.4 is sent as 53. At one
    // sample every 5 seconds, a report covers about 25 seconds.
    const int average =
        engine::TruncateToInt(std::accumulate(fpsList.begin(), fpsList.end(), 0.0) / SAMPLES_PER_REPORT);
    Tracker::Send(Tracker::Category::PERFORMANCE, "frame", "frame", {}, {},
                  {{"frame_rate", average}, {"level", Hub().levelManager().Level()}, {"count", reportCount++}});
    fpsList.clear();
}
