#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/relics/RelicPresenter.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundObjManager.h"
#include "park/ground/PriceBoardPresenter.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/CharacterBody.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "playtest/player/Player.h"
#include "progression/daily/DailyTaskDialog.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "support/GameTest.h"
#include "visitors/tasks/DestinationPresenter.h"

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

    /// A short drag, as a player makes to walk a little way: 40 pixels over 0.35 s.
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
            AnswerWhatOpens();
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
            AnswerWhatOpens();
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

    /// A find on the way opens its dialog, which a player answers before walking on.
    void AnswerWhatOpens() { Player(play).ClearScreen(); }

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

/// Looks from the keeper's camera as if he stood elsewhere: every mark's zone must take him wherever his figure is
/// drawn over its paint, and only there, unless his feet are nearer another mark.
class Sweep {
public:
    Sweep() : body(engine::FindWithTag(Tags::Player)->Require<engine::RigidBody>()), keeper(body.Self().Position())
    {
        const engine::Camera& camera = *engine::Camera::Main();
        pixelsPerUnit =
            glm::distance(Vec2(camera.WorldToScreen(keeper)), Vec2(camera.WorldToScreen(keeper + engine::RIGHT)));
        using Body = CharacterBody;
        const float half = Body::FIGURE_HALF_WIDTH;
        figureMin = Vec2(std::numeric_limits<float>::max());
        figureMax = Vec2(std::numeric_limits<float>::lowest());
        for (const float x : {-half, half}) {
            for (const float y : {Body::FEET_HEIGHT, Body::FIGURE_TOP}) {
                for (const float z : {-half, half}) {
                    const Vec2 corner(camera.WorldToScreen(keeper + Vec3{x, y, z}));
                    figureMin = glm::min(figureMin, corner);
                    figureMax = glm::max(figureMax, corner);
                }
            }
        }
    }

    static std::vector<const engine::Collider*> MarkedZones()
    {
        std::vector<const engine::Collider*> zones;
        for (const engine::Collider* zone :
             engine::SceneTree().GetAllInChildren<engine::Collider>(engine::Inactive::Skip)) {
            if (zone->IsActiveAndEnabled() && zone->IsTrigger() && Shows(*zone))
                zones.push_back(zone);
        }
        return zones;
    }

    /// From each side, from well away up to its middle.
    void Approach(const engine::Collider& zone)
    {
        const auto& footprint = *zone.GetFootprint();
        const Vec3 centre = zone.Self().Position();
        for (const auto& [side, way] : SIDES) {
            const float edge = std::abs(way.x) > 0 ? footprint.halfSize.x : footprint.halfSize.y;
            for (float out = edge + FROM; out > -STEP / 2; out -= STEP) {
                const Vec3 feet = centre + Vec3{way.x, 0, way.y} * std::max(out, 0.0f);
                Check(zone, feet, side);
            }
        }
    }

    /// From each side, the first place on the way in where he is drawn over the paint, unless a neighbour's paint that
    /// he is drawn over too lies nearer his feet.
    std::vector<std::pair<std::string_view, Vec3>> FirstSeenOver(const engine::Collider& zone) const
    {
        std::vector<std::pair<std::string_view, Vec3>> places;
        const auto& footprint = *zone.GetFootprint();
        const Vec3 centre = zone.Self().Position();
        for (const auto& [side, way] : SIDES) {
            const float edge = std::abs(way.x) > 0 ? footprint.halfSize.x : footprint.halfSize.y;
            for (float out = edge + FROM; out > 0; out -= STEP) {
                const Vec3 feet = centre + Vec3{way.x, 0, way.y} * out;
                if (Look(zone, feet - keeper) == Seen::Over) {
                    if (!IsTakenByAnother(zone, feet - keeper))
                        places.emplace_back(side, feet);
                    break;
                }
            }
        }
        return places;
    }

    int faults = 0;

    static constexpr float STEP = 0.2f;
    static constexpr float FROM = 7;
    static constexpr std::array<std::pair<std::string_view, Vec2>, 4> SIDES{
        {{"below", {0, -1}}, {"above", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}}};

private:
    /// A zone whose mark is hidden, as a plot's that is not yet for sale, is no mark to a player.
    static bool Shows(const engine::Collider& zone)
    {
        const auto& footprint = zone.GetFootprint();
        return footprint && (!footprint->paint || footprint->paint->IsActive());
    }

    enum class Seen { Over, Clear, Unsure };

    void Check(const engine::Collider& zone, Vec3 feet, std::string_view side)
    {
        const Vec3 offset = feet - keeper;
        const auto within = body.TriggersAt(offset);
        const bool isIn = std::ranges::count(within, &zone) > 0;
        const Seen seen = Look(zone, offset);
        const auto where = [&] {
            return fmt::format("the mark of {} at {:.2f}, {:.2f}, with his feet at {:.2f}, {:.2f} ({})",
                               zone.Self().Path(), zone.Self().Position().x, zone.Self().Position().z, feet.x, feet.z,
                               side);
        };
        if (seen == Seen::Over && !isIn) {
            if (!IsTakenByAnother(zone, offset) && Fault())
                ADD_FAILURE() << "the keeper is drawn over " << where() << ", and not in its zone";
        }
        if (seen == Seen::Clear && isIn && Fault())
            ADD_FAILURE() << "the keeper is clear of " << where() << ", and yet in its zone";
        if (feet.x == zone.Self().Position().x && feet.z == zone.Self().Position().z) {
            for (const engine::Collider* other : within) {
                if (other != &zone && other->DistanceToFootprint(feet) > 0 && Fault())
                    ADD_FAILURE() << "standing on " << where() << " he is in the zone of " << other->Self().Path();
            }
        }
    }

    /// His feet are nearer another mark that he is drawn over as well, which takes him in place of `zone`.
    bool IsTakenByAnother(const engine::Collider& zone, Vec3 offset) const
    {
        const auto within = body.TriggersAt(offset);
        return std::ranges::count(within, &zone) == 0 &&
               std::ranges::any_of(within, [&](const engine::Collider* other) {
                   return Shows(*other) && Look(*other, offset) != Seen::Clear;
               });
    }

    /// Reports the first few faults in full.
    bool Fault() { return ++faults <= 12; }

    /// Whether the figure lies over the paint by a margin, or clear of it by one.
    Seen Look(const engine::Collider& zone, Vec3 offset) const
    {
        constexpr float MARGIN = 0.3f;
        constexpr int SAMPLES = 12;
        constexpr float LIFT = 0.07f;
        const engine::Camera& camera = *engine::Camera::Main();
        const auto& footprint = *zone.GetFootprint();
        const float margin = MARGIN * pixelsPerUnit;
        bool over = false;
        bool near = false;
        for (int i = 0; i <= SAMPLES; ++i) {
            for (int j = 0; j <= SAMPLES; ++j) {
                const Vec2 at = (Vec2(i, j) / static_cast<float>(SAMPLES) * 2.0f - 1.0f) * footprint.halfSize;
                if (footprint.round && glm::length(at) > footprint.halfSize.x)
                    continue;
                const Vec3 paint = zone.Self().Position() + Vec3{at.x, LIFT, at.y} - offset;
                const Vec2 pixel(camera.WorldToScreen(paint));
                over = over || (glm::all(glm::greaterThan(pixel, figureMin + margin)) &&
                                glm::all(glm::lessThan(pixel, figureMax - margin)));
                near = near || (glm::all(glm::greaterThan(pixel, figureMin - margin)) &&
                                glm::all(glm::lessThan(pixel, figureMax + margin)));
            }
        }
        return over ? Seen::Over : near ? Seen::Unsure : Seen::Clear;
    }

    const engine::RigidBody& body;
    Vec3 keeper;
    float pixelsPerUnit = 1;
    Vec2 figureMin;
    Vec2 figureMax;
};

/// What a player would call the mark of that zone.
std::string KindOf(const engine::Object& zone)
{
    const std::string name = zone.Name().substr(0, zone.Name().find('('));
    const std::string& parent = zone.Parent()->Name();
    if (name == "Trigger")
        return parent == "Relic" ? "dig site" : parent == "UnlockToLv2" ? "plot upgrade" : "plot";
    const std::map<std::string, std::string> kinds{
        {"UnlockTrigger", "construction"}, {"InteractionTrigger", "building's coins"},
        {"CheckInTrigger", "check-in"},    {"SmallTrigger", "nest"},
        {"Destination", "escort goal"},    {"StoreTrigger", "store"},
        {"TaskBoardZone", "task board"}};
    return kinds.contains(name) ? kinds.at(name) : name;
}

TEST_F(Guide, EveryMarkTakesTheKeeperWhereverHeIsDrawnOverItsPaintAndOnlyThere)
{
    std::set<std::string> kinds;
    const auto sweep = [&](std::string_view park) {
        SCOPED_TRACE(park);
        Sweep looking;
        for (const engine::Collider* zone : Sweep::MarkedZones()) {
            looking.Approach(*zone);
            kinds.insert(KindOf(zone->Self()));
        }
        EXPECT_EQ(looking.faults, 0);
    };
    sweep("a new park");
    OpenPlots(play, {"Ground_2_0"});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    sweep("a park whose first pen can be built");
    FullPark(play);
    engine::FindComponent<DestinationPresenter>()->ShowDestination({-2, 3, 52});
    sweep("the full park");
    EXPECT_THAT(kinds,
                testing::UnorderedElementsAre("plot", "plot upgrade", "construction", "building's coins", "check-in",
                                              "nest", "dig site", "escort goal", "store", "task board"));
}

/// Whether standing on the mark of `zone` must show at once: coins paid or collected, a dialog, a dig. A price mark
/// that shows no price in coins, or takings with nothing to take, do nothing to see.
bool ActsAtOnce(const engine::Collider& zone, const std::string& kind)
{
    if (kind == "dig site" || kind == "store" || kind == "task board")
        return true;
    if (kind == "plot" || kind == "plot upgrade" || kind == "construction") {
        // The board stands beside its zone.
        const auto* price = zone.Self().Parent()->GetInChildren<PriceBoardPresenter>(engine::Inactive::Skip);
        return price && price->coinSprite->IsActive();
    }
    return false;
}

/// What a player sees happen on a mark: coins move, a dialog opens, or a dig starts to fill its ring.
class Outcome {
public:
    Outcome() : coins(Hub().coinManage().CurrentCoin())
    {
        for (RelicPresenter* site : engine::SceneTree().GetAllInChildren<RelicPresenter>(engine::Inactive::Skip))
            site->progress->SetFillAmount(0);
    }

    bool Happened() const
    {
        const auto sites = engine::SceneTree().GetAllInChildren<RelicPresenter>(engine::Inactive::Skip);
        // The task board's sheet leaves him free to walk off, which closes it.
        const bool taskSheet = Dialogs().DailyTaskDialogLoaded() && Dialogs().GetDailyTaskDialog().IsShowing();
        return Hub().coinManage().CurrentCoin() != coins || Hub().CharacterManager().IsScreenHeld() || taskSheet ||
               std::ranges::any_of(sites, [](const RelicPresenter* site) { return site->progress->FillAmount() > 0; });
    }

private:
    double coins;
};

/// The sweep above asks the zones; this asks the game. Where his figure first covers a mark's paint from each side,
/// with the finger up, the mark must do what it does within half a second.
TEST_F(Guide, EveryMarkActsWithinHalfASecondWhereHisFigureFirstCoversItsPaint)
{
    constexpr auto SOON = 0.5s;
    /// Of each kind in each park, enough to meet every neighbourhood of the first parks.
    constexpr int MOST_OF_A_KIND = 6;
    std::map<std::string, std::pair<int, int>> tally;
    const auto visit = [&](std::string_view park) {
        SCOPED_TRACE(park);
        std::map<std::string, int> seen;
        Sweep looking;
        std::vector<std::tuple<const engine::Collider*, std::string, std::string_view, Vec3>> visits;
        for (const engine::Collider* zone : Sweep::MarkedZones()) {
            const std::string kind = KindOf(zone->Self());
            if (!ActsAtOnce(*zone, kind) || ++seen[kind] > MOST_OF_A_KIND)
                continue;
            for (const auto& [side, feet] : looking.FirstSeenOver(*zone))
                visits.emplace_back(zone, kind, side, feet);
        }
        const Vec3 home = Hands::AvatarPosition();
        for (const auto& [zone, kind, side, feet] : visits) {
            PutAvatar(home.x, home.z);
            play.Wait(SOON);
            Player(play).ClearScreen();
            // One coin at a time, so that no visit buys what the next one comes to.
            SetCoins(1);
            if (!zone->IsActiveAndEnabled())
                continue;
            const Outcome outcome;
            try {
                PutAvatar(feet.x, feet.z);
            } catch (const Broken&) {
                // Off the island's edge, where no player stands.
                continue;
            }
            play.Wait(SOON);
            auto& [approaches, acted] = tally[kind];
            ++approaches;
            if (outcome.Happened())
                ++acted;
            else
                ADD_FAILURE() << "standing " << side << " the mark of " << zone->Self().Path() << " at " << feet.x
                              << ", " << feet.z << ", his figure over its paint, nothing happens in half a second";
        }
        PutAvatar(home.x, home.z);
        play.Wait(SOON);
        Player(play).ClearScreen();
    };
    visit("a new park");
    OpenPlots(play, {"Ground_2_0"});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    visit("a park whose first pen can be built");
    FullPark(play);
    visit("the full park");
    for (const auto& [kind, count] : tally)
        fmt::print("{}: {} of {} approaches acted\n", kind, count.second, count.first);
    EXPECT_THAT(tally, testing::Contains(testing::Key("dig site")));
}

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
