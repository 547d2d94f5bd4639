#include "core/Layers.h"
#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "economy/billboards/RevenueBillBord.h"
#include "economy/effects/MoneyParticlePresenter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FloatingSign.h"
#include "engine/ui/Text.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "park/ground/PriceBoardPresenter.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/hud/UIPanelPresenter.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "progression/daily/TaskBoardPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "support/GameTest.h"
#include "support/Seen.h"

#include <map>

namespace {

using namespace playtest;
using engine::ui::Box;
using engine::ui::Overlap;

/// The keeper, hat included, a little slimmer than the room that signs leave it.
Box Avatar()
{
    const engine::Vec3 feet = Hands::AvatarPosition();
    return SeenBox(engine::Bounds{feet + engine::Vec3(-0.45f, 0.3f, -0.45f), feet + engine::Vec3(0.45f, 3.2f, 0.45f)});
}

/// The bubbles of the price boards that are shown on the screen.
std::vector<Box> PriceBubbles()
{
    const Box screen{{}, engine::ScreenSize()};
    std::vector<Box> boxes;
    for (const auto* board : engine::SceneTree().GetAllInChildren<PriceBoardPresenter>(engine::Inactive::Skip)) {
        const engine::Object& canvas = board->Self().At("Sign/Canvas");
        const Box bubble = SeenBox(canvas.At("Face/Bubble"));
        if (Overlap(bubble, screen) && !canvas.Require<engine::ui::FloatingSign>().IsCrowdedOut())
            boxes.push_back(bubble);
    }
    return boxes;
}

/// The paint on the ground of a shown price board's zone: under the board of a plot, beside it for a building.
const engine::SpriteRenderer* MarkOf(const PriceBoardPresenter& board)
{
    const engine::Object* mark = board.Self().Find("Mark");
    if (!mark && board.Self().Parent())
        mark = board.Self().Parent()->Find("UnlockTrigger/Mark");
    return mark && mark->IsActive() ? mark->Get<engine::SpriteRenderer>() : nullptr;
}

/// Fails for every price bubble whose tail points into the mark of another board, so that its price would be read as
/// that one's.
void ExpectOverTheirOwnMarks()
{
    const Box screen{{}, engine::ScreenSize()};
    std::vector<std::pair<const PriceBoardPresenter*, Box>> tails;
    std::vector<std::pair<const PriceBoardPresenter*, Box>> marks;
    for (const auto* board : engine::SceneTree().GetAllInChildren<PriceBoardPresenter>(engine::Inactive::Skip)) {
        const engine::Object& canvas = board->Self().At("Sign/Canvas");
        if (const Box tail = SeenBox(canvas.At("Face/Bubble/Tail"));
            Overlap(tail, screen) && !canvas.Require<engine::ui::FloatingSign>().IsCrowdedOut())
            tails.emplace_back(board, tail);
        if (const auto* mark = MarkOf(*board))
            marks.emplace_back(board, SeenBox(mark->WorldBounds()));
    }
    for (const auto& [board, tail] : tails) {
        for (const auto& [other, mark] : marks) {
            EXPECT_TRUE(other == board || !Overlap(tail, mark))
                << board->priceText->GetText() << " points into the mark of " << other->priceText->GetText() << " at "
                << Describe(mark);
        }
    }
}

/// Fails for every sign that covers another, the keeper or a button, or that the screen's edge cuts.
void ExpectClear(const std::vector<Box>& signs)
{
    const std::vector<Box> buttons = HudButtons();
    const engine::Vec2 screen = engine::ScreenSize();
    for (std::size_t i = 0; i < signs.size(); ++i) {
        EXPECT_TRUE(signs[i].min.x >= -1 && signs[i].min.y >= -1 && signs[i].max.x <= screen.x + 1 &&
                    signs[i].max.y <= screen.y + 1)
            << Describe(signs[i]) << " is cut by the edge";
        EXPECT_FALSE(Overlap(signs[i], Avatar())) << Describe(signs[i]) << " covers the keeper";
        for (const Box& button : buttons)
            EXPECT_FALSE(Overlap(signs[i], button)) << Describe(signs[i]) << " is under " << Describe(button);
        for (std::size_t j = i + 1; j < signs.size(); ++j)
            EXPECT_FALSE(Overlap(signs[i], signs[j])) << Describe(signs[i]) << " and " << Describe(signs[j]);
    }
}

/// Where a label's lines are drawn on the screen.
Box SeenLines(const engine::Object& label)
{
    const Box lines = *label.Require<engine::ui::Text>().PaintedBox();
    const auto& canvas = *label.GetInParent<engine::ui::Canvas>();
    return {canvas.ToScreen(label.TransformPoint({lines.min, 0})),
            canvas.ToScreen(label.TransformPoint({lines.max, 0}))};
}

/// Fails for every price bubble under the swiping hand, as it sweeps, or under the guide line.
void ExpectHintsUncovered(playtest::Playthrough& play)
{
    const auto hands = engine::ui::FindOnScreen("GuideHand/Hand");
    ASSERT_EQ(hands.size(), 1u) << "the hand shows until the keeper first moves";
    const auto lines = engine::ui::FindOnScreen("GuiderText");
    for (int sample = 0; sample < 8; ++sample) {
        play.Wait(0.15s);
        std::vector<Box> hints{SeenBox(*hands.front())};
        if (!lines.empty() && lines.front()->Require<engine::ui::Text>().PaintedBox())
            hints.push_back(SeenLines(*lines.front()));
        for (const Box& bubble : PriceBubbles()) {
            for (const Box& hint : hints)
                EXPECT_FALSE(Overlap(bubble, hint)) << Describe(bubble) << " covers the hint " << Describe(hint);
        }
    }
}

/// Restarts at that level with the main gate built, and stands the keeper on its check-in ring with no coins.
void StandOnTheGatesCheckIn(playtest::Playthrough& play, int level)
{
    constexpr auto GATE = "Constructions_1_damen1";
    SetLevel(play, level);
    Build(play, {GATE});
    SetCoins(0);
    const engine::Object* ring =
        Constructions().ObjManager().ConstructionItemPresenterForConstructionID(GATE)->CheckInTrigger();
    ASSERT_TRUE(ring && ring->IsActive());
    PutAvatar(ring->Position().x, ring->Position().z);
}

using SignRoom = GameTest;

TEST_F(SignRoom, PriceBubblesCoverNeitherEachOtherNorTheKeeperNorTheButtons)
{
    struct Spot {
        const char* what;
        int level;
        std::vector<std::string> plots;
        engine::Vec2 avatar;
        std::size_t bubbles;
    };
    // Where several zones meet at the start, and with zones under the buttons. At the right edge, the next plot's
    // bubble would stand over the upgrade's mark, and beside it lies the screen's edge: it fades there.
    for (const Spot& spot :
         {Spot{"start", 5, {"Ground_2_0"}, {4, 35.5f}, 4}, Spot{"north", 7, {"Ground_2_0"}, {0, 42}, 5},
          Spot{"right edge", 5, {"Ground_2_0"}, {-4, 29.5f}, 3}}) {
        SCOPED_TRACE(spot.what);
        SetLevel(play, spot.level);
        OpenPlots(play, spot.plots);
        SetCoins(0);
        PutAvatar(spot.avatar.x, spot.avatar.y);
        play.Wait(1s);
        const auto bubbles = PriceBubbles();
        EXPECT_GE(bubbles.size(), spot.bubbles);
        ExpectClear(bubbles);
        ExpectOverTheirOwnMarks();
    }

    // Past the middle of the pen's upgrade zone, walking north: its bubble would stand over the keeper's head.
    const engine::Vec3 zone = engine::Ref(KRGame::Hub().groundObjManage().GroundItemPresenterForGID("Ground_2_0"))
                                  ->Self()
                                  .At("Surface/Level1/UnlockToLv2")
                                  .Position();
    PutAvatar(zone.x, zone.z - 2);
    hands.WalkTo(zone + engine::Vec3(0, 0, 1), 0.3f);
    play.Wait(0.5s);
    ExpectClear(PriceBubbles());
}

TEST_F(SignRoom, ABuildingsBoardAtTheScreensEdgeComesOutFromUnderTheButtons)
{
    constexpr auto SHOP = "Constructions_3_dian1";
    FullPark(play);
    ConsFunctions().IncreaseSingleGoods(*Constructions().ItemModel(SHOP), 12'345, 2);
    engine::Object& shop = *Constructions().ObjManager().ConsTransformForConstructionID(SHOP);
    const engine::Vec3 zone = shop.At("ConsFuncTriggerContainer/InteractionTrigger").Position();
    PutAvatar(zone.x - 3, zone.z);
    play.Wait(1s);

    const auto panels = shop.GetAllInChildren<engine::ui::Canvas>(engine::Inactive::Skip);
    const auto board =
        std::ranges::find_if(panels, [](const auto* canvas) { return canvas->Self().Find("Face/Panel"); });
    ASSERT_NE(board, panels.end());
    const Box panel = SeenBox((*board)->Self().At("Face/Panel"));
    ExpectClear({panel});
    // The task board's sign, whose place is further right, keeps to the board's right, as their marks stand.
    const auto tasks = engine::SceneTree().GetAllInChildren<TaskBoardPresenter>(engine::Inactive::Skip);
    ASSERT_EQ(tasks.size(), 1u);
    const auto& taskSign = tasks.front()->canvas->At("Canvas").Require<engine::ui::FloatingSign>();
    // Between the board, the buttons and the marks about it, it may find no room, and fade.
    ASSERT_TRUE(taskSign.ScreenBox() || taskSign.IsCrowdedOut()) << "the task board's sign is in view";
    if (taskSign.ScreenBox())
        EXPECT_LE(panel.max.x, taskSign.ScreenBox()->min.x + 1)
            << Describe(panel) << " and " << Describe(*taskSign.ScreenBox());
    // It goes no further than a sign may to make room: one and a half of its longer side, padding included.
    const auto& sign = (*board)->Self().Require<engine::ui::FloatingSign>();
    ASSERT_TRUE(sign.ScreenBox());
    const engine::Vec2 size = sign.ScreenBox()->Size() + 8 * engine::ui::CanvasScale();
    EXPECT_LE(glm::length(sign.Offset()), 1.5f * std::max(size.x, size.y) + 1);
    EXPECT_GT(glm::length(sign.Offset()), 0) << "it came out from under the buttons";
}

TEST_F(SignRoom, PriceBubblesLeaveTheSwipingHandAndTheGuideLineUncovered)
{
    // Out on the pier the first plot's bubble rises to the guide line.
    play.Wait(2s);
    ASSERT_FALSE(engine::ui::FindOnScreen("GuiderText").empty());
    for (const float z : {-11.0f, -12.0f, -13.0f, -15.0f}) {
        SCOPED_TRACE(z);
        PutAvatar(0, z);
        play.Wait(1s);
        ASSERT_EQ(PriceBubbles().size(), 1u);
        ExpectHintsUncovered(play);
    }

    // Past the guide, where the hand sweeps across the cheapest plot's zone.
    SetLevel(play, KRGame::GuideManager::beginnerLevel);
    OpenPlots(play, {"Ground_2_0"});
    play.Wait(22s);
    PutAvatar(0, 42);
    play.Wait(2s);
    EXPECT_GE(PriceBubbles().size(), 5u);
    ExpectHintsUncovered(play);
}

TEST_F(SignRoom, PriceBubblesLeaveTheMissionsPointingHandUncovered)
{
    SetLevel(play, KRGame::GuideManager::beginnerLevel);
    OpenPlots(play, {"Ground_2_0"});
    SetCoins(0);
    play.Wait(2s);
    UIPanelPresenter::Find()->ShowMainTaskHand();
    // Walking down the west side of the island, the bubbles there pass the mission button and its hand.
    for (const float z : {44.0f, 40.0f, 36.0f, 32.0f, 28.0f}) {
        SCOPED_TRACE(z);
        PutAvatar(-4, z);
        play.Wait(1s);
        const auto hands = engine::ui::FindOnScreen("MainTaskButton/Hand/Picture");
        ASSERT_EQ(hands.size(), 1u);
        for (int sample = 0; sample < 6; ++sample) {
            play.Wait(0.15s);
            const Box hand = SeenBox(*hands.front());
            for (const Box& bubble : PriceBubbles())
                EXPECT_FALSE(Overlap(bubble, hand)) << Describe(bubble) << " is under the hand " << Describe(hand);
        }
    }
}

TEST_F(SignRoom, NoSignStandsBehindTheMoneyCoinOverABuilding)
{
    constexpr auto GATE = "Constructions_1_damen1";
    SetLevel(play, 8);
    Build(play, {GATE});
    ConsFunctions().IncreaseSingleGoods(*Constructions().ItemModel(GATE), 40'000, 0);
    engine::Object& gate = *Constructions().ObjManager().ConsTransformForConstructionID(GATE);
    // The coin shows at the bubbles' next look at the store, within five seconds.
    play.Wait(6s);
    // From the pier to the gate, the plot's bubble beyond it passes over the coin.
    for (const float z : {2.0f, 5.0f, 8.0f, 11.0f}) {
        SCOPED_TRACE(z);
        PutAvatar(0, z);
        play.Wait(1.5s);
        const auto shown = gate.GetAllInChildren<MoneyParticlePresenter>(engine::Inactive::Skip);
        ASSERT_EQ(shown.size(), 1u) << "money waits at the gate";
        engine::Bounds coin;
        for (const auto* part : shown.front()->Self().GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Skip))
            coin.Include(part->WorldBounds());
        const Box seen = SeenBox(coin);
        for (const auto* sign :
             engine::SceneTree().GetAllInChildren<engine::ui::FloatingSign>(engine::Inactive::Skip)) {
            if (sign->ScreenBox())
                EXPECT_FALSE(Overlap(*sign->ScreenBox(), seen))
                    << sign->Self().Path() << " stands behind the coin at " << Describe(seen);
        }
    }
}

TEST_F(SignRoom, BubblesKeepAReadableSizeWhileTheCameraClosesInOnACheckIn)
{
    StandOnTheGatesCheckIn(play, 8);
    if (HasFatalFailure())
        return;
    // The bar over the keeper's head fills in a second, and the camera comes close in half a second more. A sign is
    // held to half as large again as on the screen where it stands; its top, nearer the camera, may be seen a little
    // larger.
    constexpr float LARGEST = 1.5f * 1.02f;
    for (int sample = 0; sample < 12; ++sample) {
        play.Wait(0.2s);
        for (const auto* sign :
             engine::SceneTree().GetAllInChildren<engine::ui::FloatingSign>(engine::Inactive::Skip)) {
            const engine::ui::Rect& canvas = sign->Self().Require<engine::ui::Rect>();
            if (sign->ScreenBox())
                EXPECT_LE(sign->ScreenBox()->Size().x, LARGEST * canvas.LocalBox().Size().x * engine::ui::CanvasScale())
                    << sign->Self().Path() << " at " << 0.2 * (sample + 1) << " s";
        }
    }
}

TEST_F(SignRoom, PriceBubblesStayWhollyOnTheScreenWhileTheCameraClosesInOnACheckIn)
{
    for (const int level : {8, 10, 15}) {
        SCOPED_TRACE(level);
        StandOnTheGatesCheckIn(play, level);
        if (HasFatalFailure())
            return;
        const engine::Vec2 screen = engine::ScreenSize();
        int seen = 0;
        // Over about a second from the moment he steps on, the camera comes close faster than a sign glides aside.
        for (int sample = 0; sample < 50; ++sample) {
            play.Wait(0.05s);
            for (const Box& bubble : PriceBubbles()) {
                ++seen;
                EXPECT_TRUE(bubble.min.x >= -1 && bubble.min.y >= -1 && bubble.max.x <= screen.x + 1 &&
                            bubble.max.y <= screen.y + 1)
                    << Describe(bubble) << " is cut by the edge at " << 0.05 * (sample + 1) << " s";
            }
        }
        EXPECT_GT(seen, 0);
        hands.Steer({0, -1}, 0.5s);
    }
}

TEST_F(SignRoom, BubblesKeepToTheirPlacesWhileTheCameraFollowsTheKeeper)
{
    SetLevel(play, 8);
    OpenPlots(play, {"Ground_2_0"});
    SetCoins(0);
    PutAvatar(4, 36);
    play.Wait(1s);

    // A jump is a place that changes by more than a third of the sign's width from one frame to the next.
    std::map<const engine::ui::FloatingSign*, engine::Vec2> last;
    std::map<std::string, int> jumps;
    play.onFrame.Add(scope, [&] {
        std::map<const engine::ui::FloatingSign*, engine::Vec2> now;
        for (const auto* sign :
             engine::SceneTree().GetAllInChildren<engine::ui::FloatingSign>(engine::Inactive::Skip)) {
            const auto& box = sign->ScreenBox();
            if (!box)
                continue;
            now[sign] = sign->Offset();
            if (const auto was = last.find(sign);
                was != last.end() && glm::distance(was->second, sign->Offset()) > box->Size().x / 3)
                ++jumps[sign->Self().Path()];
        }
        last = std::move(now);
    });
    for (const engine::Vec2 goal :
         {engine::Vec2(0, 42), engine::Vec2(4, 36), engine::Vec2(-4, 29.5f), engine::Vec2(0, 42)}) {
        jumps.clear();
        hands.WalkTo({goal.x, 0, goal.y});
        play.Wait(1s);
        for (const auto& [sign, count] : jumps)
            EXPECT_LE(count, 1) << sign << " on the way to " << goal.x << ", " << goal.y;
    }
}

/// Where a mark's paint is seen, as it lies on the floor; none while part of it is behind the camera.
std::optional<Box> SeenPaint(const engine::SpriteRenderer& mark)
{
    const engine::Vec2 half = mark.Size() / 2.0f;
    Box seen{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Vec2 corner : {-half, half, engine::Vec2(-half.x, half.y), engine::Vec2(half.x, -half.y)}) {
        const engine::Vec3 pixel =
            engine::Camera::Main()->WorldToScreen(mark.Self().TransformPoint({corner.x, 0, corner.y}));
        if (pixel.z <= 0)
            return std::nullopt;
        seen = {glm::min(seen.min, engine::Vec2(pixel)), glm::max(seen.max, engine::Vec2(pixel))};
    }
    return seen;
}

/// Every mark painted on the ground that shows, where it is seen.
std::vector<std::pair<const engine::SpriteRenderer*, Box>> SeenGroundMarks()
{
    std::vector<std::pair<const engine::SpriteRenderer*, Box>> marks;
    for (const auto* paint : engine::SceneTree().GetAllInChildren<engine::SpriteRenderer>(engine::Inactive::Skip)) {
        if (paint->Self().Layer() != Layers::GroundMark || !paint->IsEnabled() || !paint->GetSprite())
            continue;
        if (const auto seen = SeenPaint(*paint))
            marks.emplace_back(paint, *seen);
    }
    return marks;
}

/// Whether the segment from `a` to `b` passes through the inside of `box`, from one side to another: a line to a mark
/// that lies under a button ends there.
bool Crosses(engine::Vec2 a, engine::Vec2 b, const Box& box)
{
    if (box.Grown(engine::Vec2(2)).Contains(a) || box.Grown(engine::Vec2(2)).Contains(b))
        return false;
    const Box inside = box.Grown(engine::Vec2(-1));
    float from = 0;
    float to = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float way = b[axis] - a[axis];
        if (std::abs(way) < 1e-6f) {
            if (a[axis] <= inside.min[axis] || a[axis] >= inside.max[axis])
                return false;
            continue;
        }
        float enter = (inside.min[axis] - a[axis]) / way;
        float leave = (inside.max[axis] - a[axis]) / way;
        if (enter > leave)
            std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
    }
    return from < to;
}

/// Whether the segments from `a` to `b` and from `c` to `d` cross, other than at their ends.
bool Cross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d)
{
    const auto side = [](engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// Where the top bar and the guide line are drawn.
std::vector<Box> TopBarAndGuide()
{
    std::vector<Box> boxes;
    for (const auto* name : {"Exp", "MainUICanvas/Level", "CoinPanel", "DiamondPanel", "SettingButton", "Tourists"}) {
        for (const engine::Object* widget : engine::ui::FindOnScreen(name))
            boxes.push_back(SeenBox(*widget));
    }
    for (const engine::Object* line : engine::ui::FindOnScreen("GuiderText")) {
        if (line->Require<engine::ui::Text>().PaintedBox() && line->Require<engine::ui::Text>().GetText() != "")
            boxes.push_back(SeenLines(*line));
    }
    return boxes;
}

/// A sign as drawn in a frame: what it shows, and the way from its tail or lower edge to what it stands for.
struct DrawnSign {
    const engine::ui::FloatingSign* sign;
    std::string name;
    Box body;
    engine::Vec2 tip;
    /// The middle of its own mark, for a price bubble.
    std::optional<engine::Vec2> mark;
    /// Its line, while it shows.
    std::optional<std::pair<engine::Vec2, engine::Vec2>> link;
};

/// Every floating sign that is drawn in this frame, bubble and tail or card, but for the counts of a collection,
/// which fly off at once.
std::vector<DrawnSign> DrawnSigns(const std::vector<std::pair<const engine::SpriteRenderer*, Box>>& marks)
{
    const Box screen{{}, engine::ScreenSize()};
    std::vector<DrawnSign> drawn;
    for (const auto* sign : engine::SceneTree().GetAllInChildren<engine::ui::FloatingSign>(engine::Inactive::Skip)) {
        const engine::Object& canvas = sign->Self();
        if (!sign->IsEnabled() || !sign->ScreenBox() || sign->IsCrowdedOut() || canvas.Parent()->Name() == "CountTip")
            continue;
        const engine::Object* face = canvas.Find("Face");
        const engine::Object* shown = nullptr;
        for (const char* part : {"Bubble", "Panel", "Card"}) {
            if (const engine::Object* each = face ? face->Find(part) : nullptr; each && each->IsActive())
                shown = each;
        }
        if (!shown)
            continue;
        if (const auto* group = shown->Get<engine::ui::CanvasGroup>(); group && group->Alpha() < 0.5f)
            continue;
        DrawnSign each{sign, canvas.Parent()->Parent()->Name(), SeenBox(*shown), {}, {}, {}};
        each.tip = {each.body.Center().x, each.body.min.y};
        if (const engine::Object* tail = shown->Find("Tail"); tail && tail->IsActive()) {
            const Box pointer = SeenBox(*tail);
            each.body = {glm::min(each.body.min, pointer.min), glm::max(each.body.max, pointer.max)};
            each.tip = {pointer.Center().x, pointer.min.y};
        }
        if (!Overlap(each.body, screen))
            continue;
        if (const auto* board = canvas.Parent()->Parent()->Get<PriceBoardPresenter>()) {
            each.name = fmt::format("{} {}", board->priceText->GetText(), board->Self().Path());
            if (const auto* own = MarkOf(*board)) {
                const auto found = std::ranges::find(marks, static_cast<const engine::SpriteRenderer*>(own),
                                                     &std::pair<const engine::SpriteRenderer*, Box>::first);
                if (found != marks.end())
                    each.mark = found->second.Center();
            }
        }
        if (const engine::Object* link = canvas.Find("Link"); link && link->IsActive()) {
            const Box line = link->Require<engine::ui::Rect>().LocalBox();
            const auto seen = [&](float y) {
                return engine::Vec2(
                    engine::Camera::Main()->WorldToScreen(link->TransformPoint({line.Center().x, y, 0})));
            };
            each.link = {seen(line.max.y), seen(line.min.y)};
        }
        drawn.push_back(std::move(each));
    }
    return drawn;
}

/// What a walk showed of the signs, by sign.
struct Watched {
    /// Frames in which it was drawn over a mark painted on the ground, its own or another's, and the first of them.
    std::map<std::string, int> covering;
    std::map<std::string, std::string> firstCover;
    /// Frames in which it, or its line, lay over the top bar or the guide line, and the first.
    std::map<std::string, int> overHud;
    std::map<std::string, std::string> firstOverHud;
    /// Frames in which the ways from two price bubbles to their marks crossed, and the first.
    std::map<std::string, int> crossed;
    std::map<std::string, std::string> firstCrossed;
    /// Frames in which its place changed by more than a third of its width.
    std::map<std::string, int> jumps;
    /// Frames in which its line, drawn while it stands far from its mark, did not end on that mark, and the first.
    std::map<std::string, int> linkedElsewhere;
    std::map<std::string, std::string> firstElsewhere;
    /// Frames in which it stood far from its mark, drawn with a line to it.
    int linkedFrames = 0;
    /// Frames in which a building's or a nest's card showed.
    int cardFrames = 0;
    /// Jumps back to about where it stood before its last jump, within a second of that, while its own mark lies wholly
    /// on the screen.
    std::map<std::string, int> flips;
    /// Times that a price bubble went from one side of its mark to the other.
    std::map<std::string, int> swaps;

    void Note(std::map<std::string, int>& count, std::map<std::string, std::string>& first, const std::string& name,
              const std::function<std::string()>& what)
    {
        if (!count[name]++)
            first[name] = what();
    }

    /// Fails for whatever the walk showed that a player should not see. Where nothing but the camera moved, for a price
    /// bubble that went from one side of its mark to the other, rather than for one that went to and fro.
    void Expect(bool onlyTheCameraMoved = false) const
    {
        for (const auto& [sign, frames] : covering)
            ADD_FAILURE() << sign << " lay over a mark in " << frames << " frames, first " << firstCover.at(sign);
        for (const auto& [sign, frames] : overHud)
            ADD_FAILURE() << sign << " lay over the top bar or the guide line in " << frames << " frames, first "
                          << firstOverHud.at(sign);
        for (const auto& [pair, frames] : crossed)
            ADD_FAILURE() << pair << " crossed in " << frames << " frames, first " << firstCrossed.at(pair);
        for (const auto& [sign, frames] : linkedElsewhere)
            ADD_FAILURE() << sign << "'s line ended elsewhere in " << frames << " frames, first "
                          << firstElsewhere.at(sign);
        for (const auto& [sign, count] : onlyTheCameraMoved ? std::map<std::string, int>{} : flips)
            ADD_FAILURE() << sign << " went to and fro " << count << " times, of " << jumps.at(sign) << " jumps";
        for (const auto& [sign, count] : onlyTheCameraMoved ? swaps : std::map<std::string, int>{})
            ADD_FAILURE() << sign << " went from one side of its mark to the other " << count << " times";
    }
};

/// Watches every sign on the screen in every frame, as drawn, while the scope lasts.
void WatchSigns(playtest::Playthrough& play, engine::Scope& scope, Watched& watched)
{
    struct Seen {
        engine::Vec2 place;
        int jumpFrame = -100;
        engine::Vec2 beforeJump{};
        /// Of its mark: -1 left, 1 right, 0 over or under it.
        int side = 0;
    };
    auto seen = std::make_shared<std::map<const engine::ui::FloatingSign*, Seen>>();
    auto frame = std::make_shared<int>(0);
    play.onFrame.Add(scope, [&watched, seen, frame] {
        const auto second = static_cast<int>(std::lround(1s / playtest::Playthrough::FRAME));
        ++*frame;
        const Box screen{{}, engine::ScreenSize()};
        const auto marks = SeenGroundMarks();
        const auto signs = DrawnSigns(marks);
        const auto top = TopBarAndGuide();
        for (const DrawnSign& sign : signs) {
            for (const auto& [paint, mark] : marks) {
                if (Overlap(sign.body, mark))
                    watched.Note(watched.covering, watched.firstCover, sign.name, [&] {
                        return fmt::format("{} over {} {} in frame {}", Describe(sign.body), paint->Self().Path(),
                                           Describe(mark), *frame);
                    });
            }
            for (const Box& kept : top) {
                if (Overlap(sign.body, kept) || (sign.link && Crosses(sign.link->first, sign.link->second, kept)))
                    watched.Note(watched.overHud, watched.firstOverHud, sign.name, [&] {
                        return fmt::format("{} (placed {}) with its line {} over {} in frame {}", Describe(sign.body),
                                           Describe(*sign.sign->ScreenBox()),
                                           sign.link ? fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                                                                   sign.link->first.x, sign.link->first.y,
                                                                   sign.link->second.x, sign.link->second.y)
                                                     : "",
                                           Describe(kept), *frame);
                    });
            }
            if (sign.sign->Self().Find("Face")->Get<RevenueBillBord>())
                ++watched.cardFrames;
            if (sign.link && sign.mark) {
                ++watched.linkedFrames;
                const auto own =
                    std::ranges::find_if(marks, [&](const auto& each) { return each.second.Center() == *sign.mark; });
                if (own == marks.end() || !own->second.Grown(engine::Vec2(2)).Contains(sign.link->second))
                    watched.Note(watched.linkedElsewhere, watched.firstElsewhere, sign.name, [&] {
                        return fmt::format("at ({:.0f}, {:.0f}) off its mark in frame {}", sign.link->second.x,
                                           sign.link->second.y, *frame);
                    });
            }
        }
        for (std::size_t i = 0; i < signs.size(); ++i) {
            for (std::size_t j = i + 1; j < signs.size(); ++j) {
                const DrawnSign& a = signs[i];
                const DrawnSign& b = signs[j];
                if (a.mark && b.mark && Cross(a.tip, *a.mark, b.tip, *b.mark))
                    watched.Note(watched.crossed, watched.firstCrossed, a.name + " and " + b.name, [&] {
                        return fmt::format("{} and {} in frame {}", Describe(a.body), Describe(b.body), *frame);
                    });
            }
        }

        std::map<const engine::ui::FloatingSign*, Seen> now;
        for (const DrawnSign& each : signs) {
            if (!each.mark)
                continue;
            const float third = each.body.Size().x / 3;
            const float across = each.body.Center().x - each.mark->x;
            Seen& at = now[each.sign] = {each.sign->Offset()};
            at.side = across < -third ? -1 : across > third ? 1 : 0;
            const auto was = seen->find(each.sign);
            if (was == seen->end())
                continue;
            at.jumpFrame = was->second.jumpFrame;
            at.beforeJump = was->second.beforeJump;
            const int lastSide = was->second.side;
            if (at.side == 0)
                at.side = lastSide;
            if (lastSide != 0 && at.side == -lastSide)
                ++watched.swaps[each.name];
            if (glm::distance(was->second.place, at.place) <= each.sign->ScreenBox()->Size().x / 3)
                continue;
            ++watched.jumps[each.name];
            const bool isMarkSeen =
                each.mark->x >= 0 && each.mark->y >= 0 && each.mark->x <= screen.max.x && each.mark->y <= screen.max.y;
            if (isMarkSeen && *frame - at.jumpFrame <= second && glm::distance(at.beforeJump, at.place) <= third)
                ++watched.flips[each.name];
            at.jumpFrame = *frame;
            at.beforeJump = was->second.place;
        }
        *seen = std::move(now);
    });
}

/// So that a walk opens nothing and pays nothing.
void SwitchOffZones()
{
    for (auto* collider : engine::SceneTree().GetAllInChildren<engine::Collider>(engine::Inactive::Include)) {
        if (collider->IsTrigger())
            collider->SetEnabled(false);
    }
}

/// Walks toward each goal in turn, in drags of about half a second with a look between, as a player does.
void ShortDragsThrough(playtest::Playthrough& play, playtest::Hands& hands, const std::vector<engine::Vec2>& goals)
{
    constexpr int MOST_DRAGS = 40;
    for (const engine::Vec2 goal : goals) {
        const engine::Vec3 to{goal.x, 0, goal.y};
        for (int drag = 0; drag < MOST_DRAGS && KRGame::LevelDistance(Hands::AvatarPosition(), to) > 1; ++drag) {
            const auto start = play.Played();
            hands.TryWalkTo(to, 1, [&] { return play.Played() - start > 0.45s; });
            play.Wait(0.3s);
        }
    }
}

/// A park at a level, with the plots open that it opens, or only those given, and no coins to pay with.
void ParkAt(playtest::Playthrough& play, int level, std::optional<std::vector<std::string>> only = std::nullopt)
{
    SetLevel(play, level);
    std::vector<std::string> plots;
    for (const auto& [id, plot] : KRGame::Hub().groundManager().GroundItemModels()) {
        if (plot.UnlockLevel <= level)
            plots.push_back(id);
    }
    OpenPlots(play, only.value_or(plots));
    SetCoins(0);
}

/// Where the keeper stands in such a park, with the plots open that it names or else every one that its level opens.
struct QuietSpot {
    const char* what;
    int level;
    std::optional<std::vector<std::string>> plots;
    engine::Vec2 at;
};

/// The keeper stands at the spot, where nothing he walks onto opens or pays, and the signs have settled.
void StandInAQuietPark(playtest::Playthrough& play, const QuietSpot& spot, engine::Seconds settling)
{
    ParkAt(play, spot.level, spot.plots);
    SwitchOffZones();
    PutAvatar(spot.at.x, spot.at.y);
    play.Wait(settling);
}

TEST_F(SignRoom, OnAWalkPastCloseMarksNoSignCoversAMarkOrTheHudOrGoesToAndFro)
{
    struct Walk {
        QuietSpot start;
        std::vector<engine::Vec2> goals;
    };
    // At level 5 the upgrade's mark lies just below the mark of the plot beyond and beside the next plot's, with a
    // pen's coin ring and a dig ring near; at levels 12 to 14, with every plot open that they open, the marks of the
    // constructions to buy, of the upgrades and of the eggs lie close together in the middle of the park, and the
    // prices to the north rise to the guide line and the counters as the keeper walks south.
    for (const Walk& walk :
         {Walk{{"level 5", 5, std::vector<std::string>{"Ground_2_0"}, {4, 35.5f}},
               {{0, 42}, {4, 36}, {-4, 29.5f}, {0, 42}, {6, 40}, {8, 30}, {0, 25}, {4, 36}}},
          Walk{{"level 12", 12, {}, {0, 45}}, {{0, 62}, {17, 60}, {30, 45}, {17, 45}, {0, 30}, {-10, 50}, {0, 62}}},
          Walk{{"level 14", 14, {}, {0, 45}},
               {{0, 62}, {17, 60}, {30, 45}, {17, 45}, {-10, 50}, {-20, 62}, {0, 62}, {0, 80}, {-14, 85}, {4, 95}}}}) {
        SCOPED_TRACE(walk.start.what);
        StandInAQuietPark(play, walk.start, 1s);

        engine::Scope watching;
        Watched watched;
        WatchSigns(play, watching, watched);
        ShortDragsThrough(play, hands, walk.goals);
        watched.Expect();
        EXPECT_GT(watched.linkedFrames, 0) << "some bubble stood far from its mark, with a line to it";
    }
}

TEST_F(SignRoom, WhileTheCameraDrawsBackAndClosesInNoBubbleGoesToTheOtherSideOfItsMark)
{
    // Where price marks lie close together, as on the walks past them. The camera draws back as the keeper mounts, the
    // more for a larger mount, and closes in again as he gets off.
    for (const QuietSpot& spot : {QuietSpot{"level 5", 5, std::vector<std::string>{"Ground_2_0"}, {4, 35.5f}},
                                  QuietSpot{"level 5 north", 5, std::vector<std::string>{"Ground_2_0"}, {0, 42}},
                                  QuietSpot{"level 13", 13, {}, {17, 45}}, QuietSpot{"level 14", 14, {}, {0, 62}}}) {
        SCOPED_TRACE(spot.what);
        StandInAQuietPark(play, spot, 1.5s);

        engine::Scope watching;
        Watched watched;
        WatchSigns(play, watching, watched);
        auto& camera = KRGame::Hub().CameraManager();
        for (const float field : {56.0f, 50.0f, 53.0f, 56.0f, 50.0f}) {
            camera.DOMainCameraFieldOfView(field, 0.6s);
            play.Wait(1.2s);
        }
        watched.Expect(true);
        EXPECT_FALSE(watched.jumps.empty() && watched.covering.empty() && PriceBubbles().empty())
            << "bubbles were in view";
    }
}

/// Where each part of every building that stands is drawn, with the building: the screen box of the part's outline,
/// for each part wholly in front of the camera.
std::vector<std::pair<const engine::Object*, Box>> DrawnBuildings()
{
    using Function = ConstructionItemModel::FunctionType;
    std::vector<std::pair<const engine::Object*, Box>> parts;
    for (auto* building : engine::SceneTree().GetAllInChildren<ZOKA::KRGame::PlayRoom::ConstructionItemPresenter>(
             engine::Inactive::Skip)) {
        const ConstructionItemModel* model = Constructions().ItemModel(building->ConstructionID());
        engine::Object* body = building->ConstructionContainer();
        if (!model || model->Function() == Function::Decoration || !body || !body->IsActive() ||
            Constructions().GetSingleConstructionIDStatus(building->ConstructionID()) !=
                ConstructionStatus::UnlockedAndDisplaying)
            continue;
        for (auto* mesh : body->GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Skip)) {
            if (!mesh->IsEnabled())
                continue;
            for (const auto& outline : mesh->PartOutlines()) {
                Box seen{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
                bool isInFront = !outline.empty();
                for (const engine::Vec3 corner : outline) {
                    const engine::Vec3 pixel = engine::Camera::Main()->WorldToScreen(corner);
                    isInFront = isInFront && pixel.z > 0;
                    seen = {glm::min(seen.min, engine::Vec2(pixel)), glm::max(seen.max, engine::Vec2(pixel))};
                }
                if (isInFront)
                    parts.emplace_back(&building->Self(), seen);
            }
        }
    }
    return parts;
}

TEST_F(SignRoom, NoSignCoversABuildingButItsOwn)
{
    // At level 13, with the plots open that it opens and the buildings of the levels before: the prices of the plots
    // beyond the management centre and of the sites around it, the dig rings' signs and the cards of the buildings lie
    // among the ice cream stand, the management centre and the saddlery.
    std::vector<std::string> built;
    for (const auto& [id, model] : Constructions().ConstructionItemModels()) {
        if (model.Catalogue().UnlockLevel <= 12)
            built.push_back(id);
    }
    ParkAt(play, 13);
    Build(play, built);
    SetCoins(0);
    SwitchOffZones();
    int signs = 0;
    int buildings = 0;
    for (const engine::Vec2 at : {engine::Vec2(8, 52), {4, 60}, {14, 50}, {10, 64}, {0, 60}, {20, 66}}) {
        SCOPED_TRACE(fmt::format("at {}, {}", at.x, at.y));
        PutAvatar(at.x, at.y);
        play.Wait(1.5s);
        const auto parts = DrawnBuildings();
        const auto drawn = DrawnSigns(SeenGroundMarks());
        signs += static_cast<int>(drawn.size());
        buildings += static_cast<int>(parts.size());
        for (const DrawnSign& sign : drawn) {
            for (const auto& [building, part] : parts) {
                EXPECT_TRUE(sign.sign->Self().IsChildOf(*building) || !Overlap(sign.body, part))
                    << sign.name << " " << Describe(sign.body) << " over " << building->Name() << " " << Describe(part);
            }
        }
    }
    EXPECT_GT(signs, 0) << "signs were drawn";
    EXPECT_GT(buildings, 0) << "buildings were in view";
}

TEST_F(SignRoom, ABuildingsOrANestsCardKeepsOffItsCoinRingAsTheKeeperWalksUpToIt)
{
    constexpr auto SHOP = "Constructions_3_dian1";
    constexpr auto NEST = "nest_1";
    FullPark(play);
    const auto nests = engine::SceneTree().GetAllInChildren<NestPresenter>(engine::Inactive::Skip);
    const auto nest = std::ranges::find(nests, NEST, &NestPresenter::nestID);
    ASSERT_NE(nest, nests.end());
    const engine::Object& shop = *Constructions().ObjManager().ConsTransformForConstructionID(SHOP);

    struct Goal {
        const char* what;
        engine::Vec3 ring;
    };
    for (const Goal& goal : {Goal{"the stand", shop.At("ConsFuncTriggerContainer/InteractionTrigger").Position()},
                             Goal{"the nest", (*nest)->Self().At("NestTrigger").Position()}}) {
        // From below and from the side of the path, where the card over it shows as he comes near.
        for (const engine::Vec2 from : {engine::Vec2(0, -7), engine::Vec2(-6, -2)}) {
            SCOPED_TRACE(fmt::format("{} from {}, {}", goal.what, from.x, from.y));
            PutAvatar(goal.ring.x + from.x, goal.ring.z + from.y);
            ConsFunctions().IncreaseSingleGoods(*Constructions().ItemModel(SHOP), 820, 0);
            KRGame::Hub().NestManager().IncreaseGoodsForNestID(NEST, 1039, 0);
            play.Wait(1s);
            engine::Scope watching;
            Watched watched;
            WatchSigns(play, watching, watched);
            for (int drag = 0; drag < 12 && KRGame::LevelDistance(Hands::AvatarPosition(), goal.ring) > 2.5f; ++drag) {
                const auto start = play.Played();
                hands.TryWalkTo(goal.ring, 2.5f, [&] { return play.Played() - start > 0.25s; });
                play.Wait(0.3s);
            }
            for (const auto& [sign, frames] : watched.covering)
                ADD_FAILURE() << sign << " lay over a mark in " << frames << " frames, first "
                              << watched.firstCover.at(sign);
            EXPECT_GT(watched.cardFrames, 0) << "its card showed";
        }
    }
}

} // namespace
