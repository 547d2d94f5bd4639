#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "support/GameTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using engine::Vec2;
using engine::Vec3;

constexpr auto GATE = "Constructions_1_damen1";

/// Walks as a player does in the window: short drags toward a mark, then nudges, looking down after each. Once the
/// keeper's feet are on the paint, coins must flow.
class Walking : public GameTest {
protected:
    using GameTest::GameTest;

    /// A drag of the kind: 40 pixels over 0.35 s.
    static constexpr auto DRAG = 0.35s;
    static constexpr auto REST = 0.3s;
    /// Enough for the first step of any payment, and for a store's coins to fly.
    static constexpr auto PATIENCE = 1s;
    static constexpr int MOST_STEPS = 60;

    void WalkOnto(const engine::SpriteRenderer& mark, const std::function<bool()>& paid)
    {
        const float reach = PaintedHalfWidth(mark) + FeetRadius();
        const Vec3 centre = mark.Self().Position();
        for (int step = 0; step < MOST_STEPS; ++step) {
            const Vec3 at = Hands::AvatarPosition();
            const Vec2 toMark{centre.x - at.x, centre.z - at.z};
            if (glm::length(toMark) <= reach) {
                EXPECT_TRUE(play.WaitUntil(paid, PATIENCE))
                    << "the keeper stood at " << at.x << ", " << at.z << " with his feet on the mark of "
                    << mark.Self().Parent()->Name() << " at " << centre.x << ", " << centre.z
                    << ", and nothing was paid";
                return;
            }
            // Far off a whole drag, near it only a nudge, as a player slows down to stop on it.
            const bool isNear = glm::length(toMark) <= reach + 2;
            if (isNear)
                hands.Steer(toMark, Playthrough::FRAME * 2);
            else
                Drag(toMark);
            play.Wait(REST);
        }
        FAIL() << "the keeper never reached the mark of " << mark.Self().Parent()->Name() << " from "
               << Hands::AvatarPosition().x << ", " << Hands::AvatarPosition().z;
    }

    /// Drags the way the guide arrow points, as a player who trusts it, until `arrived`.
    void FollowTheArrow(const std::function<bool()>& arrived, std::string_view where)
    {
        for (int step = 0; step < MOST_STEPS && !arrived(); ++step) {
            const ArrowGuiderPresenter* guide = ArrowGuiderPresenter::Find();
            ASSERT_TRUE(guide && guide->IsShowing()) << "no arrow points to " << where;
            const Vec3 ahead = guide->arrow->Self().Forward();
            Drag({ahead.x, ahead.z});
            play.Wait(REST);
        }
        const Vec3 at = Hands::AvatarPosition();
        EXPECT_TRUE(arrived()) << "following the arrow to " << where << " ends at " << at.x << ", " << at.z;
    }

    void Drag(Vec2 direction)
    {
        constexpr float LENGTH = 40;
        const Vec2 from = engine::ScreenSize() * Vec2(0.5f, 0.3f);
        hands.Drag(from, from + engine::Normalized(direction) * LENGTH, DRAG);
    }

    /// A pickup on the way opens a dialog, which would take the steering away.
    static void KeepSteering()
    {
        for (int count = 0; count < 1000; ++count)
            Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    }

    static float FeetRadius() { return engine::FindWithTag(Tags::Player)->Require<engine::CapsuleCollider>().Radius(); }

    /// The sprite leaves a clear rim around what it paints.
    static float PaintedHalfWidth(const engine::SpriteRenderer& mark)
    {
        const engine::Sprite& picture = *mark.GetSprite();
        const auto pixels = picture.Pixels();
        const int row = picture.Height() / 2;
        int first = 0;
        constexpr int CHANNELS = 4;
        const auto alphaAt = [&](int column) { return pixels[(row * picture.Width() + column) * CHANNELS + 3]; };
        while (first < picture.Width() / 2 && alphaAt(first) == 0)
            ++first;
        const float painted = 1 - 2.0f * static_cast<float>(first) / static_cast<float>(picture.Width());
        return mark.Size().x * mark.Self().WorldScale().x * painted / 2;
    }

    static const engine::SpriteRenderer& MarkUnder(engine::Object& zone)
    {
        return zone.At("Mark").Require<engine::SpriteRenderer>();
    }

    static engine::Object& Construction(const std::string& id)
    {
        return Hub().ConstructionManager().ObjManager().ConstructionItemPresenterForConstructionID(id)->Self();
    }

    std::function<bool()> CoinsDrop()
    {
        return [before = Hub().coinManage().CurrentCoin()] { return Hub().coinManage().CurrentCoin() < before; };
    }
};

class Marks : public Walking {
protected:
    /// Drawing every frame, as the window does, but on a small screen, since what matters is that whatever drawing
    /// poses is posed.
    Marks() : Walking({.width = 270, .height = 480, .drawsEveryFrame = true}) {}
};

using Guide = Walking;

TEST_F(Marks, StandingOnTheFirstPlotsMarkPays)
{
    engine::Object& plot = Hub().groundObjManage().GroundItemPresenterForGID("Ground_0_0")->Self();
    WalkOnto(MarkUnder(plot.At("PriceBoards/Up/PriceBoard")), CoinsDrop());
}

TEST_F(Marks, StandingOnTheGatesMarkPays)
{
    OpenPlots(play, {"Ground_1_0"});
    WalkOnto(MarkUnder(Construction(GATE).At("ConstructionTriggerContainer/UnlockTrigger")), CoinsDrop());
}

TEST_F(Marks, StandingOnTheGatesCollectionMarkPays)
{
    Build(play, {GATE});
    // Below it the park shows no collection marks.
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    KeepSteering();
    constexpr double TAKINGS = 50;
    Hub().ConstructionManager().FunctionManager().IncreaseSingleGoods(*Hub().ConstructionManager().ItemModel(GATE),
                                                                      TAKINGS, 0);
    const double before = Hub().coinManage().CurrentCoin();
    WalkOnto(MarkUnder(Construction(GATE).At("ConsFuncTriggerContainer/InteractionTrigger")),
             [&] { return Hub().coinManage().CurrentCoin() > before; });
}

TEST_F(Guide, TheArrowLeadsToTheAttendantsRingFromAroundTheEntrance)
{
    OpenPlots(play, {"Ground_2_0"});
    Build(play, {GATE});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    KeepSteering();
    // The tutorial sends him there from wherever he is: the nest that it had him see to, the wharf, either side of the
    // gate.
    const Vec3 ring = Construction(GATE).At("ConsFuncTriggerContainer/InteractionTrigger").Position();
    const std::array starts{Vec2{-1.94f, 34.16f}, Vec2{-5.96f, 38.08f}, Vec2{4, 23.1f}, Vec2{-1.55f, 10.7f},
                            Vec2{0, 2},           Vec2{-6, 8},          Vec2{6, 8},     Vec2{8, 12},
                            Vec2{3.5f, 11},       Vec2{-8, 11}};
    for (const Vec2 start : starts) {
        PutAvatar(start.x, start.y);
        ArrowNavigationHelper::TryForceGuideToPosition(ring);
        play.Wait(REST);
        FollowTheArrow([&] { return LevelDistance(Hands::AvatarPosition(), ring) < 1.5f; },
                       fmt::format("the attendant's ring from {} {}", start.x, start.y));
    }
}

} // namespace
