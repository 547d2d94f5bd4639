#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "economy/shop/IAPDialog.h"
#include "economy/wallets/CoinManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/constructions/ConstructionZone.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "park/ground/PriceBoardPresenter.h"
#include "park/ground/ZoneMark.h"
#include "park/revenue/ConsFunctionManager.h"
#include "park/revenue/StoreTriggerPresenter.h"
#include "playscreen/player/CharacterBody.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/ZoneChooser.h"
#include "playtest/Route.h"
#include "playtest/Shortcuts.h"
#include "playtest/player/Player.h"
#include "progression/daily/DailyTaskDialog.h"
#include "progression/daily/TaskBoardPresenter.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "support/GameTest.h"
#include "visitors/places/ApronDialog.h"
#include "visitors/places/ArtificialCheckinManager.h"
#include "visitors/places/LandingFieldManager.h"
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

/// Looks from the keeper's camera as if he stood elsewhere: every mark's zone must take him wherever his figure, as
/// it is drawn, lies over the paint that its sprite lays, and only there, unless his feet are nearer another mark.
class Sweep {
public:
    /// Within `edge` pixels of the figure's outline, a place is too close to call as over the paint.
    explicit Sweep(Playthrough& play, int edge = 1)
        : body(engine::FindWithTag(Tags::Player)->Require<engine::RigidBody>()), keeper(body.Self().Position()),
          size(play.display.Size())
    {
        const engine::Camera& camera = *engine::Camera::Main();
        pixelsPerUnit =
            glm::distance(Vec2(camera.WorldToScreen(keeper)), Vec2(camera.WorldToScreen(keeper + engine::RIGHT)));
        // The figure is what drawing him adds to the picture.
        const auto with = play.display.Capture();
        const auto figure = FigureRenderers();
        for (engine::MeshRenderer* renderer : figure)
            renderer->SetEnabled(false);
        const auto without = play.display.Capture();
        for (engine::MeshRenderer* renderer : figure)
            renderer->SetEnabled(true);
        std::vector<bool> drawn(with.size());
        constexpr int FAINTEST = 6;
        for (std::size_t i = 0; i < with.size(); ++i) {
            const glm::ivec3 change = glm::abs(glm::ivec3(with[i]) - glm::ivec3(without[i]));
            drawn[i] = std::max({change.r, change.g, change.b}) > FAINTEST;
        }
        // A zone may reach a little past the figure, where the figure is not as full as its parts' outlines, but it
        // stops short of it by no more than its smoothed edge.
        const int margin = std::max(1, static_cast<int>(std::lround(MARGIN * pixelsPerUnit)));
        surely = Grown(drawn, -edge);
        firmly = Grown(drawn, -margin);
        nearly = Grown(drawn, margin);
        EXPECT_GT(std::ranges::count(surely, true), 0) << "nothing of the keeper is drawn";
    }

    /// What is drawn of the keeper as he is now: in his clothes, on his mount or in costume.
    static std::vector<engine::MeshRenderer*> FigureRenderers()
    {
        std::vector<engine::MeshRenderer*> figure;
        for (auto* body : engine::FindWithTag(Tags::Player)->GetAllInChildren<CharacterBody>(engine::Inactive::Skip)) {
            for (auto* renderer : body->Self().GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Skip)) {
                if (renderer->IsEnabled() && renderer->IsSeenThroughCover())
                    figure.push_back(renderer);
            }
        }
        return figure;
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
        const Vec3 centre = zone.Self().Position();
        for (const auto& [side, way] : SIDES) {
            for (float out = Reach(zone, way) + FROM; out > -STEP / 2; out -= STEP) {
                const Vec3 feet = centre + Vec3{way.x, 0, way.y} * std::max(out, 0.0f);
                Check(zone, feet, side);
            }
        }
    }

    /// From each side, the first place on the way in where he is drawn over the paint, unless a neighbour's paint that
    /// he is drawn over too lies nearer his feet.
    std::vector<std::pair<std::string_view, Vec3>> FirstSeenOver(const engine::Collider& zone)
    {
        std::vector<std::pair<std::string_view, Vec3>> places;
        const Vec3 centre = zone.Self().Position();
        for (const auto& [side, way] : SIDES) {
            for (float out = Reach(zone, way) + FROM; out > 0; out -= STEP) {
                const Vec3 feet = centre + Vec3{way.x, 0, way.y} * out;
                if (Look(zone, feet - keeper, firmly) == Seen::Over) {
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
    /// Beyond the paint, farther than any figure reaches.
    static constexpr float FROM = 9;
    static constexpr std::array<std::pair<std::string_view, Vec2>, 4> SIDES{
        {{"below", {0, -1}}, {"above", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}}};

private:
    /// Beyond the figure on the screen, where the zone may still take him.
    static constexpr float MARGIN = 0.3f;

    /// A zone whose mark is hidden, as a plot's that is not yet for sale, is no mark to a player.
    static bool Shows(const engine::Collider& zone)
    {
        const auto& footprint = zone.GetFootprint();
        if (!footprint || !footprint->paint || !footprint->paint->IsActive())
            return false;
        const auto* mark = footprint->paint->Get<engine::SpriteRenderer>();
        return mark && mark->GetSprite();
    }

    /// Where the mark's sprite paints, in the world: a point for each few texels that are not clear.
    const std::vector<Vec3>& PaintOf(const engine::Collider& zone)
    {
        auto& points = paint[&zone];
        if (!points.empty())
            return points;
        const engine::SpriteRenderer& mark = zone.GetFootprint()->paint->Require<engine::SpriteRenderer>();
        const engine::Sprite& picture = *mark.GetSprite();
        const auto pixels = picture.Pixels();
        constexpr int CHANNELS = 4;
        constexpr int ACROSS = 40;
        const int stride = std::max(1, picture.Width() / ACROSS);
        for (int row = stride / 2; row < picture.Height(); row += stride) {
            for (int column = stride / 2; column < picture.Width(); column += stride) {
                if (pixels[(row * picture.Width() + column) * CHANNELS + 3] < 128)
                    continue;
                const Vec2 at =
                    (Vec2(column + 0.5f, row + 0.5f) / Vec2(picture.Width(), picture.Height()) - 0.5f) * mark.Size();
                points.push_back(mark.Self().TransformPoint({at.x, 0, -at.y}));
            }
        }
        return points;
    }

    /// How far the paint reaches from the zone's middle that way.
    float Reach(const engine::Collider& zone, Vec2 way)
    {
        float farthest = 0;
        for (const Vec3 point : PaintOf(zone))
            farthest = std::max(
                farthest,
                glm::dot(Vec2(point.x, point.z) - Vec2(zone.Self().Position().x, zone.Self().Position().z), way));
        return farthest;
    }

    /// The figure's pixels, `by` pixels wider, or narrower when negative.
    std::vector<bool> Grown(const std::vector<bool>& drawn, int by) const
    {
        const int width = static_cast<int>(size.x);
        const int height = static_cast<int>(size.y);
        const int reach = std::abs(by);
        std::vector<bool> grown(drawn.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bool any = false;
                bool all = true;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int u = x + dx;
                        const int v = y + dy;
                        const bool is = u >= 0 && v >= 0 && u < width && v < height && drawn[v * width + u];
                        any = any || is;
                        all = all && is;
                    }
                }
                grown[y * width + x] = by > 0 ? any : all;
            }
        }
        return grown;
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
    bool IsTakenByAnother(const engine::Collider& zone, Vec3 offset)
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
    Seen Look(const engine::Collider& zone, Vec3 offset) { return Look(zone, offset, surely); }

    Seen Look(const engine::Collider& zone, Vec3 offset, const std::vector<bool>& over)
    {
        const engine::Camera& camera = *engine::Camera::Main();
        bool near = false;
        for (const Vec3 point : PaintOf(zone)) {
            const Vec3 seen = camera.WorldToViewport(point - offset);
            const int x = static_cast<int>(seen.x * size.x);
            const int y = static_cast<int>((1 - seen.y) * size.y);
            if (seen.z <= 0 || x < 0 || y < 0 || x >= size.x || y >= size.y)
                continue;
            const std::size_t pixel = y * static_cast<std::size_t>(size.x) + x;
            if (over[pixel])
                return Seen::Over;
            near = near || nearly[pixel];
        }
        return near ? Seen::Unsure : Seen::Clear;
    }

    const engine::RigidBody& body;
    Vec3 keeper;
    Vec2 size;
    float pixelsPerUnit = 1;
    std::vector<bool> surely;
    /// Over by the margin, so that his idling does not take him off.
    std::vector<bool> firmly;
    std::vector<bool> nearly;
    std::map<const engine::Collider*, std::vector<Vec3>> paint;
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
        Sweep looking(play);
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

/// On each mount and in costume he is drawn higher and wider than on foot, and a mark takes him wherever that figure
/// lies over it.
TEST_F(Guide, MountedOrInCostumeEveryMarkTakesTheKeeperWhereverHisFigureIsDrawnOverIt)
{
    OpenPlots(play, {"Ground_2_0"});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    const auto sweep = [&](std::string_view figure) {
        SCOPED_TRACE(figure);
        // A mount's outline on the screen is known to within a few pixels.
        constexpr int EDGE = 6;
        Sweep looking(play, EDGE);
        for (const engine::Collider* zone : Sweep::MarkedZones())
            looking.Approach(*zone);
        EXPECT_EQ(looking.faults, 0);
    };
    DinoMountPresenter& rider = DinoMountPresenter::OfAvatar();
    for (const auto& [key, mount] : Hub().DinoMountManager().DinoMountModels()) {
        rider.RideMount(mount);
        play.Wait(1s);
        ASSERT_TRUE(rider.IsRiding());
        sweep(key);
    }
    rider.StopRiding();
    play.Wait(1s);
    Hub().CharacterManager().ChangeCharacterStatusTo(CharacterManager::CharacterStatus::Cosplay, GroundPartType::Part1,
                                                     true);
    play.Wait(1s);
    ASSERT_EQ(Hub().CharacterManager().CurrentCharacterStatus(), CharacterManager::CharacterStatus::Cosplay);
    sweep("in costume");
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
        return price && price->AsksForCoins();
    }
    return false;
}

/// Whether the mark of `zone` itself did what it does: its price took a coin, its shop or its tasks opened, or its
/// dig started to fill its ring.
class Outcome {
public:
    Outcome(const engine::Collider& zone, std::string kind) : zone(zone), kind(std::move(kind)), left(PriceLeft())
    {
        if (auto* site = Site())
            site->progress->SetFillAmount(0);
    }

    bool Happened() const
    {
        if (kind == "dig site")
            return Site() && Site()->progress->FillAmount() > 0;
        if (kind == "store")
            return Dialogs().IAPDialogLoaded() && Dialogs().GetIAPDialog().IsShowing();
        if (kind == "task board")
            return Dialogs().DailyTaskDialogLoaded() && Dialogs().GetDailyTaskDialog().IsShowing();
        return PriceLeft() < left;
    }

private:
    RelicPresenter* Site() const { return zone.Self().GetInParent<RelicPresenter>(); }

    /// What is left to pay for what the mark sells, if it sells anything.
    double PriceLeft() const
    {
        const engine::Object& self = zone.Self();
        if (kind == "plot") {
            const auto* plot = Hub().groundManager().ItemModel(self.Ancestor(3)->Name(), self.Parent()->Name());
            return plot ? plot->UnlockPriceLeft() : 0;
        }
        if (kind == "plot upgrade") {
            const auto* plot = Hub().groundManager().ItemModel(self.Ancestor(4)->Name());
            return plot ? plot->UpgradeL2PriceLeft() : 0;
        }
        if (kind == "construction") {
            const auto* construction = ConstructionOfZone(zone);
            return construction ? construction->PriceLeft() : 0;
        }
        return 0;
    }

    const engine::Collider& zone;
    std::string kind;
    double left;
};

/// The sweep above asks the zones; this asks the game. Where his figure first covers a mark's paint from each side,
/// with the finger up, the mark must do what it does within half a second.
TEST_F(Guide, EveryMarkActsWithinHalfASecondWhereHisFigureFirstCoversItsPaint)
{
    constexpr auto SOON = 0.5s;
    /// Of each kind in each park, enough to meet every neighbourhood of the first parks.
    constexpr int MOST_OF_A_KIND = 6;
    std::map<std::string, std::pair<int, int>> tally;
    std::set<std::string> selected;
    const auto visit = [&](std::string_view park) {
        SCOPED_TRACE(park);
        std::map<std::string, int> seen;
        Sweep looking(play);
        std::vector<std::tuple<const engine::Collider*, std::string, std::string_view, Vec3>> visits;
        for (const engine::Collider* zone : Sweep::MarkedZones()) {
            const std::string kind = KindOf(zone->Self());
            if (!ActsAtOnce(*zone, kind) || ++seen[kind] > MOST_OF_A_KIND)
                continue;
            selected.insert(kind);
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
            const auto where = [&] {
                return fmt::format("standing {} the mark of {} at {}, {}", side, zone->Self().Path(), feet.x, feet.z);
            };
            if (!zone->IsActiveAndEnabled()) {
                ADD_FAILURE() << where() << ": the mark went while he walked off";
                continue;
            }
            const Outcome outcome(*zone, kind);
            try {
                PutAvatar(feet.x, feet.z);
            } catch (const Broken&) {
                // Off the island's edge, where no player stands.
                fmt::print("{}: off the island\n", where());
                continue;
            }
            play.Wait(SOON);
            auto& [approaches, acted] = tally[kind];
            ++approaches;
            if (outcome.Happened())
                ++acted;
            else
                ADD_FAILURE() << where() << ", his figure over its paint, it does nothing in half a second";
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
    EXPECT_THAT(selected, testing::UnorderedElementsAre("plot", "plot upgrade", "construction", "dig site", "store",
                                                        "task board"));
    for (const std::string& kind : selected) {
        EXPECT_GT(tally[kind].first, 0) << "no " << kind << " was approached";
        EXPECT_EQ(tally[kind].second, tally[kind].first) << kind;
    }
}

/// The figure of a rider stands higher on the screen than his feet: the first plot's mark and the first dig site must
/// act wherever he and his mount are first drawn over them, on every mount.
TEST_F(Guide, OnEveryMountTheFirstMarksActWithinHalfASecondWhereHisFigureFirstCoversThem)
{
    constexpr auto SOON = 0.5s;
    OpenPlots(play, {"Ground_2_0"});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    const Vec3 home = Hands::AvatarPosition();
    DinoMountPresenter& rider = DinoMountPresenter::OfAvatar();
    for (const auto& [key, mount] : Hub().DinoMountManager().DinoMountModels()) {
        SCOPED_TRACE(key);
        PutAvatar(home.x, home.z);
        rider.RideMount(mount);
        play.Wait(1s);
        ASSERT_TRUE(rider.IsRiding());
        Player(play).ClearScreen();
        Sweep looking(play);
        std::set<std::string> tried;
        for (const engine::Collider* zone : Sweep::MarkedZones()) {
            const std::string kind = KindOf(zone->Self());
            if ((kind != "plot" && kind != "dig site") || !ActsAtOnce(*zone, kind) || tried.contains(kind))
                continue;
            // The sweep looks through the camera as it stands at home.
            PutAvatar(home.x, home.z);
            play.Wait(SOON);
            // One that a neighbour keeps from him on most sides tells little.
            const auto places = looking.FirstSeenOver(*zone);
            if (places.size() < 2)
                continue;
            tried.insert(kind);
            for (const auto& [side, feet] : places) {
                PutAvatar(home.x, home.z);
                play.Wait(SOON);
                Player(play).ClearScreen();
                SetCoins(1);
                const Outcome outcome(*zone, kind);
                try {
                    PutAvatar(feet.x, feet.z);
                } catch (const Broken&) {
                    fmt::print("riding up {} to the mark of {}: off the island\n", side, zone->Self().Path());
                    continue;
                }
                play.Wait(SOON);
                EXPECT_TRUE(outcome.Happened())
                    << "riding up " << side << " to the mark of " << zone->Self().Path() << ", drawn over it at "
                    << feet.x << ", " << feet.z << ", nothing happens in half a second";
            }
        }
        EXPECT_THAT(tried, testing::UnorderedElementsAre("plot", "dig site"));
    }
}

/// A pen's coin ring with nothing to collect lies just below its decoration's price. Standing on the ring, the keeper
/// is drawn over the price's mark, which must take him; a ring that has something to do takes him in its place.
TEST_F(Guide, AMarkWithNothingToDoNeverKeepsTheKeeperFromOneThatHeIsDrawnOver)
{
    const auto zones = Sweep::MarkedZones();
    const auto price = std::ranges::find_if(zones, [](const engine::Collider* zone) {
        return KindOf(zone->Self()) == "plot" && ActsAtOnce(*zone, "plot");
    });
    ASSERT_NE(price, zones.end());
    const Vec3 centre = (*price)->Self().Position();
    engine::Object& ring = engine::NewObject("Ring");
    ring.SetPosition(centre - Vec3(0, 0, 3));
    AddMarkedZone(ring, {.picture = "Collect"});
    bool ringHasWork = false;
    ring.Require<MarkedZone>().hasWork = [&] { return ringHasWork; };
    const auto& body = engine::FindWithTag(Tags::Player)->Require<engine::RigidBody>();
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "the ring has something to do" : "the ring has nothing to do");
        ringHasWork = busy;
        PutAvatar(centre.x, centre.z - 10);
        play.Wait(0.5s);
        SetCoins(1);
        const Outcome outcome(**price, "plot");
        PutAvatar(ring.Position().x, ring.Position().z);
        play.Wait(0.5s);
        const auto within = body.Triggers();
        EXPECT_EQ(std::ranges::count(within, *price), busy ? 0 : 1);
        EXPECT_EQ(std::ranges::count(within, ring.Get<engine::Collider>()), busy ? 1 : 0);
        EXPECT_EQ(outcome.Happened(), !busy)
            << "his feet on the ring, his figure over the mark of " << (*price)->Self().Path();
    }
}

/// The pen's decoration is sold just above the pen's ring. Walking up from the ring, the keeper's head lies over the
/// decoration's mark while his feet are still on the ring: at its rim, a ring with nothing to collect leaves him to the
/// price, and one with coins in it pays them out first; standing well inside it, he has come for the pen's sheet.
TEST_F(Guide, APensRingWithNothingToCollectLeavesTheKeeperToThePriceHeIsDrawnOverAboveIt)
{
    OpenPlots(play, {"Ground_2_0"}, true);
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    const auto rings = engine::SceneTree().GetAllInChildren<NestTriggerPresenter>(engine::Inactive::Skip);
    const auto pen = std::ranges::find_if(
        rings, [](const NestTriggerPresenter* ring) { return ring->nestPresenter->nestID == NestManager::NEST_1_ID; });
    ASSERT_NE(pen, rings.end());
    NestPresenter& nest = *(*pen)->nestPresenter;
    const auto& ring = (*pen)->Self().At("SmallTrigger").Require<engine::Collider>();
    const auto& price = Construction("Constructions_1_decor3")
                            .At("ConstructionTriggerContainer/UnlockTrigger")
                            .Require<engine::Collider>();
    ASSERT_TRUE(ActsAtOnce(price, "construction"));
    const Vec3 centre = ring.Self().Position();
    const auto& avatar = *engine::FindWithTag(Tags::Player);
    const auto& chooser = avatar.Require<ZoneChooser>();
    const auto& body = avatar.Require<engine::RigidBody>();
    enum class Acts { Price, Ring, Sheet };
    struct Case {
        std::string_view name;
        Vec2 feet;
        double stored;
        Acts acts;
    };
    // Toward the decoration's mark, up and to the right.
    const std::array cases{
        Case{"at the rim, nothing in the pen", {1, 0.9f}, 0, Acts::Price},
        Case{"at the rim, coins in the pen", {1, 0.9f}, 50, Acts::Ring},
        Case{"in the middle, nothing in the pen", {0.3f, 0.3f}, 0, Acts::Sheet},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        PutAvatar(centre.x, centre.z - 10);
        play.Wait(0.5s);
        Player(play).ClearScreen();
        SetCoins(1);
        nest.NestModel().CurrentStorageModel.StoredCoin = tried.stored;
        const Outcome outcome(price, "construction");
        const Vec3 feet = centre + Vec3{tried.feet.x, 0, tried.feet.y};
        PutAvatar(feet.x, feet.z);
        const Vec3 offset = Vec3{feet.x, avatar.Position().y, feet.z} - avatar.Position();
        ASSERT_EQ(ring.DistanceToFootprint(Hands::AvatarPosition()), 0.0f) << "his feet are off the ring";
        const auto parts = chooser.FigureAt(offset);
        ASSERT_TRUE(IsDrawnOver(price, {.parts = parts, .eye = chooser.EyeAt(offset)}))
            << "his figure is not drawn over the decoration's mark";
        play.Wait(0.5s);
        if (tried.acts == Acts::Ring) {
            EXPECT_EQ(nest.CurrentStoredCoin(), 0) << "the pen's coins were not collected";
            continue;
        }
        const auto within = body.Triggers();
        const bool toPrice = tried.acts == Acts::Price;
        EXPECT_EQ(std::ranges::count(within, &price), toPrice ? 1 : 0);
        EXPECT_EQ(std::ranges::count(within, &ring), toPrice ? 0 : 1);
        EXPECT_EQ(outcome.Happened(), toPrice) << "the decoration's price";
        EXPECT_EQ(Dialogs().DinoNestedDialogLoaded() && Dialogs().GetDinoNestedDialog()->IsShowing(), !toPrice)
            << "the pen's sheet";
    }
}

/// The Main Gate's coin ring beside a neighbour just above it, which he is drawn over from the ring's rim: with no
/// takings the ring leaves him to the neighbour, with takings it collects them; standing well inside it, or standing
/// still with its dialog up, he keeps its dialog even when the neighbour comes to have something to do.
TEST_F(Guide, ABuildingsCoinRingWithNothingToCollectLeavesTheKeeperToANeighbourHeIsDrawnOver)
{
    Build(play, {GATE});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    ConstructionItemModel& gate = *Hub().ConstructionManager().ItemModel(GATE);
    const auto& ring = Construction(GATE).At("ConsFuncTriggerContainer/InteractionTrigger").Require<engine::Collider>();
    const Vec3 centre = ring.Self().Position();
    engine::Object& neighbour = engine::NewObject("Neighbour");
    neighbour.SetPosition(centre + Vec3(0, 0, 2.5f));
    AddMarkedZone(neighbour, {.picture = "Collect"});
    bool neighbourHasWork = true;
    neighbour.Require<MarkedZone>().hasWork = [&] { return neighbourHasWork; };
    const auto& avatar = *engine::FindWithTag(Tags::Player);
    const auto& chooser = avatar.Require<ZoneChooser>();
    const auto& body = avatar.Require<engine::RigidBody>();
    const auto dialogIsUp = [&] {
        return Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowingFor(gate);
    };
    enum class Takes { Neighbour, Ring };
    struct Case {
        std::string_view name;
        float up;
        double takings;
        /// The neighbour has nothing to do as he comes, and something once he stands there.
        bool neighbourWakes;
        Takes takes;
    };
    const std::array cases{
        Case{"at the rim, nothing to collect", 0.9f, 0, false, Takes::Neighbour},
        Case{"at the rim, takings to collect", 0.9f, 50, false, Takes::Ring},
        Case{"in the middle, nothing to collect", 0.2f, 0, false, Takes::Ring},
        Case{"at the rim, its dialog up, and the neighbour comes to have work", 0.9f, 0, true, Takes::Ring},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        PutAvatar(centre.x, centre.z - 10);
        play.Wait(0.5s);
        Player(play).ClearScreen();
        neighbourHasWork = !tried.neighbourWakes;
        if (tried.takings > 0)
            Hub().ConstructionManager().FunctionManager().IncreaseSingleGoods(gate, tried.takings, 0);
        const double coins = Hub().coinManage().CurrentCoin();
        const Vec3 feet = centre + Vec3{0, 0, tried.up};
        PutAvatar(feet.x, feet.z);
        const Vec3 offset = Vec3{feet.x, avatar.Position().y, feet.z} - avatar.Position();
        ASSERT_EQ(ring.DistanceToFootprint(Hands::AvatarPosition()), 0.0f) << "his feet are off the ring";
        const auto parts = chooser.FigureAt(offset);
        ASSERT_TRUE(IsDrawnOver(*neighbour.Get<engine::Collider>(), {.parts = parts, .eye = chooser.EyeAt(offset)}))
            << "his figure is not drawn over the neighbour";
        play.Wait(1.5s);
        if (tried.neighbourWakes) {
            ASSERT_TRUE(dialogIsUp());
            neighbourHasWork = true;
            play.Wait(1s);
        }
        const auto within = body.Triggers();
        const bool toRing = tried.takes == Takes::Ring;
        EXPECT_EQ(std::ranges::count(within, &ring), toRing ? 1 : 0);
        EXPECT_EQ(std::ranges::count(within, neighbour.Get<engine::Collider>()), toRing ? 0 : 1);
        EXPECT_EQ(dialogIsUp(), toRing) << "the gate's dialog";
        EXPECT_EQ(Hub().coinManage().CurrentCoin() > coins, tried.takings > 0) << "the takings";
    }
}

/// The rings that do nothing but open a dialog: the helipad's, the store's and the task board's, each beside a
/// neighbour just above it that he is drawn over from its rim, as a dig ring lies above the helipad. At the rim the
/// neighbour takes him; standing well inside the ring, or standing still with its dialog up, he keeps its dialog even
/// when the neighbour comes to have something to do.
TEST_F(Guide, ARingThatOnlyOpensADialogLeavesTheKeeperToANeighbourHeIsDrawnOver)
{
    FullPark(play);
    // A dig site lies just above the helipad: the neighbour stands for it, and says when it has something to do.
    for (RelicPresenter* site : engine::SceneTree().GetAllInChildren<RelicPresenter>(engine::Inactive::Skip))
        site->Self().SetActive(false);
    const auto& helipad = *Hub().ConstructionManager().ItemModel(LandingFieldManager::LANDING_OBJ_ID);
    struct Ring {
        std::string_view name;
        const engine::Collider* zone;
        std::function<bool()> dialogIsUp;
    };
    const std::array rings{
        Ring{"the helipad's ring",
             &Hub().ConstructionManager().InteractionTriggerForItemModel(helipad)->Require<engine::Collider>(),
             [] { return Dialogs().ApronDialogLoaded() && Dialogs().GetApronDialog().IsShowing(); }},
        Ring{"the store's",
             &engine::FindComponent<PlayRoom::Constructions::StoreTriggerPresenter>()
                  ->Self()
                  .Require<engine::Collider>(),
             [] { return Dialogs().IAPDialogLoaded() && Dialogs().GetIAPDialog().IsShowing(); }},
        Ring{"the task board's", &engine::FindComponent<TaskBoardPresenter>()->Self().Require<engine::Collider>(),
             [] { return Dialogs().DailyTaskDialogLoaded() && Dialogs().GetDailyTaskDialog().IsShowing(); }},
    };
    enum class Takes { Neighbour, Ring };
    struct Case {
        std::string_view name;
        float up;
        /// The neighbour has nothing to do as he comes, and something once he stands there.
        bool neighbourWakes;
        Takes takes;
    };
    const std::array cases{
        Case{"at the rim", 0.9f, false, Takes::Neighbour},
        Case{"in the middle", 0.2f, false, Takes::Ring},
        Case{"at the rim, its dialog up, and the neighbour comes to have work", 0.9f, true, Takes::Ring},
    };
    const auto& avatar = *engine::FindWithTag(Tags::Player);
    const auto& chooser = avatar.Require<ZoneChooser>();
    const auto& body = avatar.Require<engine::RigidBody>();
    // Where he comes from, away from them all.
    const Vec3 away = avatar.Position();
    for (const Ring& ring : rings) {
        SCOPED_TRACE(ring.name);
        ASSERT_TRUE(ring.zone->IsActiveAndEnabled());
        const Vec3 centre = ring.zone->Self().Position();
        engine::Object& neighbour = engine::NewObject("Neighbour");
        neighbour.SetPosition(centre + Vec3(0, 0, 2.5f));
        AddMarkedZone(neighbour, {.picture = "Collect"});
        bool neighbourHasWork = true;
        neighbour.Require<MarkedZone>().hasWork = [&] { return neighbourHasWork; };
        const auto& neighbourZone = neighbour.Require<engine::Collider>();
        for (const Case& tried : cases) {
            SCOPED_TRACE(tried.name);
            PutAvatar(away.x, away.z);
            play.Wait(0.5s);
            Player(play).ClearScreen();
            ASSERT_FALSE(ring.dialogIsUp());
            neighbourHasWork = !tried.neighbourWakes;
            const Vec3 feet = centre + Vec3{0, 0, tried.up};
            PutAvatar(feet.x, feet.z);
            const Vec3 offset = Vec3{feet.x, avatar.Position().y, feet.z} - avatar.Position();
            ASSERT_EQ(ring.zone->DistanceToFootprint(Hands::AvatarPosition()), 0.0f) << "his feet are off the ring";
            const auto parts = chooser.FigureAt(offset);
            ASSERT_TRUE(IsDrawnOver(neighbourZone, {.parts = parts, .eye = chooser.EyeAt(offset)}))
                << "his figure is not drawn over the neighbour";
            play.Wait(1.5s);
            if (tried.neighbourWakes) {
                ASSERT_TRUE(ring.dialogIsUp());
                neighbourHasWork = true;
                play.Wait(1s);
            }
            const auto within = body.Triggers();
            const bool toRing = tried.takes == Takes::Ring;
            EXPECT_EQ(std::ranges::count(within, ring.zone), toRing ? 1 : 0);
            EXPECT_EQ(std::ranges::count(within, &neighbourZone), toRing ? 0 : 1);
            EXPECT_EQ(ring.dialogIsUp(), toRing) << "its dialog";
        }
        engine::Destroy(&neighbour);
        play.Wait(0.1s);
    }
}

/// Leading a visitor, he comes up to the goal from beside a stall: his feet are still on a ring that always has work,
/// such as a check-in ring, while his figure is already drawn over the goal. Arriving opens nothing, so the goal ends
/// the escort there and the ring keeps him too.
TEST_F(Guide, TheEscortsGoalEndsItWhereHeIsDrawnOverItWhateverRingHisFeetAreOn)
{
    auto* goal = engine::FindComponent<DestinationPresenter>();
    ASSERT_NE(goal, nullptr);
    const auto& avatar = *engine::FindWithTag(Tags::Player);
    const auto& chooser = avatar.Require<ZoneChooser>();
    const auto& body = avatar.Require<engine::RigidBody>();
    const Vec3 centre = avatar.Position();
    engine::Object& ring = engine::NewObject("Ring");
    ring.SetPosition(centre);
    AddMarkedZone(ring, {.picture = "CheckIn"});
    const auto& ringZone = ring.Require<engine::Collider>();
    const auto& goalZone = goal->Self().Require<engine::Collider>();
    PutAvatar(centre.x, centre.z + 0.9f);
    play.Wait(0.5s);
    ASSERT_EQ(std::ranges::count(body.Triggers(), &ringZone), 1) << "the ring did not take him";
    bool arrived = false;
    goal->ShowDestination(centre + Vec3(0, 0, 3.6f));
    goal->OnPlayerArrive = [&] { arrived = true; };
    ASSERT_EQ(ringZone.DistanceToFootprint(Hands::AvatarPosition()), 0.0f) << "his feet are off the ring";
    ASSERT_GT(goalZone.DistanceToFootprint(Hands::AvatarPosition()).value_or(0), 0.0f) << "his feet are on the goal";
    const auto parts = chooser.FigureAt(engine::ZERO);
    ASSERT_TRUE(IsDrawnOver(goalZone, {.parts = parts, .eye = chooser.EyeAt(engine::ZERO)}))
        << "his figure is not drawn over the goal";
    play.Wait(0.5s);
    EXPECT_TRUE(arrived) << "the escort did not end";
    EXPECT_EQ(std::ranges::count(body.Triggers(), &ringZone), 1) << "the ring let him go";
}

/// Stepping on a ring with coins in it, then off and on again at once, as a keeper does who walks along its rim: the
/// coins of the first visit are still flying when the second opens the dialog. Closed by the player, or closed to go
/// on to what it leads to, such as the merge game, the dialog must not open again by itself when they land.
TEST_F(Guide, ARingsDialogThatHeClosedDoesNotOpenAgainWhenTheCoinsOfAnEarlierVisitLand)
{
    Build(play, {GATE});
    OpenPlots(play, {"Ground_2_0"}, true);
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    // Twins, for the merge game.
    for (int twin = 0; twin < 2; ++twin)
        AddDino("dino_1", NestManager::NEST_1_ID);
    play.Restart();
    const auto rings = engine::SceneTree().GetAllInChildren<NestTriggerPresenter>(engine::Inactive::Skip);
    const auto pen = std::ranges::find_if(
        rings, [](const NestTriggerPresenter* ring) { return ring->nestPresenter->nestID == NestManager::NEST_1_ID; });
    ASSERT_NE(pen, rings.end());
    NestPresenter& nest = *(*pen)->nestPresenter;
    ConstructionItemModel& gate = *Hub().ConstructionManager().ItemModel(GATE);
    struct Case {
        std::string_view name;
        const engine::Collider* ring;
        std::function<void()> fill;
        std::function<bool()> dialogIsUp;
        /// Tapped to go on from the dialog; without, the player closes it.
        std::string_view goOn;
    };
    const auto& penRing = (*pen)->Self().At("SmallTrigger").Require<engine::Collider>();
    const auto fillPen = [&] { nest.NestModel().CurrentStorageModel.StoredCoin = 50; };
    const auto penDialogIsUp = [&] {
        return Dialogs().DinoNestedDialogLoaded() && Dialogs().GetDinoNestedDialog()->IsShowingFor(nest);
    };
    const std::array cases{
        Case{"the pen's ring", &penRing, fillPen, penDialogIsUp, {}},
        Case{"the pen's ring, on to the merge game", &penRing, fillPen, penDialogIsUp, "DinoNestedDialog/MergeButton"},
        Case{"the gate's coin ring",
             &Construction(GATE).At("ConsFuncTriggerContainer/InteractionTrigger").Require<engine::Collider>(),
             [&] { Hub().ConstructionManager().FunctionManager().IncreaseSingleGoods(gate, 50, 0); },
             [&] {
                 return Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowingFor(gate);
             },
             {}},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        const Vec3 centre = tried.ring->Self().Position();
        PutAvatar(centre.x, centre.z - 10);
        play.Wait(0.5s);
        Player(play).ClearScreen();
        tried.fill();
        const double coins = Hub().coinManage().CurrentCoin();
        PutAvatar(centre.x, centre.z);
        play.Wait(0.1s);
        PutAvatar(centre.x, centre.z - 10);
        play.Wait(0.1s);
        PutAvatar(centre.x, centre.z);
        ASSERT_TRUE(play.WaitUntil(tried.dialogIsUp, 1s)) << "stepping on again opens nothing";
        if (tried.goOn.empty()) {
            Player(play).ClearScreen();
        } else {
            play.Wait(0.5s);
            hands.Tap(tried.goOn);
        }
        ASSERT_FALSE(tried.dialogIsUp());
        // Long enough for every coin to land.
        play.Wait(4s);
        EXPECT_GT(Hub().coinManage().CurrentCoin(), coins) << "the coins were not collected";
        EXPECT_FALSE(tried.dialogIsUp()) << "the dialog that he left opened again by itself";
        if (!tried.goOn.empty()) {
            EXPECT_TRUE(DinoMergeManager::IsInMergeGame()) << "the merge game did not open, or closed";
            hands.Tap("DinoMergeDialog/CloseButton");
            play.Wait(1s);
        }
    }
}

/// Coming up to the Ice Cream Stand's coin ring from the front, where the arrow points, his feet cross the check-in
/// ring below it while his figure is already drawn over the coin ring: the ring that the arrow points at takes him and
/// opens its dialog, and no shift starts. Without the arrow, his feet say where he is, and the counter takes him.
TEST_F(Guide, TheRingThatTheArrowPointsAtTakesTheKeeperFromTheCheckInRingHisFeetAreOn)
{
    constexpr auto STAND = "Constructions_3_dian1";
    Build(play, {STAND});
    SetLevel(play, GuideManager::interactionTriggerShowLevel);
    const ConstructionItemModel& stand = *Hub().ConstructionManager().ItemModel(STAND);
    const auto& coinRing =
        Construction(STAND).At("ConsFuncTriggerContainer/InteractionTrigger").Require<engine::Collider>();
    const auto& checkIn = Hub()
                              .ConstructionManager()
                              .ObjManager()
                              .ConstructionItemPresenterForConstructionID(STAND)
                              ->CheckInTrigger()
                              ->Require<engine::Collider>();
    const auto& avatar = *engine::FindWithTag(Tags::Player);
    const auto& chooser = avatar.Require<ZoneChooser>();
    const auto& body = avatar.Require<engine::RigidBody>();
    const auto dialogIsUp = [&] {
        return Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowingFor(stand);
    };

    // From the check-in ring's middle toward the coin ring, the first spot where he is drawn over the coin ring.
    const Vec3 from = checkIn.Self().Position();
    const Vec3 to = coinRing.Self().Position();
    std::optional<Vec3> feet;
    constexpr int STEPS = 100;
    for (int step = 0; step <= STEPS && !feet; ++step) {
        const Vec3 at = from + (to - from) * (static_cast<float>(step) / STEPS);
        PutAvatar(at.x, at.z);
        const Vec3 offset = Vec3{at.x, avatar.Position().y, at.z} - avatar.Position();
        const auto parts = chooser.FigureAt(offset);
        if (checkIn.DistanceToFootprint(Hands::AvatarPosition()) == 0.0f &&
            coinRing.DistanceToFootprint(Hands::AvatarPosition()) > 0.0f &&
            IsDrawnOver(coinRing, {.parts = parts, .eye = chooser.EyeAt(offset)}))
            feet = at;
    }
    ASSERT_TRUE(feet) << "nowhere is he drawn over the coin ring with his feet on the check-in ring";

    struct Case {
        std::string_view name;
        bool arrow;
    };
    for (const Case tried : {Case{"the arrow at the coin ring", true}, Case{"no arrow", false}}) {
        SCOPED_TRACE(tried.name);
        PutAvatar(to.x, to.z - 12);
        play.Wait(0.5s);
        Player(play).ClearScreen();
        ArrowNavigationHelper::TryDismissGuideToPosition();
        if (tried.arrow)
            ArrowNavigationHelper::TryGuideToMainTaskPosition(to);
        play.Wait(0.1s);
        ASSERT_FALSE(dialogIsUp());
        PutAvatar(feet->x, feet->z);
        EXPECT_EQ(play.WaitUntil(dialogIsUp, 0.5s), tried.arrow) << "the stand's dialog";
        play.Wait(2s);
        const auto within = body.Triggers();
        EXPECT_EQ(std::ranges::count(within, &coinRing), tried.arrow ? 1 : 0);
        EXPECT_EQ(std::ranges::count(within, &checkIn), tried.arrow ? 0 : 1);
        EXPECT_EQ(ArtificialCheckinManager::isInArtificialCheckin(), !tried.arrow) << "serving at the counter";
    }
}

/// Hears every zone that the keeper enters.
class Arriving : public engine::Component {
public:
    int arrivals = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override { arrivals += other.HasTag(Tags::Player) ? 1 : 0; }
};

/// Standing on the zone where a building's levels or abilities are bought, with its dialog closed, the player asks a
/// mission to show him the way there: he is there already, so the zone acts as if he had just stepped onto it, within
/// half a second, and no arrow, not even one that he asked for earlier, points at his feet. So for every zone that a
/// mission of the table leads to.
TEST_F(Guide, AMissionsZoneThatHeStandsOnWhenHeAsksTheWayActsAtOnce)
{
    FullPark(play);
    auto& missions = Hub().MainMissionsManager();
    const auto dialogIsUp = [] {
        return Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowing();
    };
    std::vector<Vec3> tried;
    for (; missions.CurrentModel(); missions.GetRewards()) {
        auto& mission = *missions.CurrentModel();
        const auto aim = mission.NeedGuide() && !mission.IsFinished() ? mission.NeedGuidePosition() : std::nullopt;
        if (aim && std::ranges::count(tried, *aim) == 0) {
            SCOPED_TRACE(mission.ID);
            tried.push_back(*aim);
            PutAvatar(aim->x, aim->z);
            // Long enough for any takings to land and its dialog to open, which he then closes.
            play.Wait(4s);
            Player(play).ClearScreen();
            ASSERT_FALSE(dialogIsUp());
            const auto zones = engine::FindWithTag(Tags::Player)->Require<engine::RigidBody>().Triggers();
            const auto zone = std::ranges::find_if(
                zones, [&](const engine::Collider* ring) { return ring->DistanceToFootprint(*aim) == 0.0f; });
            ASSERT_NE(zone, zones.end()) << "he does not stand on the zone";
            auto& heard = (*zone)->Self().Add<Arriving>();
            // As if he had asked the way before, from afar.
            ArrowNavigationHelper::TryGuideToMainTaskPosition(*aim);
            hands.Tap("MainTaskButton");
            hands.Tap("MainTaskDialog/GuideButton");
            EXPECT_TRUE(play.WaitUntil([&] { return heard.arrivals > 0; }, 0.5s)) << "the zone did not act";
            EXPECT_TRUE(play.WaitUntil(dialogIsUp, 3s)) << "its dialog did not open";
            EXPECT_FALSE(ArrowGuiderPresenter::Find()->IsShowing()) << "the arrow points at his feet";
            engine::Destroy(&heard);
            Player(play).ClearScreen();
        }
        mission.HasFinished = true;
    }
    EXPECT_GT(tried.size(), 1U);
}

/// Hears every zone that the keeper leaves.
class Leaving : public engine::Component {
public:
    std::vector<const engine::Collider*> left;

private:
    void OnTriggerExit(engine::Collider& other) override { left.push_back(&other); }
};

/// Standing still where his figure first reaches a mark's paint, he breathes and his mount bobs its head, which carries
/// the figure on and off its rim: the mark that took him keeps him, so that the gate's check-in never starts over and
/// the task board's dialog never closes by itself.
TEST_F(Guide, StandingStillAtAMarksRimOnFootOrMountedHeNeverLeavesIt)
{
    constexpr float STEP = 0.1f;
    constexpr float CLOSER = 0.05f;
    constexpr auto IDLING = 3s;
    FullPark(play);
    engine::Object& avatar = *engine::FindWithTag(Tags::Player);
    const auto& body = avatar.Require<engine::RigidBody>();
    auto& leaving = avatar.Add<Leaving>();
    const auto isIn = [&](const engine::Collider& zone) { return std::ranges::count(body.Triggers(), &zone) > 0; };
    DinoMountPresenter& rider = DinoMountPresenter::OfAvatar();
    std::vector<std::string> figures{"on foot"};
    for (const auto& [key, mount] : Hub().DinoMountManager().DinoMountModels())
        figures.push_back(key);
    for (const std::string& figure : figures) {
        SCOPED_TRACE(figure);
        const auto zones = std::to_array<std::pair<std::string_view, const engine::Collider*>>({
            {"the gate's check-in",
             &Construction(GATE).At("ConsFuncTriggerContainer/CheckInTrigger").Require<engine::Collider>()},
            {"the task board", &engine::FindComponent<TaskBoardPresenter>()->Self().Require<engine::Collider>()},
        });
        for (const auto& [name, zone] : zones) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(zone->IsActiveAndEnabled());
            const Vec3 centre = zone->Self().Position();
            const auto standBelow = [&](float out) {
                PutAvatar(centre.x, centre.z - out);
                if (figure != "on foot" && !rider.IsRiding()) {
                    rider.RideMount(Hub().DinoMountManager().DinoMountModels().at(figure));
                    play.Wait(1s);
                }
            };
            const auto awayAndBack = [&](float out) {
                standBelow(out + 10);
                play.Wait(0.5s);
                Player(play).ClearScreen();
                standBelow(out);
            };
            // Riding up from below, the first place where the mark takes him.
            float first = 9;
            awayAndBack(first);
            for (; first > 0 && !isIn(*zone); first -= STEP) {
                standBelow(first);
                play.Wait(0.1s);
            }
            ASSERT_TRUE(isIn(*zone)) << "nothing took him on the way in";
            // About there, wherever it takes him, it keeps him while he idles.
            int taken = 0;
            for (float out = first + STEP; out > first - 3 * STEP; out -= CLOSER) {
                awayAndBack(out);
                leaving.left.clear();
                bool in = false;
                int exits = 0;
                for (engine::Seconds idled{}; idled < IDLING; idled += Playthrough::FRAME) {
                    play.Frame();
                    in = in || isIn(*zone);
                    exits = static_cast<int>(std::ranges::count(leaving.left, zone));
                }
                taken += in ? 1 : 0;
                EXPECT_EQ(exits, 0) << "standing still " << out << " below the middle of the mark, it let him go "
                                    << exits << " times";
            }
            EXPECT_GT(taken, 0);
        }
        if (rider.IsRiding())
            rider.StopRiding();
        play.Wait(1s);
    }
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
