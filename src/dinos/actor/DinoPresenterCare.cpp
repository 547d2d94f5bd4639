/*
 * Handles what the player does with a dinosaur: approaching, feeding and stroking. Coming near
 * halts the actor and its nest mates, and leaving releases them unless a stroke game is running.
 * Feeding takes from the stored free feeds, or refills them with or without a video, and then
 * raises the mood through DinoAddEmotion. That method plays the reaction and the count tip before
 * passing the new mood to DinoManager. The stroke game is a separate object that StrokeDino
 * creates and connects to this actor.
 */
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoInteractionDialog.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/relics/StrokeDinoGamePresenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/boosts/VipBuffManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "playscreen/player/CharacterManager.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"

namespace {

using ZOKA::Ads::ADHelper;
using ZOKA::Ads::ADPlacement;
using enum DinoPresenter::DinoStatus;

constexpr int MOOD_FROM_FEEDING = 60;
constexpr int MOOD_FROM_STROKING = 25;

// One instance is shared by all actors, so a game with one dinosaur affects PlayerExitNearby on
// every other.
struct Stroking {
    bool isRunning = false;
};

void ReportFeed(std::string_view label)
{
    Tracker::Send(Tracker::Category::MINI_GAME, "feed_dino", label);
}

} // namespace

bool& DinoPresenter::isStrokingDino()
{
    return engine::Single<Stroking>().isRunning;
}

void DinoPresenter::PlayerEnterNearby()
{
    // The exchange records the player's presence even when the rest is skipped, and makes a
    // repeated call do nothing. A mood of 180 still greets the player, 181 does not.
    if (std::exchange(isPlayerNearbyGaze, true) || !running || model->emotion > MAX_INTERACTIVE_EMOTION)
        return;
    ChangeAutoStatus(true);
    DinoChangeStatus(Growl);
    // Keeps ChackEmotion from turning the automatic mode back on at the next tick while the player
    // is near.
    isStopForInteractive = true;
    ChangeOtherSameNestDinoStatus(true);
}

void DinoPresenter::PlayerExitNearby()
{
    // During a stroke game the exit is ignored altogether, so the gaze flag and the halted nest
    // mates stay as they are.
    if (isStrokingDino())
        return;
    isPlayerNearbyGaze = false;
    if (!running)
        return;
    ChangeAutoStatus(false);
    isStopForInteractive = false;
    ChangeOtherSameNestDinoStatus(false);
}

void DinoPresenter::ChangeOtherSameNestDinoStatus(bool stop)
{
    if (!model->HaveNest())
        return;
    for (DinoPresenter* other : All()) {
        // The actor's own model is skipped, since its caller has already changed its state.
        if (other->model != model && other->model->nestedID == model->nestedID) {
            other->ChangeAutoStatus(stop);
            other->isStopForInteractive = stop;
        }
    }
}

bool DinoPresenter::FeedDino(engine::Action onFed)
{
    constexpr int REFILL = DinoInteractionDialog::WATCH_AD_GET_FEED_DINO_TIMES;
    // May run long after FeedDino returned, so it holds a reference it can test. If the actor is
    // gone by then, the mood is left alone, but the feed is still spent and onFed still runs.
    const auto feedFrom = [actor = engine::Ref(*this), onFed = std::move(onFed)](int stock) {
        if (actor)
            actor->DinoAddEmotion(100ms, true);
        DinoInteractionDialog::SetFeedDinoFreeTimes(stock - 1);
        if (onFed)
            onFed();
    };
    if (const int stock = DinoInteractionDialog::FeedDinoFreeTimes(); stock > 0) {
        feedFrom(stock);
        ReportFeed("click_feed_in_buff");
        return true;
    }
    // No video is due: the stock is refilled to 5 and this feed taken from it, which leaves 4.
    if (VipBuffManager::TodayADFeedDinoCount() <= 0) {
        ReportFeed("click_feed_without_ad");
        feedFrom(REFILL);
        VipBuffManager::TodayFedDinoWithoutAD();
        return true;
    }
    if (!ADHelper::IsReady(ADPlacement::manual)) {
        ADHelper::DefaultManualNotReadyCallback();
        return false;
    }
    const auto onClosed = [feedFrom](bool isRewarded) {
        // A video closed without its reward changes neither the stock nor the mood.
        if (isRewarded)
            feedFrom(REFILL);
    };
    ADHelper::TryShow(
        ADPlacement::manual, onClosed, [] { ReportFeed("click_feed_with_ad"); }, {}, "feed_dino");
    // Means that the video was requested, not that the dinosaur has been fed; that is for onFed to
    // tell.
    return true;
}

void DinoPresenter::DinoAddEmotion(std::chrono::milliseconds delay, bool isFeeding)
{
    if (!model->metadata->IsTerrestrial())
        return;
    // The mood is read when the delay ends, not when the call is made, so changes in between are
    // counted.
    engine::After(*this, delay, [this, isFeeding] {
        DinoChangeStatus(Satisfy);
        highSpirits->Play();
        // Feeding at a mood of 40 gives 100 and a tip of "+60". Stroking adds up to 25 but stops
        // at FULL_EMOTION.
        const int mood = isFeeding ? model->emotion + MOOD_FROM_FEEDING
                                   : std::min(model->emotion + MOOD_FROM_STROKING, KRGame::DinoModel::FULL_EMOTION);
        // Must come before the refresh, because the tip is the difference from the old mood.
        ShowCountTip(mood - model->emotion);
        KRGame::DinoManager::DinoRefreshEmotion(*model, mood);
    });
}

void DinoPresenter::ShowCountTip(int count)
{
    using engine::Ease;
    // Stroking a dinosaur whose mood is already full adds nothing, so no tip appears and the
    // Satisfy status is not replaced by a growl.
    if (count <= 0)
        return;
    // Stops a tip still in progress, whose completion would otherwise hide the new one.
    countTip.Kill();
    countTipText->SetText(fmt::format("+{}", count)).SetAlpha(0);
    countTipGO->SetActive(true).SetLocalScale(0);
    DinoChangeStatus(Growl);
    // The tip lasts 0.75 s in all: 0.15 to grow, 0.5 to stay and 0.1 to shrink.
    countTip = engine::Sequence(*this)
                   .Append(engine::ScaleTo(*countTipGO, 1, 0.15s).SetEase(Ease::OutBack))
                   .Join(engine::FadeTo(*countTipText, 1, 0.15s).SetEase(Ease::OutBack))
                   .AppendInterval(0.5s)
                   .Append(engine::ScaleTo(*countTipGO, 0, 0.1s).SetEase(Ease::Linear))
                   .Join(engine::FadeTo(*countTipText, 0, 0.1s).SetEase(Ease::Linear))
                   .OnComplete([this] { countTipGO->SetActive(false); });
}

bool DinoPresenter::StrokeDino(engine::Action onStroked)
{
    KRGame::Hub().CharacterManager().TryChangeTouchActiveStatus(false);
    Tracker::Send(Tracker::Category::MINI_GAME, "stroke_dino", "dialog_show");
    auto& game =
        engine::Instantiate("Prefabs/MiniGame/StrokeDinoGame", Self().Position(), engine::UNROTATED, Self().Parent());
    auto& presenter = game.Require<StrokeDinoGamePresenter>();
    presenter.RefreshDino(Self());
    presenter.onStroked = std::move(onStroked);
    // From here on PlayerExitNearby does nothing for any actor until the flag is cleared.
    isStrokingDino() = true;
    return true;
}

void DinoPresenter::DinoPrepareStroke()
{
    // The same heading that Spawn gives a new actor, reached over half a second.
    engine::RotateTo(Self(), {0, 180, 0}, 0.5s);
}

void DinoPresenter::DinoEnterSatisfyStatus()
{
    if (model->metadata->IsTerrestrial())
        DinoChangeStatus(Satisfy);
}

void DinoPresenter::DinoExitSatisfyStatus()
{
    if (model->metadata->IsTerrestrial())
        DinoChangeStatus(Idle);
}

void DinoPresenter::PlaySatisfyParticle()
{
    satisfy->Play();
}

void DinoPresenter::PlayAwkwardParticle()
{
    awkward->Play();
}

void DinoPresenter::PlayShockedParticle()
{
    shocked->Play();
}
