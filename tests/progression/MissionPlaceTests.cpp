#include "core/events/NotificationCenter.h"
#include "dinos/nests/NestManager.h"
#include "engine/ui/Ui.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playscreen/camera/CameraManager.h"
#include "playtest/player/Player.h"
#include "playtest/player/Tutorial.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "progression/navigation/NavigateSignpostManager.h"
#include "progression/tutorial/GuideManager.h"

#include "support/MoneyTest.h"

namespace {

using namespace KRGame;
using namespace playtest;
using Mission = MainMissionsManager::MainMissionSingleModel;
using enum Mission::MissionConditionType;

/// The names of the offers that stand between the park and a plot at its highest level.
void AddCompletion(const GroundItemModel& plot, std::set<std::string>& way)
{
    auto& grounds = Hub().groundManager();
    for (const GroundItemModel* at = &plot; at && at->IsLocked();
         at = grounds.ItemModel(at->GroundID, at->SourceTriggerDirection))
        way.insert(at->GroundID);
    if (!plot.IsAtMaxLevel() && plot.MaxLevel > GroundLevel::Level1) {
        way.insert("the pen on " + plot.GroundID);
        if (const GroundItemModel* before = grounds.ItemModel(plot.UpgradeL2PreID))
            AddCompletion(*before, way);
    }
}

void AddSite(const ConstructionItemModel& construction, std::set<std::string>& way)
{
    if (construction.IsUnlocked())
        return;
    way.insert(construction.ConstructionID);
    for (const std::string& id : construction.Catalogue().UnlockedGroundIDs)
        AddCompletion(*Hub().groundManager().ItemModel(id), way);
    for (const std::string& id : construction.Catalogue().PREConstructionIDs)
        AddSite(*Constructions().ItemModel(id), way);
}

/// What a mission asks to be opened, and what is bought on the way there; empty when it asks for no place.
std::set<std::string> WayTo(const Mission& mission)
{
    std::set<std::string> way;
    if (mission.ConditionType == ConsUnlocked)
        AddSite(*Constructions().ItemModel(mission.TargetID), way);
    if (const NestModel* nest = Nests().NestModelForID(mission.TargetID);
        mission.ConditionType == NestUnlocked && !nest->IsUnlocked())
        AddCompletion(*Hub().groundManager().ItemModel(nest->metadataModel.initGroundID), way);
    return way;
}

/// A player who does what the missions ask, and buys only what the screen leads him to: below the beginner level the
/// hint's arrow, from then on the signpost of what to buy next.
class MissionPlaces : public MoneyTest {
protected:
    void SetUp() override
    {
        MoneyTest::SetUp();
        // Where the tutorial leaves the park, less the hints to serve by hand: this player leaves that to others.
        PlayTutorial(play);
        Hub().TrySave(true);
        engine::Prefs().SetString(GuideManager::Keys::FINISHED_GUIDE_SAVED_KEY,
                                  "[1,2,3,4,5,6,7,8,9,10,11,13,14,15,16]");
        engine::Prefs().Commit();
        play.Kill();
        play.Start();
    }

    static Mission* Current() { return Hub().MainMissionsManager().CurrentModel(); }

    /// Where the screen leads now, once it has had the time to change its mind after the last purchase.
    std::optional<engine::Vec3> Lead()
    {
        constexpr auto SIGNPOST_DELAY = 21s;
        if (Levels().Level() < GuideManager::beginnerLevel) {
            play.Wait(1.5s);
            const auto* arrow = ArrowGuiderPresenter::Find();
            return arrow && arrow->IsShowing() ? std::optional(arrow->arrowGuiderCollider->Position()) : std::nullopt;
        }
        // The delay runs from the last unlock, and a building may finish rising a little after it was paid for.
        const auto& target = engine::FindComponent<NavigateSignpostManager>()->CheapestTarget();
        play.Wait(SIGNPOST_DELAY);
        play.WaitUntil([&] { return target.has_value(); }, SIGNPOST_DELAY);
        return target;
    }

    /// Wherever its target lies, in view or beyond the edge.
    static bool SignpostInSight()
    {
        engine::Object& pin = *engine::SceneTree().FindDescendant("Cheapest");
        const auto images = pin.GetAllInChildren<engine::ui::Image>(engine::Inactive::Skip);
        return pin.IsActive() && !images.empty() &&
               std::ranges::all_of(images, [](const auto* image) { return image->Alpha() >= 1; });
    }

    /// What is sold where the screen leads: the offer whose zone, or the point that the arrow aims at for it, lies
    /// nearest.
    static std::optional<Offer> SoldAt(engine::Vec3 lead)
    {
        constexpr float NEAR = 3;
        std::optional<Offer> nearest;
        float best = NEAR;
        for (const Offer& offer : Offers()) {
            const float distance = std::min(LevelDistance(offer.zone, lead), LevelDistance(offer.landmark, lead));
            if (distance < best)
                std::tie(best, nearest) = std::pair(distance, offer);
        }
        return nearest;
    }

    void Buy(const Offer& offer)
    {
        Player player(play);
        player.ClearScreen();
        SetCoins(1e15);
        PutAvatar(offer.zone.x, offer.zone.z);
        if (!play.WaitUntil([&] { return offer.priceLeft() <= 0; }, 30s))
            throw Broken(offer.name + " takes no coins");
        play.Wait(2s);
        player.ClearScreen();
    }

    /// Buys what the screen leads to, and gives its name; empty when it leads to nothing that is sold.
    std::string FollowTheLead()
    {
        const auto lead = Lead();
        const auto offer = lead ? SoldAt(*lead) : std::nullopt;
        if (!offer)
            return {};
        Buy(*offer);
        return offer->name;
    }

    /// Buys the way to what the mission asks for, as a player does who has found it without help.
    void FindAlone(Mission& mission)
    {
        for (auto way = WayTo(mission); !way.empty() && !mission.IsFinished(); way = WayTo(mission)) {
            const auto offers = Offers();
            const auto next =
                std::ranges::find_if(offers, [&](const Offer& offer) { return way.contains(offer.name); });
            if (next == offers.end())
                return;
            Buy(*next);
        }
    }

    static void Finish(Mission& mission)
    {
        mission.HasFinished = true;
        Hub().MainMissionsManager().GetRewards();
    }
};

TEST_F(MissionPlaces, EveryPlaceThatAMissionAsksForIsLedToFromTheMomentItBecomesCurrent)
{
    // A way that is held back by the player's level takes a few purchases of anything first.
    constexpr int MOST_PURCHASES = 40;
    std::vector<std::string> astray;
    while (Mission* mission = Current()) {
        const std::string asked = mission->Description();
        for (int purchases = 0; !WayTo(*mission).empty() && !mission->IsFinished(); ++purchases) {
            if (Offers().empty()) {
                // Nothing is for sale until the park's buildings have grown him a level.
                GainLevel();
                continue;
            }
            const auto lead = Lead();
            // He may have stepped onto its site as it rose beside what he bought last.
            if (mission->IsFinished())
                break;
            const std::set<std::string> way = WayTo(*mission);
            const auto offers = Offers();
            const bool onSale =
                std::ranges::any_of(offers, [&](const Offer& offer) { return way.contains(offer.name); });
            const auto offer = lead ? SoldAt(*lead) : std::nullopt;
            if (onSale && Levels().Level() >= GuideManager::beginnerLevel && !SignpostInSight())
                astray.push_back(fmt::format("\"{}\" at level {}: the signpost to {} has faded", asked,
                                             Levels().Level(), offer ? offer->name : "it"));
            if (!offer || (onSale && !way.contains(offer->name)) || purchases == MOST_PURCHASES) {
                astray.push_back(
                    fmt::format("\"{}\" at level {}: {}", asked, Levels().Level(),
                                offer ? "the screen leads to " + offer->name : "the screen leads to nothing on sale"));
                FindAlone(*mission);
                break;
            }
            Buy(*offer);
        }
        // A building's level or ability is traced from the mission's dialog.
        if ((mission->ConditionType == ConsLevel || mission->ConditionType == ConsAbilityLevel) &&
            !mission->IsFinished() && !mission->NeedGuidePosition())
            astray.push_back(fmt::format("\"{}\": its trace leads nowhere", asked));
        if (mission->ConditionType == GroundTotalCount) {
            while (!mission->IsFinished() && !FollowTheLead().empty())
                continue;
        }
        while (mission->ConditionType == UserLevel && Levels().Level() < mission->TargetCount)
            GainLevel();
        Finish(*mission);
    }
    EXPECT_THAT(astray, testing::IsEmpty());
}

TEST_F(MissionPlaces, TheSignpostTurnsToAMissionsSiteAsSoonAsAClaimOrALevelOpensIt)
{
    constexpr auto SETTLED = 25s;
    const auto boardOf = [](const char* id) {
        return Constructions().PriceBoardObjectForItemModel(*Constructions().ItemModel(id))->Position();
    };
    const auto signpost = [] { return engine::FindComponent<NavigateSignpostManager>()->CheapestTarget(); };
    // Their plots are open, and the level that each needs is all that holds them back.
    constexpr auto BALLOONS = "Constructions_5_dian2", CENTRE = "Constructions_4_management";
    OpenPlots(play, {"Ground_3_1", "Ground_4_1", "Ground_4_2"});
    SetLevel(play, Constructions().ItemModel(CENTRE)->Catalogue().UnlockLevel - 1);
    while (Current()->TargetID != CENTRE)
        Finish(*Current());
    play.Wait(SETTLED);
    ASSERT_NE(signpost(), std::nullopt);
    GainLevel();
    play.Wait(1.5s);
    EXPECT_EQ(signpost(), boardOf(CENTRE));

    // Built by hand, while the signpost settles on what is cheapest.
    const auto offers = Offers();
    Buy(*std::ranges::find(offers, CENTRE, &Offer::name));
    play.Wait(SETTLED);
    ASSERT_NE(signpost(), boardOf(BALLOONS));
    while (Current()->TargetID != BALLOONS)
        Finish(*Current());
    play.Wait(0.1s);
    EXPECT_EQ(signpost(), boardOf(BALLOONS));

    // In view among other prices, it stays over the one that leads there. The stall stands on this plot and the next.
    const engine::Vec3 board = boardOf(BALLOONS);
    const engine::Vec3 plot = Hub().groundManager().ItemModel("Ground_4_1")->GridOffset();
    PutAvatar(board.x, plot.z);
    play.Wait(2s);
    const engine::Object& pin = *engine::SceneTree().FindDescendant("Cheapest");
    ASSERT_TRUE(pin.IsActive());
    EXPECT_EQ(pin.Child(0).Require<engine::ui::Image>().Alpha(), 1);
    const engine::Vec2 below =
        engine::Vec2(Hub().CameraManager().MainCamera().WorldToViewport(board)) * engine::ScreenSize();
    EXPECT_NEAR(engine::ui::ScreenPositionOf(pin)->x, below.x, 2);
}

TEST_F(MissionPlaces, ASignpostThatShowsTheCheapestStaysInSightOnceAMissionAsksForWhatItShows)
{
    SetLevel(play, GuideManager::beginnerLevel);
    play.Wait(25s);
    const auto signpost = [] { return engine::FindComponent<NavigateSignpostManager>()->CheapestTarget(); };
    const Offer cheapest = Offers().front();
    ASSERT_TRUE(signpost() == cheapest.landmark || signpost() == cheapest.zone) << cheapest.name;
    // A mission that asks for what is cheapest: that construction, what stands on that plot, or the nest that pen
    // opens.
    const std::string penPrefix = "the pen on ";
    std::pair<Mission::MissionConditionType, std::string> asked{ConsUnlocked, ""};
    if (cheapest.name.starts_with(penPrefix)) {
        for (const auto& [id, nest] : Nests().MetaModels()) {
            if (nest.initGroundID == cheapest.name.substr(penPrefix.size()))
                asked = {NestUnlocked, id};
        }
    }
    for (const auto& [id, building] : Constructions().ConstructionItemModels()) {
        if (asked.second.empty() &&
            (id == cheapest.name || std::ranges::count(building.Catalogue().UnlockedGroundIDs, cheapest.name) > 0))
            asked.second = id;
    }
    ASSERT_FALSE(asked.second.empty()) << cheapest.name;
    const auto shown = signpost();

    // In view, where it has faded, until the mission asks for that.
    PutAvatar(cheapest.zone.x, cheapest.zone.z - 3);
    play.Wait(1s);
    ASSERT_FALSE(SignpostInSight());
    Mission& mission = *Current();
    std::tie(mission.ConditionType, mission.TargetID) = asked;
    mission.HasFinished = false;
    Bus().PostNotification(EventName::MainMissionsStatusChanged);
    play.Wait(0.5s);
    EXPECT_EQ(signpost(), shown);
    EXPECT_TRUE(SignpostInSight());
}

} // namespace
