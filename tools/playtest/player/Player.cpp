/*
 * Turns intentions such as paying, digging, merging or buying into walks, taps and drags. Most
 * actions go through Enter, which leaves a zone and walks back in, and through ClearScreen, which
 * answers dialogs until the avatar can be steered. Dialogs at counters and nests are opened by
 * OpenAt and then worked through TapInList. Waiting is done in game time and bounded, and much of
 * what fails to happen in time ends in Broken, which names what was missing.
 */
#include "playtest/player/Player.h"

#include "core/dialogs/BaseDialog.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/merging/DinoMergeManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touching.h"
#include "park/constructions/ConstructionManager.h"
#include "playtest/Route.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "visitors/places/TicketGateManager.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;

/// From a zone's middle, to be outside it.
constexpr float ZONE_CLEARANCE = 3.2f;
// The most game time that ClearScreen spends on dialogs and locked steering before it gives up.
constexpr auto LONGEST_INTERRUPTION = 60s;

Vec2 OnScreen(const DinoPresenter& dino)
{
    const auto& body = *dino.Self().GetInChildren<engine::BoxCollider>();
    // The collider's centre is given in its own space, so it has to go through the world before
    // the camera can place it.
    return engine::Camera::Main()->WorldToScreen(body.Self().TransformPoint(body.Center()));
}

std::optional<std::pair<Vec2, Vec2>> FindMergingDrag()
{
    auto actors = DinoPresenter::All();
    // Those of other nests are flattened out of sight.
    std::erase_if(actors, [](const DinoPresenter* dino) { return dino->Self().LocalScale().x == 0; });
    // False sorts before true, so the homeless come first. Dragged dinos are taken from the front
    // and targets from the back, which makes a homeless one land on a housed one where such a pair
    // exists.
    std::ranges::stable_sort(actors, {}, [](const DinoPresenter* dino) { return dino->model->HaveNest(); });
    for (const DinoPresenter* dragged : actors) {
        const auto target = std::find_if(actors.rbegin(), actors.rend(), [&](const DinoPresenter* other) {
            return DinoMergeManager::IsMergeable(*dragged->model, *other->model);
        });
        if (target != actors.rend())
            return std::pair(OnScreen(*dragged), OnScreen(**target));
    }
    return std::nullopt;
}

/// A dialog that lingers after its dismissal needs no tap.
bool IsAsking(const engine::Object& button)
{
    const auto* dialog = button.GetInParent<BaseDialog>();
    return !dialog || dialog->IsShowing();
}

/// Where a button of that name can be tapped, beside a label with those words.
std::optional<Vec2> FindInRow(const std::string& button, std::string_view words)
{
    const auto hasWords = [&](const engine::ui::Text* label) {
        return label->PlainText().find(words) != std::string::npos;
    };
    // Labels are searched under the button's direct parent, so that object has to be the row and
    // not the whole list.
    for (engine::Object* found : engine::ui::FindOnScreen(button)) {
        if (engine::ui::CanBeTapped(*found) &&
            std::ranges::any_of(found->Parent()->GetAllInChildren<engine::ui::Text>(), hasWords))
            return engine::ui::ScreenPositionOf(*found);
    }
    return std::nullopt;
}

} // namespace

// Returns when the target is within reach, when the caller has enough, or when the arrow is gone,
// so a return does not prove that the target was reached.
void Player::FollowArrow(Vec3 target, float reach, const std::function<bool()>& enough)
{
    // Drags of the kind that players make in the window: 40 pixels over 0.35 s, then a look.
    constexpr float DRAG_LENGTH = 40;
    constexpr auto DRAG = 0.35s;
    constexpr auto LOOK = 0.3s;
    constexpr int MOST_DRAGS = 120;
    /// Drags in a row that leave him where he was.
    constexpr int MOST_STUCK = 4;
    constexpr float STILL = 0.2f;
    const auto arrow = [] {
        const ArrowGuiderPresenter* guide = ArrowGuiderPresenter::Find();
        return guide && guide->IsShowing() ? guide : nullptr;
    };
    const auto describe = [](Vec3 at) { return fmt::format("{:.1f}, {:.1f}", at.x, at.z); };
    int stuck = 0;
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        ClearScreen();
        // Looked up anew for each drag, since clearing the screen or the last drag may have hidden
        // the arrow.
        const ArrowGuiderPresenter* guide = arrow();
        if ((enough && enough()) || !guide)
            return;
        const Vec3 from = Hands::AvatarPosition();
        if (LevelDistance(from, target) <= reach)
            return;
        const Vec3 ahead = guide->arrow->Self().Forward();
        const Vec2 start = engine::ScreenSize() * Vec2(0.5f, 0.3f);
        // The arrow's x and z serve as the drag's x and y. Normalising them keeps every drag 40
        // pixels long, even when the arrow tilts up or down.
        hands.Drag(start, start + engine::Normalized(Vec2(ahead.x, ahead.z)) * DRAG_LENGTH, DRAG);
        play.Wait(LOOK);
        // A single drag that moves him 0.2 or more starts the count again; the fourth in a row
        // that does not will throw.
        stuck = LevelDistance(Hands::AvatarPosition(), from) < STILL ? stuck + 1 : 0;
        if (stuck == MOST_STUCK)
            throw Broken(fmt::format("the arrow to {} leads the keeper into something at {}", describe(target),
                                     describe(Hands::AvatarPosition())));
    }
    throw Broken(
        fmt::format("following the arrow never gets the keeper from {} to its end", describe(Hands::AvatarPosition())));
}

bool Player::AnswerSomething()
{
    // The order matters: the names without a dialog can match in many places, so they are tried
    // after the buttons that belong to one. At most one is tapped for each call.
    for (const char* answer : {"SmashEggGame/GameArea", "NewDinoDialog/ClaimButton", "LevelUpDialog/ClaimButton",
                               "TaskRewardDialog/NormalButton", "KeepButton", "CloseButton"}) {
        if (const engine::Object* button = Hands::Reachable(answer); button && IsAsking(*button)) {
            hands.TapAt(*engine::ui::ScreenPositionOf(*button));
            return true;
        }
    }
    return false;
}

void Player::ClearScreen()
{
    const engine::Seconds start = play.Played();
    // An answer may bring up the next dialog, so this goes on until nothing is left to answer and
    // steering works.
    while (AnswerSomething() || !CanSteer()) {
        play.Wait(0.35s);
        if (play.Played() - start > LONGEST_INTERRUPTION)
            throw Broken(CanSteer() ? "a dialog cannot be closed" : "steering does not come back");
    }
    play.RequireNoFailures();
}

void Player::WalkTo(Vec3 goal, float reach)
{
    constexpr int MOST_INTERRUPTIONS = 30;
    for (int leg = 0; leg < MOST_INTERRUPTIONS; ++leg) {
        ClearScreen();
        // A building that is still rising may bar the way for a moment.
        if (!hands.TryWalkTo(goal, reach, std::not_fn(CanSteer)))
            play.Wait(1s);
        // Twice the reach is accepted, so a walk with a reach of 0.6 may end 1.2 away. After
        // thirty legs, a last walk is tried without the condition that breaks it off.
        if (LevelDistance(Hands::AvatarPosition(), goal) <= 2 * reach)
            return;
    }
    hands.WalkTo(goal, reach);
}

void Player::StepAwayFrom(Vec3 zone)
{
    constexpr int WAYS = 8;
    // The walks may stop 0.3 short of their goal at 3.7, which still leaves 3.4 and so more than
    // the 3.2 that is asked for.
    constexpr float OUTSIDE = ZONE_CLEARANCE + 0.5f;
    const auto isOutside = [zone] { return LevelDistance(Hands::AvatarPosition(), zone) >= ZONE_CLEARANCE; };
    // Walked rather than steered blindly: a zone in a nook between a building and a fence may have one way out, and a
    // keeper who never left it would open nothing on coming back.
    for (int way = 0; way < WAYS; ++way) {
        ClearScreen();
        if (isOutside())
            return;
        // Eight directions, 45 degrees apart: the first goes towards negative z, the third towards
        // positive x. If none of them gets him out, the method returns all the same.
        const float angle = glm::two_pi<float>() * static_cast<float>(way) / WAYS;
        hands.TryWalkTo(zone + Vec3(std::sin(angle), 0, -std::cos(angle)) * OUTSIDE, 0.3f, isOutside);
    }
}

void Player::Enter(Vec3 zone)
{
    StepAwayFrom(zone);
    WalkTo(zone, 0.6f);
}

void Player::PayInto(const Offer& offer)
{
    Enter(offer.zone);
    // The wait also ends when the coins run out or steering is taken away, so a return does not
    // mean that the price is paid in full.
    if (!play.WaitUntil([&] { return offer.priceLeft() <= 0 || Coins() <= 0 || !CanSteer(); }, 30s))
        throw Broken(fmt::format("the zone of {} takes no coins", offer.name));
    play.Wait(1.5s);
}

void Player::Dig(Vec3 site)
{
    Enter(site);
    // Losing control is the sign that the egg has come up. ClearScreen then smashes it and claims
    // what was in it, through the answers it knows.
    if (!play.WaitUntil(std::not_fn(CanSteer), 5s))
        throw Broken(fmt::format("digging at ({:.1f}, {:.1f}) brings no egg", site.x, site.z));
    ClearScreen();
}

void Player::Serve(const std::string& constructionId, const std::function<bool()>& isDone)
{
    // Where check-in runs without the keeper he need not stand there. Otherwise the building must
    // have a check-in zone, or value() throws. The result of the wait is not used, so time running
    // out is no failure.
    if (!Constructions().ItemModel(constructionId)->IsArtificialCheckin())
        Enter(CheckInZone(constructionId).value());
    play.WaitUntil(isDone, 15s);
}

void Player::Earn()
{
    constexpr auto GATE = KRGame::TicketGateManager::GateKeys::GATE_1_ID;
    /// What a stop costs, as a length of way.
    constexpr float STOP = 25;
    constexpr double WORTH_A_WALK = 20;
    constexpr float REACH = 0.6f;
    auto tills = Tills();
    // Ranks tills by coins for each unit of way, with a stop counted as 25 units. A till with 60
    // coins at his feet gives 60 / 25 = 2.4 and beats one with 100 coins 25 away, which gives 100
    // / 50 = 2.
    std::ranges::sort(tills, std::greater{}, [](const Till& till) {
        return till.coins / (STOP + LevelDistance(till.zone, Hands::AvatarPosition()));
    });
    // A till on a level above may have no way up from here yet.
    const auto best = std::ranges::find_if(tills, [](const Till& till) {
        return till.coins < WORTH_A_WALK || FindRoute(Hands::AvatarPosition(), till.zone, REACH);
    });
    const bool isUnattended = !Constructions().ItemModel(GATE)->IsTellerUnlocked() && CheckInZone(GATE);
    if (best != tills.end() && best->coins >= WORTH_A_WALK) {
        Enter(best->zone);
        play.Wait(0.5s);
    } else if (!isUnattended) {
        // Without this wait a turn with nothing to collect would take no game time, and the
        // campaign would never get any further.
        play.Wait(3s);
    }
    // The condition never holds, so he stays at the gate for the full 15 s.
    if (isUnattended)
        Serve(GATE, [] { return false; });
}

void Player::OpenAt(const std::optional<Vec3>& zone, const std::string& dialog)
{
    constexpr int ATTEMPTS = 3;
    // Without a zone there is no attempt at all, and the method throws at once.
    for (int attempt = 0; zone && attempt < ATTEMPTS; ++attempt) {
        Enter(*zone);
        const auto isOpen = [&] {
            const engine::Object* close = Hands::Reachable(dialog + "/CloseButton");
            return close && IsAsking(*close);
        };
        if (play.WaitUntil(isOpen, 6s)) {
            play.Wait(0.4s);
            // Asked again after a pause, so that a dialog which closes right away is not taken for
            // an open one.
            if (isOpen())
                return;
        }
    }
    throw Broken(dialog + " does not open");
}

bool Player::TryTap(std::string_view widget)
{
    const engine::Object* reached = Hands::Reachable(widget);
    if (!reached)
        return false;
    hands.TapAt(*engine::ui::ScreenPositionOf(*reached));
    play.Wait(0.5s);
    return true;
}

// Drags the list until the row appears. It returns without a tap when the dialog has gone or
// something else covers its middle, so callers cannot take a return as proof of a purchase.
void Player::TapInList(const std::string& dialog, const std::string& button, std::string_view words)
{
    constexpr int MOST_DRAGS = 40;
    const std::string path = dialog + "/" + button;
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        if (const auto place = FindInRow(path, words)) {
            hands.TapAt(*place);
            play.Wait(0.5s);
            return;
        }
        const engine::Object* close = Hands::Reachable(dialog + "/CloseButton");
        if (!close)
            return;
        const auto& list = *close->GetInParent<BaseDialog>()->Self().GetInChildren<engine::ui::ScrollView>();
        const Vec2 middle = *engine::ui::ScreenPositionOf(list.Self());
        const auto* topmost = engine::ui::WidgetAt(middle);
        if (!topmost || topmost->Self().GetInParent<BaseDialog>() != close->GetInParent<BaseDialog>())
            return;
        // Each drag covers a twelfth of the screen's height, 60 pixels out of 720, so all forty
        // make up little more than three screens.
        hands.Drag(middle, middle + Vec2(0, engine::ScreenSize().y / 12), 0.4s);
        play.Wait(0.3s);
    }
    throw Broken(fmt::format("{} {} is not in the list", path, words));
}

void Player::Settle(const std::string& nestID)
{
    OpenAt(NestZone(nestID), "DinoNestedDialog");
    TapInList("DinoNestedDialog", "SettleButton");
}

void Player::Merge(const std::string& nestID)
{
    constexpr int MOST_DRAGS = 12;
    OpenAt(NestZone(nestID), "DinoNestedDialog");
    hands.Tap("DinoNestedDialog/MergeButton");
    play.Wait(1s);
    for (int count = 0; count < MOST_DRAGS; ++count) {
        // Searched again after each drag, because a merge changes which dinos there are and where
        // they stand. No pair left ends the loop early.
        const auto drag = FindMergingDrag();
        if (!drag)
            break;
        hands.Drag(drag->first, drag->second);
        play.Wait(1.5s);
        if (!engine::ui::FindOnScreen("DinoUpgradeDialog/CloseButton").empty()) {
            play.Wait(5s);
            hands.Tap("DinoUpgradeDialog/CloseButton");
            play.Wait(0.5s);
        }
    }
    ClearScreen();
}

void Player::BuyAt(const std::string& constructionId, const std::string& row)
{
    OpenAt(CounterZone(constructionId), "ConstructionDialog");
    // The row is the name of the object that holds the button: "Level", or the ID of an ability.
    // For the first, the path becomes ConstructionDialog/Level/BuyButton.
    TapInList("ConstructionDialog", row + "/BuyButton");
}

std::string TimePlayed(const Playthrough& play)
{
    return engine::ClockText(std::chrono::duration_cast<std::chrono::milliseconds>(play.Played()));
}

} // namespace playtest
