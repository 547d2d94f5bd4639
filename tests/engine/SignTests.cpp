#include "engine/devices/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(FindRoom, MovesABoxTheShortestWayThatIsFreeAndAllowed)
{
    const Box wanted{{0, 0}, {10, 10}};
    const Box everywhere{{-100, -100}, {100, 100}};
    struct Case {
        const char* what;
        std::vector<Box> taken;
        Box within;
        Leeway leeway;
        Box expected;
    };
    const std::vector<Case> cases{
        {"free", {{{20, 0}, {30, 10}}}, everywhere, {}, wanted},
        {"touching is free", {{{10, 0}, {20, 10}}}, everywhere, {}, wanted},
        {"a little to the left", {{{8, -5}, {30, 15}}}, everywhere, {}, {{-2, 0}, {8, 10}}},
        {"up rather than down", {{{-5, -20}, {15, 5}}, {{-5, 5.5f}, {15, 6}}}, everywhere, {}, {{0, 6}, {10, 16}}},
        {"down when up is far", {{{-50, 3}, {50, 30}}}, everywhere, {}, {{0, -7}, {10, 3}}},
        {"up when down costs more", {{{-50, 3}, {50, 30}}}, everywhere, {.downwardCost = 5}, {{0, 30}, {10, 40}}},
        {"around a second box", {{{5, 0}, {30, 10}}, {{-20, 0}, {-4, 10}}}, everywhere, {}, {{0, 10}, {10, 20}}},
        {"only up and down", {{{8, -5}, {30, 3}}}, everywhere, {.sideways = false}, {{0, 3}, {10, 13}}},
        {"only sideways", {{{-5, 8}, {3, 30}}}, everywhere, {.upAndDown = false}, {{3, 0}, {13, 10}}},
        {"kept within", {{{-5, 0}, {5, 10}}}, {{-100, 0}, {100, 10}}, {}, {{5, 0}, {15, 10}}},
        {"no room in reach", {{{-50, -50}, {50, 50}}}, everywhere, {.reach = 30}, wanted},
        {"not pulled in", {}, {{5, 5}, {100, 100}}, {}, wanted},
        {"pulled in", {}, {{5, 5}, {100, 100}}, {.mayStickOut = false}, {{5, 5}, {15, 15}}},
        {"pulled in past a box",
         {{{4, 4}, {16, 16}}},
         {{5, 5}, {100, 100}},
         {.mayStickOut = false},
         {{5, 16}, {15, 26}}},
        // Where it was moved to before: kept while nearly as good, and left for the way home when that is free.
        {"held on a side as good", {{{4, -50}, {6, 50}}}, everywhere, {.held = Vec2(6, 0)}, {{6, 0}, {16, 10}}},
        {"held, on from there", {{{3, -50}, {5, 50}}}, everywhere, {.held = Vec2(-6, 0)}, {{-7, 0}, {3, 10}}},
        {"held, far worse", {{{1, -50}, {3, 50}}}, everywhere, {.held = Vec2(-2, 0)}, {{3, 0}, {13, 10}}},
        {"held, home is free", {}, everywhere, {.held = Vec2(5, 0)}, wanted},
        {"held, within the slack", {}, everywhere, {.held = Vec2(5, 0), .slack = 6}, {{5, 0}, {15, 10}}},
        {"held out of reach", {{{4, -50}, {6, 50}}}, everywhere, {.reach = 6, .held = Vec2(8, 0)}, {{-6, 0}, {4, 10}}},
    };
    for (const Case& each : cases) {
        const Box room = FindRoom(wanted, each.taken, each.within, each.leeway);
        EXPECT_EQ(room, each.expected) << each.what << ": " << room.min.x << ", " << room.min.y;
    }
}

TEST(FindRoom, ASearchThatRemembersTheLastRunAnswersAsOneThatLooksAgain)
{
    // A row of boxes that the box can only go along, to its nearer end, which a large budget reaches and a small one
    // does not.
    const Box wanted{{0, 0}, {10, 10}};
    const Box within{{-200, -200}, {200, 200}};
    std::vector<Box> row;
    for (int i = -6; i < 6; ++i)
        row.push_back({{i * 12.0f - 2, -3}, {i * 12.0f + 12, 13}});
    std::vector<Box> longer = row;
    longer.back().max.x += 0.5f;
    struct Run {
        const char* what;
        const std::vector<Box>& taken;
        int places;
        std::optional<float> left;
    };
    const std::vector<Run> runs{
        {"first", row, 400, 72},
        {"asked again", row, 400, 72},
        {"with the row a little longer", longer, 400, 72.5f},
        {"asked again", longer, 400, 72.5f},
        {"with a small budget", longer, 3, std::nullopt},
        {"asked again", longer, 3, std::nullopt},
        {"as at first", row, 400, 72},
        {"with a place less", row, 399, 72},
    };
    SearchMemo memo;
    for (const Run& run : runs) {
        memo.NextRun();
        SearchBudget remembering{run.places, &memo};
        SearchBudget looking{run.places};
        const auto found = FindFreeRoom(wanted, run.taken, within, {.upAndDown = false, .budget = &remembering});
        const auto looked = FindFreeRoom(wanted, run.taken, within, {.upAndDown = false, .budget = &looking});
        EXPECT_EQ(found, looked) << run.what;
        EXPECT_EQ(found ? std::optional(found->min.x) : std::nullopt, run.left) << run.what;
        EXPECT_EQ(remembering.places, looking.places) << run.what;
    }
}

struct FixedDisplay : Display {
    Vec2 Size() const override { return REFERENCE_SIZE; }
};

class FloatingSignTest : public EngineTest {
protected:
    FloatingSignTest()
    {
        devices.display = &display;
        StartEngine();
        NewObject("Eye").SetTag(MAIN_CAMERA_TAG).Add<Camera>();
    }

    /// A world canvas of 200 x 100 units, 20 ahead of the camera, with a picture that fills it.
    FloatingSign& AddSign(std::string_view name, Vec3 position)
    {
        Object& canvas = NewObject(name).SetPosition(position).SetLocalScale(0.02f);
        RectOf(canvas).SetSize({200, 100});
        canvas.Add<Canvas>(CanvasMode::World);
        AddRect(canvas, "Picture").Stretch().Self().Add<Image>();
        return canvas.Add<FloatingSign>();
    }

    /// Pans the camera slowly along x, swaying to and fro as one that follows a walker does, and counts the frames in
    /// which a sign's place jumps by more than a third of its width, or in which it blinks out, which is as bad to see.
    /// Fails when a sign's place is not free, or, with `inOrder`, when the signs are not all shown, each wholly to the
    /// right of the one before.
    int JumpsWhilePanning(const std::vector<const FloatingSign*>& signs, float from, float to, Seconds pan,
                          bool inOrder = false)
    {
        Object& eye = Camera::Main()->Self();
        std::vector<Vec2> last(signs.size());
        std::vector<bool> wasShown(signs.size(), false);
        int jumps = 0;
        for (Seconds time{}; time < pan; time += FRAME) {
            const float sway = 0.3f * static_cast<float>(std::sin(10 * time.count()));
            eye.SetPosition({from + (to - from) * static_cast<float>(time / pan) + sway, 0, 0});
            RunFrames();
            std::vector<Box> taken = KeptOut();
            for (std::size_t i = 0; i < signs.size(); ++i) {
                const auto& box = signs[i]->ScreenBox();
                if (box && std::ranges::any_of(taken, [&](const Box& other) { return Overlap(*box, other); }))
                    ADD_FAILURE() << signs[i]->Self().Name() << " is covered at " << time.count() << " s";
                if (box)
                    taken.push_back(*box);
                const bool hasJumped =
                    box && wasShown[i] && glm::distance(signs[i]->Offset(), last[i]) > box->Size().x / 3;
                jumps += hasJumped || (!box && wasShown[i]) ? 1 : 0;
                wasShown[i] = box.has_value();
                last[i] = signs[i]->Offset();
                const auto& before = i > 0 ? signs[i - 1]->ScreenBox() : std::nullopt;
                if (inOrder && i > 0 && !(box && before && before->max.x <= box->min.x))
                    ADD_FAILURE() << signs[i]->Self().Name() << " is not beside " << signs[i - 1]->Self().Name()
                                  << " on its right at " << time.count() << " s";
            }
        }
        return jumps;
    }

    FixedDisplay display;
};

TEST_F(FloatingSignTest, SignsMakeRoomForOneAnotherAndForKeepOutsAndComeBackWhenTheyGo)
{
    const FloatingSign& middle = AddSign("Middle", {0, 0, 20});
    const FloatingSign& aside = AddSign("Aside", {0.5f, 0, 20});
    const FloatingSign& away = AddSign("Away", {100, 0, 20});
    RunFrames();
    ASSERT_TRUE(middle.ScreenBox() && aside.ScreenBox());
    EXPECT_FALSE(away.ScreenBox());
    EXPECT_FALSE(Overlap(*middle.ScreenBox(), *aside.ScreenBox()));
    // The one in the middle of the view keeps its place.
    EXPECT_EQ(middle.Self().Position(), Vec3(0, 0, 20));

    Object& screen = NewObject("Screen");
    screen.Add<Canvas>();
    Object& button = AddRect(screen, "Button").SetSize({400, 400}).Self();
    button.Add<KeepOut>();
    RunFor(1s);
    const Box kept = *button.Require<KeepOut>().ScreenBox();
    for (const FloatingSign* sign : {&middle, &aside}) {
        EXPECT_FALSE(Overlap(*sign->ScreenBox(), kept)) << sign->Self().Name();
        EXPECT_GT(glm::distance(sign->Self().Position(), Vec3(0, 0, 20)), 1) << sign->Self().Name();
    }

    button.SetActive(false);
    RunFor(1s);
    EXPECT_THAT(middle.Self().Position(), IsNear(Vec3(0, 0, 20)));
}

TEST_F(FloatingSignTest, AMovedSignKeepsToItsPlaceWhileTheCameraSways)
{
    // Past a pillar on the screen: the sign goes aside one way, and then, once, the other, and goes home once the
    // pillar has passed. The pan ends at 4: from 5 on, the sign's place reaches past the screen's left edge, so that it
    // stands pulled in rather than home.
    FloatingSign& sign = AddSign("Sign", {0, 0, 20});
    Object& screen = NewObject("Screen");
    screen.Add<Canvas>();
    AddRect(screen, "Pillar").SetSize({120, 4000}).Self().Add<KeepOut>();
    RunFrames();
    const float pushed = sign.Offset().x;
    EXPECT_GT(std::abs(pushed), 100) << "the pillar should push the sign aside";
    EXPECT_LE(JumpsWhilePanning({&sign}, -4, 4, 8s), 1);
    EXPECT_EQ(sign.Offset(), Vec2(0)) << "past the pillar";
    Camera::Main()->Self().SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_GT(sign.Offset().x, 0) << "pulled in from the edge";

    // Two signs over each other, of which now one and now the other is nearer the middle of the view: the one that made
    // room keeps it.
    screen.SetActive(false);
    sign.Self().SetActive(false);
    const FloatingSign& left = AddSign("Left", {0, 0, 20});
    const FloatingSign& right = AddSign("Right", {1.5f, 0, 20});
    Camera::Main()->Self().SetPosition({0, 0, 0});
    RunFrames();
    ASSERT_TRUE(left.ScreenBox() && right.ScreenBox());
    EXPECT_EQ(left.Offset(), Vec2(0));
    EXPECT_NE(right.Offset(), Vec2(0));
    EXPECT_EQ(JumpsWhilePanning({&left, &right}, 0, 2.5f, 4s), 0);
    EXPECT_EQ(left.Offset(), Vec2(0));
    EXPECT_FALSE(Overlap(*left.ScreenBox(), *right.ScreenBox()));
}

TEST_F(FloatingSignTest, NeighboursStandSideBySideInTheOrderOfWhereTheyStand)
{
    // Two marks a little apart, whose signs would overlap: the right one's goes beside the other on its right rather
    // than over it, as it does first near the right edge of the screen, where the left one makes way for it.
    const FloatingSign& left = AddSign("Left", {0, 0, 20});
    const FloatingSign& right = AddSign("Right", {1.5f, 0, 20});
    Camera::Main()->Self().SetPosition({-2, 0, 0});
    RunFrames();
    ASSERT_TRUE(left.ScreenBox() && right.ScreenBox());
    EXPECT_LE(left.ScreenBox()->max.x, right.ScreenBox()->min.x);
    EXPECT_LE(right.ScreenBox()->max.x, ScreenSize().x);
    EXPECT_EQ(JumpsWhilePanning({&left, &right}, -2, 3, 6s, true), 0);

    // A mark just behind, whose sign stands nearly above the other: the front one would stand over the way down to
    // the mark behind, as if it were that one's, so it steps aside, although it is nearer the middle of the view; the
    // one behind stays where it belongs.
    right.Self().SetActive(false);
    Camera::Main()->Self().SetPosition({0, 0, 0});
    const FloatingSign& back = AddSign("Back", {0.3f, 1.9f, 20});
    RunFor(1s);
    ASSERT_TRUE(back.ScreenBox() && left.ScreenBox());
    EXPECT_EQ(back.Offset(), Vec2(0));
    EXPECT_EQ(left.Offset().y, 0);
    EXPECT_LT(left.ScreenBox()->max.x, Camera::Main()->WorldToScreen({0.3f, 1.9f, 20}).x) << "clear of the way down";

    // A mark below another, whose sign a keep-out sends up: it goes beside that one rather than under it, where it
    // would cover the way down to what that one stands for.
    left.Self().SetActive(false);
    back.Self().SetActive(false);
    Camera::Main()->Self().SetPosition({0, 2, 0});
    const FloatingSign& over = AddSign("Over", {0, 2, 20});
    const FloatingSign& under = AddSign("Under", {0.1f, -1.5f, 20});
    NewObject("Floor").Add<KeepOut>(Bounds{{-20, -20, 19}, {20, -1.2f, 21}});
    RunFor(1s);
    ASSERT_TRUE(over.ScreenBox() && under.ScreenBox());
    EXPECT_EQ(over.Offset(), Vec2(0));
    EXPECT_TRUE(under.ScreenBox()->max.x <= over.ScreenBox()->min.x ||
                under.ScreenBox()->min.x >= over.ScreenBox()->max.x)
        << "beside, not under";
}

TEST_F(FloatingSignTest, ASignAtTheEdgeComesWhollyOntoTheScreenAndOneWithNoRoomFadesAway)
{
    const Box screen{{}, ScreenSize()};
    const auto isOnScreen = [&](const Box& box) {
        return box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.max.x;
    };
    // Half out at the right: it slides in, and stands where it belongs once the camera comes its way.
    const FloatingSign& edge = AddSign("Edge", {6, 0, 20});
    RunFrames();
    ASSERT_TRUE(edge.ScreenBox());
    EXPECT_TRUE(isOnScreen(*edge.ScreenBox())) << edge.ScreenBox()->max.x << " of " << screen.max.x;
    Camera::Main()->Self().SetPosition({4, 0, 0});
    RunFor(1s);
    EXPECT_EQ(edge.Offset(), Vec2(0));

    // Walled in by a keep-out wider than its reach.
    Object& wall = NewObject("Screen");
    wall.Add<Canvas>();
    AddRect(wall, "Wall").SetSize({4000, 4000}).Self().Add<KeepOut>();
    RunFor(1s);
    EXPECT_TRUE(edge.IsCrowdedOut());
    EXPECT_FALSE(edge.ScreenBox());
    wall.SetActive(false);
    RunFor(1s);
    EXPECT_FALSE(edge.IsCrowdedOut());
    EXPECT_EQ(edge.Offset(), Vec2(0));
}

TEST_F(FloatingSignTest, WhatIsHiddenTakesNoRoom)
{
    const FloatingSign& middle = AddSign("Middle", {0, 0, 20});
    FloatingSign& faded = AddSign("Faded", {0, 0, 20});
    faded.Self().Child(0).Require<Image>().SetAlpha(0);
    const FloatingSign& flat = AddSign("Flat", {0, 0, 20});
    flat.Self().Child(0).SetLocalScale(0);
    RunFrames();
    EXPECT_FALSE(faded.ScreenBox());
    EXPECT_FALSE(flat.ScreenBox());
    EXPECT_EQ(middle.Self().Position(), Vec3(0, 0, 20));

    // A pinned one stays where it is, and others are not moved for it.
    faded.Self().Child(0).Require<Image>().SetAlpha(1);
    faded.SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(faded.ScreenBox());
    EXPECT_EQ(middle.Self().Position(), Vec3(0, 0, 20));
}

TEST_F(FloatingSignTest, ASignKeepsOffABuildingButTheOneThatItStandsOn)
{
    // A building a little way behind the two signs, which stand side by side, seen wider than both and as high as
    // either.
    Object& building = NewObject("Building");
    Object& body = building.AddChild("Body", {0, 0, 24});
    const auto& mesh = body.Add<MeshRenderer>(MakeBoxMesh({14, 3, 1}));
    Obstruction& obstruction = building.Add<Obstruction>(body);
    FloatingSign& own = AddSign("Own", {-2.5f, 0, 20});
    own.Self().SetParent(&building);
    const FloatingSign& other = AddSign("Other", {2.5f, 0, 20});
    RunFor(1s);

    Box seen{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3 corner : mesh.WorldBounds().Corners()) {
        const Vec2 pixel(Camera::Main()->WorldToScreen(corner));
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    ASSERT_TRUE(own.ScreenBox() && other.ScreenBox());
    EXPECT_TRUE(Overlap(*own.ScreenBox(), seen)) << "it stands on it";
    EXPECT_THAT(own.Self().Position(), IsNear(Vec3(-2.5f, 0, 20)));
    EXPECT_FALSE(Overlap(*other.ScreenBox(), seen));

    // Once it is no obstacle, the other goes home.
    obstruction.SetEnabled(false);
    RunFor(1s);
    EXPECT_THAT(other.Self().Position(), IsNear(Vec3(2.5f, 0, 20)));
}

TEST_F(FloatingSignTest, TheMarksThatCanBeSeenAreThoseEnabledOnActiveObjectsInTheOrderTheyWereMade)
{
    const auto paint = std::make_shared<const Sprite>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    std::vector<GroundMark*> marks;
    for (const char* name : {"First", "Second", "Third", "Fourth"}) {
        Object& object = NewObject(name);
        object.Add<SpriteRenderer>(paint);
        marks.push_back(&object.Add<GroundMark>());
    }
    const auto enabled = [] {
        std::vector<std::string> names;
        for (const GroundMark* mark : GroundMark::Enabled())
            names.push_back(mark->Self().Name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(enabled(), (Names{"First", "Second", "Third", "Fourth"}));

    marks[0]->Self().SetActive(false);
    marks[2]->SetEnabled(false);
    EXPECT_EQ(enabled(), (Names{"Second", "Fourth"}));
    // Shown again, each takes its old place, not the last.
    marks[2]->SetEnabled(true);
    marks[0]->Self().SetActive(true);
    EXPECT_EQ(enabled(), (Names{"First", "Second", "Third", "Fourth"}));

    Destroy(&marks[1]->Self());
    DestroyImmediate(marks[3]);
    RunFrames();
    EXPECT_EQ(enabled(), (Names{"First", "Third"}));
}

TEST_F(FloatingSignTest, ASignKeepsAReadableSizeWhenTheCameraComesClose)
{
    // Twenty units away, a canvas unit of the sign is seen as about a pixel, as on the screen's own canvas.
    const FloatingSign& sign = AddSign("Sign", {0, 0, 20});
    RunFrames();
    ASSERT_TRUE(sign.ScreenBox());
    const float far = sign.ScreenBox()->Size().x;
    Camera::Main()->Self().SetPosition({0, 0, 16});
    RunFrames();
    ASSERT_TRUE(sign.ScreenBox());
    EXPECT_LE(sign.ScreenBox()->Size().x, 1.5f * 200 + 1) << "five times nearer, at most half as large again";
    EXPECT_GT(sign.ScreenBox()->Size().x, far);
    Camera::Main()->Self().SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_NEAR(sign.ScreenBox()->Size().x, far, 0.01f) << "its own size again";
}

TEST_F(FloatingSignTest, ASignSeenForAMomentComesOutFromUnderTheKeepOutsWhileTheOthersStay)
{
    const FloatingSign& stays = AddSign("Stays", {0, 0, 20});
    FloatingSign& passing = AddSign("Passing", {0.5f, 0, 20});
    passing.SetPassing(true);
    RunFrames();
    EXPECT_EQ(stays.Offset(), Vec2(0)) << "nothing makes way for it";
    ASSERT_TRUE(stays.ScreenBox() && passing.ScreenBox());
    EXPECT_FALSE(Overlap(*stays.ScreenBox(), *passing.ScreenBox())) << "it goes clear of the others where it can";

    // Off the edge, and under a button.
    Object& screen = NewObject("Screen");
    screen.Add<Canvas>();
    AddRect(screen, "Button").SetSize({300, 300}).SetAnchoredPosition({300, 0}).Self().Add<KeepOut>();
    passing.Self().SetPosition({6, 0, 20});
    RunFrames();
    ASSERT_TRUE(passing.ScreenBox());
    EXPECT_LE(passing.ScreenBox()->max.x, ScreenSize().x);
    EXPECT_FALSE(Overlap(*passing.ScreenBox(), *screen.Child(0).Require<KeepOut>().ScreenBox()));
}

TEST_F(FloatingSignTest, ABubbleMovedFarFromWhereItStandsIsLinkedToItByALine)
{
    FloatingSign& bubble = AddSign("Bubble", {0, 0, 20});
    Rect& tail = AddRect(bubble.Self().Child(0), "Tail").SetAnchors(Align::BOTTOM, Align::BOTTOM).SetSize({40, 20});
    bubble.AddTail(tail);
    Rect& link = AddRect(bubble.Self(), "Link").SetAnchors(Align::BOTTOM, Align::BOTTOM);
    link.Self().Add<Image>();
    bubble.SetLink(link);
    RunFrames();
    EXPECT_FALSE(link.Self().IsActiveSelf()) << "where it stands, the tail says enough";

    // Over a floor that it may not cover, and a wall to its left: up and aside, far.
    NewObject("Floor").Add<KeepOut>(Bounds{{-20, -20, 19}, {20, 0.5f, 21}});
    NewObject("Wall").Add<KeepOut>(Bounds{{-20, -20, 19}, {0.5f, 20, 21}});
    RunFor(1s);
    ASSERT_TRUE(bubble.ScreenBox());
    ASSERT_TRUE(link.Self().IsActiveSelf()) << bubble.Offset().x << ", " << bubble.Offset().y;
    const Camera& eye = *Camera::Main();
    const Vec3 end = link.Self().TransformPoint({link.LocalBox().Center().x, link.LocalBox().min.y, 0});
    EXPECT_LT(glm::distance(Vec2(eye.WorldToScreen(end)), Vec2(eye.WorldToScreen({0, 0, 20}))), 2)
        << "the line ends where the bubble stands";
    EXPECT_FALSE(bubble.ScreenBox()->Contains(Vec2(eye.WorldToScreen(end))));
}

TEST_F(FloatingSignTest, AMovedSignsTailSlidesAlongItsEdgeToPointWhereItStands)
{
    const FloatingSign& middle = AddSign("Middle", {0, 0, 20});
    // A little over the other: it moves a little to the right.
    FloatingSign& aside = AddSign("Aside", {3, 0, 20});
    Object& picture = aside.Self().Child(0);
    Rect& tail = AddRect(picture, "Tail").SetAnchors(Align::BOTTOM, Align::BOTTOM).SetSize({40, 20});
    aside.AddTail(tail);
    RunFor(1s);
    ASSERT_TRUE(middle.ScreenBox() && aside.ScreenBox());
    const Camera& eye = *Camera::Main();
    const float anchor = eye.WorldToScreen({3, 0, 20}).x;
    const float centre = aside.ScreenBox()->Center().x;
    const float tip = eye.WorldToScreen(tail.Self().Position()).x;
    ASSERT_GT(std::abs(centre - anchor), 10) << "the sign should have moved aside";
    EXPECT_NEAR(tip, anchor, 1);

    middle.Self().SetActive(false);
    RunFor(1s);
    EXPECT_NEAR(tail.AnchoredPosition().x, 0, 0.1f);
}

} // namespace
