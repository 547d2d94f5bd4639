#include "core/Tags.h"
#include "core/hub/GameCenter.h"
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
    ASSERT_TRUE(taskSign.ScreenBox()) << "the task board's sign is in view";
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

/// What a walk showed of each price bubble, by its price and board.
struct Watched {
    /// Frames in which it was drawn over a mark, its own or another's, and the first of them.
    std::map<std::string, int> covering;
    std::map<std::string, std::string> firstCover;
    /// Frames in which its place changed by more than a third of its width.
    std::map<std::string, int> jumps;
    /// Frames in which its line, drawn while it stands far from its mark, did not end on that mark, and the first.
    std::map<std::string, int> linkedElsewhere;
    std::map<std::string, std::string> firstElsewhere;
    /// Frames in which it stood far from its mark, drawn with a line to it.
    int linkedFrames = 0;
    /// Jumps back to about where it stood before its last jump, within a second of that, while its own mark lies wholly
    /// on the screen.
    std::map<std::string, int> flips;
};

/// Watches every price bubble on the screen in every frame, as drawn, while the scope lasts.
void WatchPriceBubbles(playtest::Playthrough& play, engine::Scope& scope, Watched& watched)
{
    struct Seen {
        engine::Vec2 place;
        int jumpFrame = -100;
        engine::Vec2 beforeJump{};
    };
    auto seen = std::make_shared<std::map<const PriceBoardPresenter*, Seen>>();
    auto frame = std::make_shared<int>(0);
    play.onFrame.Add(scope, [&watched, seen, frame] {
        const auto second = static_cast<int>(std::lround(1s / playtest::Playthrough::FRAME));
        ++*frame;
        const Box screen{{}, engine::ScreenSize()};
        const auto boards = engine::SceneTree().GetAllInChildren<PriceBoardPresenter>(engine::Inactive::Skip);
        std::vector<std::pair<const PriceBoardPresenter*, Box>> marks;
        for (const auto* board : boards) {
            if (const auto* mark = MarkOf(*board)) {
                if (const auto paint = SeenPaint(*mark))
                    marks.emplace_back(board, *paint);
            }
        }
        std::map<const PriceBoardPresenter*, Seen> now;
        for (const auto* board : boards) {
            const engine::Object& canvas = board->Self().At("Sign/Canvas");
            const auto& sign = canvas.Require<engine::ui::FloatingSign>();
            const Box body = SeenBox(canvas.At("Face/Bubble"));
            const Box tail = SeenBox(canvas.At("Face/Bubble/Tail"));
            const Box bubble{glm::min(body.min, tail.min), glm::max(body.max, tail.max)};
            if (!sign.ScreenBox() || sign.IsCrowdedOut() || !Overlap(bubble, screen))
                continue;
            const std::string name = fmt::format("{} {}", board->priceText->GetText(), board->Self().Path());
            for (const auto& [other, mark] : marks) {
                if (Overlap(bubble, mark) && !watched.covering[name]++)
                    watched.firstCover[name] = fmt::format("{} over the mark of {} {} in frame {}", Describe(bubble),
                                                           other->priceText->GetText(), Describe(mark), *frame);
            }
            const auto own = std::ranges::find(marks, board, &std::pair<const PriceBoardPresenter*, Box>::first);
            if (const engine::Object& link = canvas.At("Link"); link.IsActive() && own != marks.end()) {
                ++watched.linkedFrames;
                const engine::ui::Box line = link.Require<engine::ui::Rect>().LocalBox();
                const engine::Vec2 end(
                    engine::Camera::Main()->WorldToScreen(link.TransformPoint({line.Center().x, line.min.y, 0})));
                if (!own->second.Grown(engine::Vec2(2)).Contains(end) && !watched.linkedElsewhere[name]++)
                    watched.firstElsewhere[name] = fmt::format("at ({:.0f}, {:.0f}) off its mark {} in frame {}", end.x,
                                                               end.y, Describe(own->second), *frame);
            }
            Seen& each = now[board] = {sign.Offset()};
            const auto was = seen->find(board);
            if (was == seen->end())
                continue;
            each.jumpFrame = was->second.jumpFrame;
            each.beforeJump = was->second.beforeJump;
            const float near = sign.ScreenBox()->Size().x / 3;
            if (glm::distance(was->second.place, each.place) <= near)
                continue;
            ++watched.jumps[name];
            const bool isMarkSeen = own != marks.end() && own->second.min.x >= 0 && own->second.min.y >= 0 &&
                                    own->second.max.x <= screen.max.x && own->second.max.y <= screen.max.y;
            if (isMarkSeen && *frame - each.jumpFrame <= second && glm::distance(each.beforeJump, each.place) <= near)
                ++watched.flips[name];
            each.jumpFrame = *frame;
            each.beforeJump = was->second.place;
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

TEST_F(SignRoom, OnAWalkPastCloseMarksNoPriceBubbleCoversAMarkOrGoesToAndFro)
{
    struct Walk {
        const char* what;
        int level;
        engine::Vec2 start;
        std::vector<engine::Vec2> goals;
    };
    // At level 5 the upgrade's mark lies just below the mark of the plot beyond and beside the next plot's; at level
    // 14, with every plot open that it opens, the marks of the constructions to buy and of the upgrades lie close
    // together in the middle of the park.
    for (const Walk& walk :
         {Walk{"level 5", 5, {4, 35.5f}, {{0, 42}, {4, 36}, {-4, 29.5f}, {0, 42}, {6, 40}, {8, 30}, {0, 25}, {4, 36}}},
          Walk{"level 14",
               14,
               {0, 45},
               {{0, 62}, {17, 60}, {30, 45}, {17, 45}, {-10, 50}, {-20, 62}, {0, 62}, {0, 80}, {-14, 85}, {4, 95}}}}) {
        SCOPED_TRACE(walk.what);
        SetLevel(play, walk.level);
        std::vector<std::string> plots;
        for (const auto& [id, plot] : KRGame::Hub().groundManager().GroundItemModels()) {
            if (plot.UnlockLevel <= walk.level)
                plots.push_back(id);
        }
        OpenPlots(play, walk.level == 5 ? std::vector<std::string>{"Ground_2_0"} : plots);
        SetCoins(0);
        SwitchOffZones();
        PutAvatar(walk.start.x, walk.start.y);
        play.Wait(1s);

        engine::Scope watching;
        Watched watched;
        WatchPriceBubbles(play, watching, watched);
        ShortDragsThrough(play, hands, walk.goals);
        for (const auto& [bubble, frames] : watched.covering)
            ADD_FAILURE() << bubble << " lay over a mark in " << frames << " frames, first "
                          << watched.firstCover[bubble];
        for (const auto& [bubble, frames] : watched.linkedElsewhere)
            ADD_FAILURE() << bubble << "'s line ended elsewhere in " << frames << " frames, first "
                          << watched.firstElsewhere[bubble];
        EXPECT_GT(watched.linkedFrames, 0) << "some bubble stood far from its mark, with a line to it";
        for (const auto& [bubble, count] : watched.flips)
            ADD_FAILURE() << bubble << " went to and fro " << count << " times, of " << watched.jumps[bubble]
                          << " jumps";
    }
}

} // namespace
