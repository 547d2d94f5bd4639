#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Shortcuts.h"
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
class Marks : public GameTest {
protected:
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

    void Drag(Vec2 direction)
    {
        constexpr float LENGTH = 40;
        const Vec2 from = engine::ScreenSize() * Vec2(0.5f, 0.3f);
        hands.Drag(from, from + engine::Normalized(direction) * LENGTH, DRAG);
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
    // A pickup on the way opens a dialog, which would take the steering away.
    for (int count = 0; count < 1000; ++count)
        Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    constexpr double TAKINGS = 50;
    Hub().ConstructionManager().FunctionManager().IncreaseSingleGoods(*Hub().ConstructionManager().ItemModel(GATE),
                                                                      TAKINGS, 0);
    const double before = Hub().coinManage().CurrentCoin();
    WalkOnto(MarkUnder(Construction(GATE).At("ConsFuncTriggerContainer/InteractionTrigger")),
             [&] { return Hub().coinManage().CurrentCoin() > before; });
}

} // namespace
