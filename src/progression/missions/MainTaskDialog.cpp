#include "progression/missions/MainTaskDialog.h"

#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/widgets/Pulse.h"
#include "economy/level/LevelManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "park/ground/ZoneMark.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

constexpr engine::Color FINISHED_COLOR{0.28235295f, 0.7411765f, 0.22352941f, 0};
constexpr engine::Color UNFINISHED_COLOR{1, 0.17777778f, 0, 1};

void ShowReward(engine::ui::Text& label, double amount)
{
    label.SetText(KrHelper::DisplayCoin(amount)).Self().Parent()->SetActive(amount > 0.5);
}

/// Where the keeper already stands on the mark at `aim`, he has come: it acts as if he had just stepped onto it, unless
/// what it opens is up already, and no arrow is needed to point at his feet.
bool ArriveWhereHeStands(engine::Vec3 aim)
{
    engine::Object* keeper = engine::FindWithTag(Tags::Player);
    auto* body = keeper ? keeper->Get<engine::RigidBody>() : nullptr;
    if (!body)
        return false;
    for (const engine::Collider* zone : body->Triggers()) {
        if (zone->DistanceToFootprint(aim).value_or(1) != 0)
            continue;
        const auto* marked = zone->Self().Get<MarkedZone>();
        if (!marked || !marked->IsOpen())
            body->StepOffAndOn(*zone);
        return true;
    }
    return false;
}

void BuildMainTaskDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<MainTaskDialog>();
    const Frame frame = CardFrame(root, Key("mission_title"), {620, 660});
    auto& body = frame.AttachTo(dialog);
    Icon(body, "Picture", Top(0, 0, 130, 130), "Missions");
    dialog.description = Label(body, "Description", TopBand(134, 104), "", HEADING.Sized(34));
    dialog.description1 = Label(body, "Progress", TopBand(238, 46), "", HEADING);

    auto& rewards = Row(Panel(body, "Rewards", TopBand(300, 116), Surface::Well), "Row", Fill(12));
    dialog.coinRewardText = Amount(rewards, "Coins", Sized(250, 68), "Coin", "", HEADING).label;
    dialog.diamondRewardText = Amount(rewards, "Diamonds", Sized(200, 68), "Diamond", "", HEADING).label;

    const Place buttons = Bottom(0, 0, 360, 104);
    dialog.confirmButton = Button(body, "ClaimButton", buttons, Tone::Confirm, Key("claim"));
    dialog.guideButton = Button(body, "GuideButton", buttons, Tone::Diamond, Key("show_the_way"), "Navigate");
    // A piece of its own, moved over whichever button shows. A mission that has neither is done out in the park, so
    // then it points at the way out of the dialog. The close button sits on the card's corner at the screen's edge:
    // there the hand comes from inside the card, turned the other way.
    dialog.buttonsHandSpot = Group(body, "HandSpot", buttons).Self();
    dialog.closeHandSpot = Group(*frame.closeButton.Self().Parent(), "HandSpot").Self().SetLocalScale({-1, 1, 1});
    dialog.hand = PointingHand(*dialog.buttonsHandSpot).Self();
}

const engine::Template MAIN_TASK_DIALOG("MainTaskDialog", BuildMainTaskDialog);

} // namespace

void MainTaskDialog::Show()
{
    Mission* mission = isShowing ? nullptr : Hub().MainMissionsManager().GetCurrentModel();
    if (!mission)
        return;
    SetModel(*mission);
    LowerTouchGate();
    BaseDialog::Show();
    Tracker::Send(Tracker::Category::MAIN_MISSION, "dialog", "show");
}

void MainTaskDialog::Dismiss()
{
    if (!isShowing)
        return;
    RaiseTouchGate();
    BaseDialog::Dismiss();
}

void MainTaskDialog::SetModel(Mission& mission)
{
    description->SetText(mission.Description());
    description1->SetText(mission.ProgressDescription())
        .SetTint(mission.HasFinished ? FINISHED_COLOR : UNFINISHED_COLOR);
    ShowReward(*diamondRewardText, mission.RewardDiamond);
    ShowReward(*coinRewardText, mission.RewardGold);
    SetHandPulsing(*hand, handAnim, Hub().levelManager().Level() < GuideManager::beginnerLevel);

    const bool finished = mission.IsFinished();
    const bool traceable = !finished && mission.NeedGuide();
    confirmButton->Self().SetActive(finished);
    confirmButton->onClick.Clear();
    confirmButton->onClick.Add(*this, [this, id = mission.ID] { Claim(id); });
    guideButton->Self().SetActive(traceable);
    guideButton->onClick.Clear();
    guideButton->onClick.Add(*this, [this, mission] { Trace(mission); });
    PointHandAt(finished || traceable ? *buttonsHandSpot : *closeHandSpot);
}

void MainTaskDialog::PointHandAt(engine::Object& spot)
{
    // Where the fingertip rests on each, clear of the words and the cross.
    static constexpr engine::Vec2 ON_BUTTONS{110, -10};
    static constexpr engine::Vec2 ON_CLOSE{8, -14};
    hand->SetParent(&spot, engine::Keep::LocalPose);
    engine::ui::RectOf(*hand).SetAnchoredPosition(&spot == buttonsHandSpot.Get() ? ON_BUTTONS : ON_CLOSE);
}

void MainTaskDialog::Claim(const std::string& missionID)
{
    if (!isShowing)
        return;
    Tracker::Send(Tracker::Category::MAIN_MISSION, "mission_reward", "click", {}, {}, {{"mission_id", missionID}});
    GameHelper::PlayClickSoundAndVibration();
    Hub().MainMissionsManager().GetRewards();
    Dismiss();
}

void MainTaskDialog::Trace(const Mission& mission)
{
    GameHelper::PlayClickSoundAndVibration();
    if (const auto position = mission.NeedGuidePosition()) {
        Tracker::Send(Tracker::Category::MAIN_MISSION, "mission_trace", "click", {}, {}, {{"mission_id", mission.ID}});
        // An arrow of an earlier trace would only point at his feet.
        if (ArriveWhereHeStands(*position))
            ArrowNavigationHelper::TryDismissGuideToMainTask();
        else
            ArrowNavigationHelper::TryGuideToMainTaskPosition(*position);
    }
    Dismiss();
}
