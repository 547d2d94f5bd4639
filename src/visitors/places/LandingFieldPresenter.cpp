/*
 * Flies the helicopter in and out as the pending tourist's arrival time passes, and runs the
 * countdown billboard and invite dialog. Poll compares the status judged from the clock with the
 * last one and acts on a change: Landing starts the approach, PreparingInterval drops off the
 * tourist and takes off, and anything else draws the next one. LandingFieldManager holds the
 * tourist and the IsLanding flag, which is set from touchdown to the next draw and keeps the
 * dialog closed.
 */
#include "visitors/places/LandingFieldPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/localization/I18N.h"
#include "core/settings/SettingManager.h"
#include "economy/billboards/RevenueBillBord.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "park/revenue/ConsFunctionManager.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/ApronDialog.h"
#include "visitors/places/LandingFieldObjPresenter.h"
#include "visitors/places/TicketGateManager.h"

using namespace engine;

namespace ZOKA::Game::PlayRoom {
namespace {

using ::KRGame::NPCModel;
using Status = LandingFieldPresenter::SeniorTouristStatus;

// The helicopter's local x and y.
constexpr Vec2 FAR_AWAY{60, 40};
// Where the approach ends and the departure begins, so both flights meet at the same point.
constexpr Vec2 ON_THE_PAD{0.18f, 0.65f};
constexpr float ARRIVING_YAW = -84.56f;
// Half a turn from the arriving yaw: -84.56 + 180 = 95.44. The helicopter turns on the pad and so
// faces its way out.
constexpr float LEAVING_YAW = 95.44f;
// Up to this value the countdown shows in red: 60,999 ms is urgent, 61,000 is not.
constexpr std::int64_t LAST_MINUTE_MS = 60'999;

::KRGame::LandingFieldManager& Manager()
{
    return ConsFunctions().LandingManager();
}

} // namespace

// With the interval I, time since arrival gives Preparing up to 0, Landing up to and including I,
// PreparingInterval up to 2I, and Unknown beyond. No tourist is Unknown as well.
Status LandingFieldPresenter::JudgeLandingSeniorTouristStatus(const Tourist& tourist)
{
    if (!tourist)
        return Status::Unknown;
    const std::int64_t sinceArrival = UnixMs() - tourist->ExpectedArrivalTs;
    if (sinceArrival > 2 * ANIMATION_BEFORE_OR_AFTER_INTERVAL)
        return Status::Unknown;
    if (sinceArrival > ANIMATION_BEFORE_OR_AFTER_INTERVAL)
        return Status::PreparingInterval;
    return sinceArrival > 0 ? Status::Landing : Status::Preparing;
}

void LandingFieldPresenter::OnStart()
{
    // The helicopter comes from a template inside the building's model, so it is searched for
    // among the children; nothing below works without it.
    const auto* parts = Self().GetInChildren<LandingFieldObjPresenter>();
    if (!parts)
        throw MissingReference("the helipad has no helicopter");
    helicopter = parts->helicopter;
    helicopterAnimator = parts->helicopterAnimator;
    helicopterAudioSource = parts->helicopterAudioSource;
    SettingManager::MuteWithSoundEffects(*helicopterAudioSource);
    helicopter->SetActive(false);
    Every(*this, 2s, 0.5s, [this] { Poll(); });
}

void LandingFieldPresenter::Poll()
{
    // Before the building is unlocked no tourist is taken up or drawn.
    if (const auto* model = CurrentItemModel(); !model || !model->IsUnlocked())
        return;
    if (!nextSeniorTourist) {
        // Prefers the tourist the manager already has, such as one restored from storage, so that
        // a new draw does not replace him.
        Track(Manager().CurrentNPCModel() ? Manager().CurrentNPCModel() : Manager().CreateNewSeniorTourist());
        // One who was missed altogether would never change its status again.
        if (nextSeniorTourist && currentSeniorTouristStatus == Status::Unknown)
            DrawNext();
        return;
    }

    const Status status = JudgeLandingSeniorTouristStatus(nextSeniorTourist);
    // Acts on changes only; without this the flight would restart at every poll.
    if (std::exchange(currentSeniorTouristStatus, status) == status)
        return;
    // Unknown is the usual end of a visit, once the second interval is over. Preparing comes here
    // only if the arrival moved back into the future, for example when the clock was set back.
    if (status == Status::Preparing || status == Status::Unknown) {
        DrawNext();
        return;
    }
    Manager().IsLanding = true;
    ShowCountDown(I18N::Text("landing"));
    if (status == Status::Landing) {
        Landing();
        return;
    }
    // At the daily limit the helicopter still leaves, but nobody gets out.
    if (!Manager().IsTodayReachedLimited())
        CreateSeniorTourist();
    TakeOff();
}

// Records the current status along with the tourist, so Poll reacts to the next change and not to
// the state he was found in.
void LandingFieldPresenter::Track(Tourist tourist)
{
    nextSeniorTourist = std::move(tourist);
    currentSeniorTouristStatus = JudgeLandingSeniorTouristStatus(nextSeniorTourist);
}

void LandingFieldPresenter::DrawNext()
{
    // Cleared before the draw, so the invite dialog can open again even if no tourist is drawn.
    Manager().IsLanding = false;
    Track(Manager().CreateNewSeniorTourist());
    if (billboardPresenter && billboardPresenter->billBord->IsShowing())
        ReFreshCountDown();
}

void LandingFieldPresenter::CreateSeniorTourist()
{
    auto& director = NPCManager::Instance();
    const auto tourist =
        director.GenerateBasicRouteNPCModel(nextSeniorTourist->MetaData.NPCID, NPCModel::Level::Important);
    if (!tourist)
        return;
    const std::string name(Self().Tag());
    // The visitor's basic route is extended by the way out: first to the leaving point, then to
    // the final position at the first wharf. The order of the calls is the order of the stops.
    tourist->Append({NPCModel::Purpose::Leave, {name, ::KRGame::TicketGateManager::LeaveStartPosition()}});
    tourist->Append(
        {NPCModel::Purpose::Over, {name + "End", director.NpcFinalPosition(::KRGame::WharfManager::WharfTag::Wharf1)}});
    Manager().GenerateOneNPC(tourist, seniorTouristStartPosition);
}

// Shared start of both flights. It kills both sequences before making the new one, so a late
// landing cannot pull at a helicopter that is taking off. The reference returned is the member
// itself, to which the caller appends its steps.
Tween& LandingFieldPresenter::BeginFlight(Tween& flight, Vec2 from, std::string_view trigger)
{
    helicopterAudioSource->Play();
    helicopterAnimator->SetTrigger(trigger);
    helicopter->SetLocalPosition({from, helicopter->LocalPosition().z});
    landing.Kill();
    takeOff.Kill();
    return flight = Sequence(*this);
}

void LandingFieldPresenter::Landing()
{
    // Shown and turned here, as BeginFlight sets only the position. TakeOff does neither and
    // relies on the state this flight leaves.
    helicopter->SetActive(true).SetLocalEulerAngles({0, ARRIVING_YAW, 0});
    // Takes 8 seconds: 3 of approach, 3 of turning while it lands, and 2 with the rotor still
    // sounding.
    BeginFlight(landing, FAR_AWAY, "Fly")
        .Append(LocalMoveTo(*helicopter, {ON_THE_PAD, helicopter->LocalPosition().z}, 3s))
        .AppendCallback([this] { helicopterAnimator->SetTrigger("Landing"); })
        .Append(LocalRotateTo(*helicopter, {0, LEAVING_YAW, 0}, 3s))
        .AppendInterval(2s)
        .OnComplete([this] { helicopterAudioSource->Stop(); });
}

void LandingFieldPresenter::TakeOff()
{
    // Waits 4 seconds on the pad while the take-off animation plays, then flies for 4 and is
    // hidden.
    BeginFlight(takeOff, ON_THE_PAD, "TakeOff")
        .AppendInterval(4s)
        // It lifts off slowly and gathers speed; the default easing would shoot it off the pad at full speed.
        .Append(LocalMoveTo(*helicopter, {FAR_AWAY, helicopter->LocalPosition().z}, 4s).SetEase(engine::Ease::InQuad))
        .OnComplete([this] {
            helicopterAnimator->SetTrigger("Stop");
            helicopterAudioSource->Stop();
            helicopter->SetActive(false);
        });
}

void LandingFieldPresenter::ReFreshCountDown()
{
    // Stops the previous countdown first, so one for an earlier tourist cannot write over the new
    // text.
    countDown.Stop();
    if (Manager().IsTodayReachedLimited()) {
        ShowCountDown(I18N::Text("arrive_tomorrow"));
        return;
    }
    const Tourist tourist = Manager().CurrentNPCModel();
    if (!tourist)
        return;
    countdownTime = tourist->ExpectedArrivalTs - UnixMs();
    // Holds the shared tourist, so an arrival brought forward by a video shows at the next tick.
    // That tick writes the landing text, and the one after it stops the timer.
    countDown = Every(*this, 0s, 1s, [this, tourist](Tick& tick) {
        // If the time was already up when the countdown began, the timer ends without changing the
        // text.
        if (countdownTime <= 0) {
            tick.Stop();
            return;
        }
        countdownTime = tourist->ExpectedArrivalTs - UnixMs();
        if (countdownTime > 0)
            ShowCountDown(ClockText(std::chrono::milliseconds(countdownTime)), countdownTime <= LAST_MINUTE_MS);
        else
            ShowCountDown(I18N::Text("landing"));
    });
}

void LandingFieldPresenter::ShowCountDown(std::string_view text, bool urgent)
{
    if (billboardPresenter)
        billboardPresenter->countDownText->SetText(
            fmt::format("{}{}</color>", urgent ? "<color=#FB3C4C>" : "<color=#05BD04>", text));
}

void LandingFieldPresenter::OnInfoTriggerEntered()
{
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!billboardPresenter)
        return;
    billboardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->Catalogue().DisplayKey).Show();
    ReFreshCountDown();
}

void LandingFieldPresenter::OnInfoTriggerExited()
{
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    if (billboardPresenter)
        billboardPresenter->billBord->Dismiss();
    // The billboard is closed, so there is nothing to update; coming back starts a fresh
    // countdown.
    countDown.Stop();
}

void LandingFieldPresenter::OnInteractionTriggerEntered()
{
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    // No invitation while the helicopter is on its visit, as there is no arrival left to bring
    // forward.
    if (!Manager().IsLanding)
        Dialogs().GetApronDialog().Initilaze(GameObjectName()).Show();
}

bool LandingFieldPresenter::ShowsRingDialog() const
{
    // The loaded check comes first, so the dialog is asked for only when it already exists.
    return Dialogs().ApronDialogLoaded() && Dialogs().GetApronDialog().IsShowingFor(GameObjectName());
}

void LandingFieldPresenter::OnInteractionTriggerExited()
{
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    Dialogs().GetApronDialog().Dismiss();
}

} // namespace ZOKA::Game::PlayRoom
