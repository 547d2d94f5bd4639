/*
 * Runs the shipped tables and the park's layout through the content checks, which must accept
 * them, then spoils a copy in one small way at a time and expects a BadContent that names the
 * culprit. Shipped and Built make their data on first use and share it between the tests as const.
 * The balance tests buy things through Prerequisites as a player would and set the prices against
 * Economy. The remaining tests look over the texts, missions and lost items.
 */
#include <gmock/gmock.h>

#include "BakedAssets.h"
#include "kit/Baker.h"
#include "tables/Navigation.h"
#include "tables/Pace.h"
#include "tables/checks/Checks.h"
#include "tables/checks/Prerequisites.h"

#include <functional>

namespace content::tables {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const Tables& Shipped()
{
    static const Tables tables = MakeTables(ThePark());
    return tables;
}

// One deliberate break of a shipped table, with two pieces of text that the resulting message must
// both contain.
struct Fault {
    std::string table;
    /// A JSON merge patch of that table.
    std::string patch;
    // Names the culprit, which need not be the row that was patched: taking away a model is blamed
    // on the construction that uses it.
    std::string blamed;
    std::string complaint;
};

template <typename Check>
void ExpectRefused(const std::vector<Fault>& faults, Check check)
{
    // The untouched tables must pass first, or a refusal below might come from the shipped content
    // and not from the patch.
    EXPECT_NO_THROW(check(Shipped()));
    for (const Fault& fault : faults) {
        // A fresh copy for each fault keeps the patches from adding up.
        Tables tables = Shipped();
        // In a merge patch, null removes a member, and an object changes just the members it
        // names. So {"nest_24": null} drops that row and leaves the others alone.
        tables.at(fault.table).merge_patch(Json::parse(fault.patch));
        EXPECT_THAT([&] { check(tables); },
                    testing::ThrowsMessage<BadContent>(AllOf(HasSubstr(fault.blamed), HasSubstr(fault.complaint))))
            << fault.patch;
    }
}

TEST(ContentChecks, RefuseMissingIds)
{
    ExpectRefused({{GROUNDS, R"({"Ground_5_0": null})", "Data/GroundItems: Ground_5_0", "missing"},
                   {NESTS, R"({"nest_24": null})", "Data/NestMetadata: nest_24", "missing"}},
                  CheckRequiredIds);
}

TEST(ContentChecks, RefuseUnknownReferences)
{
    // The second patch never mentions Ground_0_2: that id follows from going Right from
    // Ground_0_1, and the message must give it.
    ExpectRefused({{CONSTRUCTIONS, R"({"Constructions_4_mail": {"pre_ground_ids": ["Ground_40_0"]}})",
                    "Data/ConstructionMetaItemsNew: Constructions_4_mail", "Ground_40_0"},
                   {GROUNDS, R"({"Ground_0_1": {"source_trigger_direction": "Right"}})", "Ground_0_1", "Ground_0_2"},
                   {RELICS, R"({"relic_2_0": {"dino_id": "dino_0"}})", "Data/RelicItems: relic_2_0", "dino_0"},
                   {"Layout/Models", R"({"IceCream2": null})", "Constructions_3_dian1", "IceCream2"}},
                  CheckReferences);
}

TEST(ContentChecks, RefuseWhatCannotBeObtained)
{
    // The first two patches close a circle, in which a thing ends up waiting for itself. The
    // others make a dead end, such as a plot that waits for a count of 170 grounds.
    ExpectRefused(
        {{CONSTRUCTIONS, R"({"Constructions_3_matou1": {"pre_building_ids": ["Constructions_7_matou3"]}})",
          "Constructions_3_matou1", "its own prerequisites"},
         {GROUNDS, R"({"Ground_4_0": {"source_trigger_direction": "Up"}})", "Data/GroundItems",
          "its own prerequisites"},
         {GROUNDS, R"({"Ground_4_0": {"source_trigger_direction": "None"}})", "Ground_4_0", "cannot be obtained"},
         {GROUNDS, R"({"Ground_3_0": {"unlock_level": 30}})", "Ground_3_0", "cannot be obtained"},
         {GROUNDS, R"({"Ground_4_3": {"unlock_ground_count": 170}})", "Ground_4_3", "cannot be obtained"},
         {SPECIES, R"({"dino_50": {"rarity": false}})", "Data/DinoMetadata: dino_50", "cannot be obtained"}},
        CheckObtainable);
}

// Reading the models takes the baked assets, so it is done once; a test that wants other models
// changes a copy.
const BuiltModels& Built()
{
    static const BuiltModels models = ReadBuiltModels(ThePark(), BakedAssets());
    return models;
}

/// A change to the shipped layout, and what the check must then say.
struct Misplaced {
    // Printed when the case fails, since the function below cannot be shown.
    std::string_view name;
    // Changes the copy of the park that it is handed, in place.
    std::function<void(Park&)> move;
    std::string blamed;
    std::string complaint;
};

void ExpectMarksRefused(const std::vector<Misplaced>& cases)
{
    // As with the tables, the shipped layout itself has to pass before a refusal proves anything.
    EXPECT_NO_THROW(CheckMarks(ThePark(), Built()));
    for (const Misplaced& misplaced : cases) {
        Park park = ThePark();
        misplaced.move(park);
        EXPECT_THAT(
            [&] { CheckMarks(park, Built()); },
            testing::ThrowsMessage<BadContent>(AllOf(HasSubstr(misplaced.blamed), HasSubstr(misplaced.complaint))))
            << misplaced.name;
    }
}

// The id must be that of a site in this park, because the search result is used without a test.
// The reference points into the park passed in, so a change through it lands there.
DigSite& Site(Park& park, std::string_view id)
{
    return *std::ranges::find(park.digSites, id, &DigSite::id);
}

// Takes the name without its "Constructions_" prefix, which ConstructionId adds. The building must
// exist.
Construction& Building(Park& park, std::string_view name)
{
    return *std::ranges::find(park.constructions, ConstructionId(name), &Construction::id);
}

TEST(ContentChecks, RefuseMarksOnEachOther)
{
    constexpr auto SHOP = "3_dian1";
    ExpectMarksRefused({
        {"a dig ring reaching onto a price board",
         [](Park& park) {
             Site(park, "relic_3_0").place = park.PlotAt({1, 0}).priceBoards.at(Side::Up) + Point{0, 3};
         },
         "Data/RelicItems: relic_3_0", "on the Ground_2_0 price board"},
        {"a gilded coin ring whose plain size keeps it clear of the check-in ring",
         [](Park& park) {
             Construction& shop = Building(park, SHOP);
             // Both rings belong to the same shop, so comparing only the marks of different
             // buildings would miss this one.
             shop.interactionZone = shop.counter->checkInZone - Point{3.1f, 0};
         },
         ConstructionId(SHOP), "check-in ring"},
        {"the store's ring on the task board's",
         [](Park& park) {
             Building(park, "5_saddlery").interactionZone = *Building(park, "4_tasks").interactionZone + Point{2.5f, 0};
         },
         "Constructions_5_saddlery", "Constructions_4_tasks"},
        {"a lost item on a nest's ring",
         [](Park& park) {
             // The nest at index 1 is the one that the message calls nest_2.
             park.lostItemSpots.front() = park.nests[1].zone + Point{2.7f, 0};
         },
         "lost item has its spot", "nest_2 ring"},
    });
}

TEST(ContentChecks, RefuseMarksThatBuildingsHideOrStandOn)
{
    ExpectMarksRefused({
        {"a price board behind a shop, as the camera sees it",
         [](Park& park) {
             // Map y is world z, and the camera looks from its lower side. A board 2 beyond the
             // footprint's upper edge therefore stands behind the shop.
             const Construction& shop = Building(park, "3_dian1");
             park.PlotAt(Cell::At(shop.footprint.Center())).priceBoards[Side::Up] =
                 Point{shop.footprint.Center().x, shop.footprint.max.y + 2};
         },
         "price board", "hidden from the camera by Constructions_3_dian1"},
        {"a dig ring under a pillar of the gate",
         [](Park& park) { Site(park, "relic_2_0").place = Building(park, "1_damen1").solids.front().Center(); },
         "relic_2_0", "under the solid ground of Constructions_1_damen1"},
    });
}

TEST(ContentChecks, RefuseMarksUnderAPalmsCrown)
{
    const DigSite& site = ThePark().digSites.front();
    const glm::vec3 ring = ThePark().OnFloor(site.place);
    // A crown high over the ground in front of the ring, where the camera looks past it at the paint.
    constexpr float HEIGHT = 4.5f;
    // The crown goes as far towards the camera as the line of sight needs to climb to HEIGHT. With
    // a pitch of 45 degrees, say, that would be 4.5 up and 4.5 forward.
    const glm::vec3 crown = ring + glm::vec3{0, HEIGHT, -HEIGHT / std::tan(glm::radians(MarkSizes::VIEW_PITCH))};
    // Adds one triangle to a copy of the models, filed under the plot beneath it. It is 3 wide, so
    // moving it aside by the ring's radius plus 1.6 leaves a gap of 0.1.
    const auto withCrown = [&](glm::vec3 at) {
        BuiltModels models = Built();
        models.dressing[Cell::At(OnMap(at))].push_back(
            {at + glm::vec3{-1.5f, 0, -1.5f}, at + glm::vec3{1.5f, 0, -1.5f}, at + glm::vec3{0, 0, 2}});
        return models;
    };
    // The crown is shifted towards the camera and may belong to another plot than the ring, so the
    // expected text ends before the plot's number.
    EXPECT_THAT([&] { CheckMarks(ThePark(), withCrown(crown)); },
                testing::ThrowsMessage<BadContent>(AllOf(HasSubstr(site.id), HasSubstr("hidden from the camera by the "
                                                                                       "dressing of Ground_"))));
    // Beside the ring, or as flat on the floor as a shadow, it hides nothing.
    EXPECT_NO_THROW(CheckMarks(ThePark(), withCrown(crown + glm::vec3{DigSite::RADIUS + 1.6f, 0, 0})));
    EXPECT_NO_THROW(CheckMarks(ThePark(), withCrown(ring + glm::vec3{0, 0.1f, -1})));
}

TEST(ContentChecks, RefuseMissionsOutOfPlace)
{
    // Each case rewrites the first mission in the table, which has none before it that could build
    // or open what it asks for.
    const std::string first = Shipped().at(MISSIONS).begin().key();
    const auto asking = [&](int type, const std::string& target, int count, const std::string& complaint) {
        // The mission keeps its other members as shipped.
        const Json patch{{first, {{"c_type", type}, {"t_id", target}, {"t_c", count}}}};
        return Fault{MISSIONS, patch.dump(), "Data/MainMissionItems: " + first, complaint};
    };
    // Condition 7 is refused as such; it is also absent from the list in UseEveryCondition.
    ExpectRefused({asking(2, "Constructions_3_dian1_2", 2, "no earlier mission builds"),
                   asking(2, "Constructions_1_damen1_16", 16, "no such upgrade"),
                   asking(3, "Constructions_1_damen1_9_2", 1, "not the level"), asking(5, "6", 1, "management centre"),
                   asking(8, "", 60, "lower level"), asking(9, "dino_1_4", 1, "too few dino_1"),
                   asking(12, "nest_2", 5, "no earlier mission opens"), asking(7, "", 1, "no such condition")},
                  CheckMissions);
}

TEST(ContentChecks, RefusePlacesThatVisitorsCannotReachYet)
{
    // Only the tables are spoilt in these cases, so one bake of the shipped park serves them all.
    NavBake mesh(VisitorGround(ThePark()));
    ExpectRefused({{GROUNDS, R"({"Ground_11_-1": {"upgrade_l2_pre_id": ""}})", "nest_8", "check point"},
                   {CONSTRUCTIONS, R"({"Constructions_8_dian15p2": {"pre_ground_ids": ["Ground_0_6"]}})",
                    "Constructions_8_dian15p2", "before a way leads"},
                   {CONSTRUCTIONS, R"({"Constructions_10_shuihuati01": {"pre_ground_ids": ["Ground_8_9"]}})",
                    "Constructions_10_shuihuati01", "exit"}},
                  [&](const Tables& tables) { CheckWays(tables, ThePark(), mesh); });
}

/// Tries every order of purchases, up to the moment when the gate and the first pen stand and coins come in.
void ExpectFirstIncomeInReach(const Prerequisites& park, const Prerequisites::Progress& progress, double coins)
{
    // Ends this line of purchases; from here on income may pay for the rest.
    if (progress.bought.contains("Constructions_1_damen1") &&
        progress.bought.contains(Prerequisites::UpgradeOf("Ground_2_0")))
        return;
    const auto offers = park.OnOffer(progress);
    // With nothing on offer before that point, the player would be stuck for good.
    ASSERT_FALSE(offers.empty());
    for (const std::string& offer : offers) {
        const double left = coins - park.Offers().at(offer).price;
        // No income is counted, so the coins only shrink. Each offer must be affordable whenever
        // it appears, since the player is free to pick it: with 300 coins left, an offer at 301
        // fails.
        ASSERT_GE(left, 0) << offer;
        // Progress is copied so that the next offer in the loop starts from the same state and not
        // from after this purchase.
        Prerequisites::Progress next = progress;
        park.Buy(next, offer);
        ExpectFirstIncomeInReach(park, next, left);
    }
}

TEST(Balance, NoOrderOfPurchasesStrandsANewPlayer)
{
    const Prerequisites park(Shipped());
    ExpectFirstIncomeInReach(park, park.NewGame(), 1000);
}

TEST(Balance, PurchasesInOrderAreOnOfferAndBringTheExpectedLevels)
{
    const Economy economy(ThePark());
    const Prerequisites park(Shipped());
    Prerequisites::Progress progress = park.NewGame();
    int step = 0;
    for (const auto& [kind, id] : ThePark().purchases) {
        // A plot and its upgrade share the plot's id, so the upgrade needs an offer name of its
        // own.
        const std::string offer = kind == Purchase::Kind::PlotUpgrade ? Prerequisites::UpgradeOf(id) : id;
        ASSERT_THAT(park.OnOffer(progress), testing::Contains(offer));
        // The level is compared before the purchase is made, as Buy moves the progress on; step
        // then counts one purchase further.
        ASSERT_EQ(progress.level, economy.LevelBefore(step++)) << offer;
        park.Buy(progress, offer);
    }
    // The listed order must leave no offer unbought.
    EXPECT_EQ(progress.bought.size(), park.Offers().size());
    EXPECT_EQ(progress.level, curves::LAST_LEVEL);
}

TEST(Balance, TheEstimatedPaceKeepsToItsLimits)
{
    const Economy economy(ThePark());
    // Price over income is how long a purchase takes to earn. Up to level 20 it may be at most 3,
    // above that 10; a price of 300 at an income of 100 just passes.
    for (int step = Economy::TUTORIAL_STEPS; step < economy.StepCount(); ++step)
        EXPECT_LE(economy.Price(step) / economy.Income(step), economy.LevelBefore(step) <= 20 ? 3 : 10) << step;
    EXPECT_THAT(EstimateHours(ThePark(), economy), AllOf(testing::Ge(8), testing::Le(12)));
}

TEST(Balance, TheLastLevelLeavesTheLastPurchasesToSpare)
{
    const Economy economy(ThePark());
    // The experience for leaving each level before the last, which together is what reaching the
    // last level takes.
    double needed = 0;
    for (int level = 1; level < curves::LAST_LEVEL; ++level)
        needed += economy.ExpToLeave(level);
    int step = 0;
    // Buys in order until the experience suffices, so step ends as the number of purchases used.
    // If 95 out of 100 were enough, 5 would be left and the test would just pass.
    for (double gained = 0; gained < needed; ++step) {
        ASSERT_LT(step, economy.StepCount()) << "the park brings too little experience";
        gained += economy.Price(step) / Economy::COINS_PER_EXP;
    }
    EXPECT_GE(economy.StepCount() - step, 5);
}

TEST(Tables, NameOnlyTextsThatExist)
{
    const Json english = Json::parse(ReadFile(BakedAssets() / "Localization/en.json"));
    const std::set<std::string> keyMembers{"display_key",  "description_key",    "name", "Names", "Descriptions",
                                           "AbilityNames", "AbilityDescriptions"};
    std::set<std::string> keys;
    const auto collect = [&](const Json& record) {
        for (const std::string& member : keyMembers) {
            // Iterating over a JSON text yields that text once, over an array its elements, and
            // over null nothing. One loop thus handles a single key, a list of keys and an absent
            // member.
            for (const Json& key : record.is_object() ? record.value(member, Json()) : Json())
                keys.insert(key.get<std::string>());
        }
    };
    // Keys may stand in the table itself or directly in its rows; nothing deeper is searched.
    for (const auto& [address, table] : Shipped()) {
        collect(table);
        std::ranges::for_each(table, collect);
    }
    // Some keys that must turn up, for if none were collected the loop below would pass without
    // checking anything.
    EXPECT_THAT(keys, testing::IsSupersetOf({"cons_Bank", "stage_2", "triceratops_nest", "lost_wallet"}));
    for (const std::string& key : keys)
        EXPECT_TRUE(english.contains(key)) << key;
}

TEST(Missions, UseEveryCondition)
{
    std::set<int> conditions;
    for (const Json& mission : Shipped().at(MISSIONS))
        conditions.insert(mission.at("c_type").get<int>());
    // The set is sorted and free of duplicates, so this demands exactly these conditions: a
    // mission with 4 or 7 fails as well.
    EXPECT_THAT(conditions, testing::ElementsAre(1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14));
}

TEST(Missions, ThoseBoughtInABuildingsZoneComeAfterOneThatAsksForTheLevelThatShowsIt)
{
    // The buildings' zones, where levels and abilities are bought, show from this player level on.
    constexpr double ZONES_SHOW = 6;
    constexpr int CONS_LEVEL = 2, CONS_ABILITY_LEVEL = 3, USER_LEVEL = 8;
    double levelAsked = 0;
    for (const Json& mission : Shipped().at(MISSIONS)) {
        const int condition = mission.at("c_type").get<int>();
        // The order of the missions matters. A mission that asks for level 6 helps those after it,
        // while a building's upgrade that came before it would still meet a levelAsked of 0 and
        // fail.
        if (condition == USER_LEVEL)
            levelAsked = std::max(levelAsked, mission.at("t_c").get<double>());
        if (condition == CONS_LEVEL || condition == CONS_ABILITY_LEVEL)
            EXPECT_GE(levelAsked, ZONES_SHOW) << mission.at("id").get<std::string>();
    }
}

TEST(LostItems, LieAsideFromTheStreetsAndTheGuidedWay)
{
    // Nearer than this, a keeper who walks by touches the find and is stopped by its dialog.
    constexpr float TOUCH = MarkSizes::PICKUP_REACH + MarkSizes::KEEPER_RADIUS;
    const Park& park = ThePark();
    // Without guided ways, no spot could lie on one and that check below would mean nothing.
    ASSERT_GT(park.guidedWays.size(), 10);
    for (const auto& [family, row] : Shipped().at("Data/DropPropsTypeItems").items()) {
        const auto& spots = row.at("create_positions");
        // Two spots more than the row's vip_max_count are required: a count of 3 needs at least 5.
        EXPECT_GE(spots.size(), row.at("vip_max_count").get<std::size_t>() + 2) << family;
        for (const Json& text : spots) {
            float x = 0;
            float y = 0;
            float z = 0;
            // Each position is a text such as "1,0,2", and sscanf returns how many numbers it
            // read. The middle one is the height, which the map tests below do not use.
            ASSERT_EQ(std::sscanf(text.get<std::string>().c_str(), "%f,%f,%f", &x, &y, &z), 3) << text;
            EXPECT_FALSE(park.IsOnStreet({x, z}, TOUCH)) << family << " at " << text << " lies on a street";
            EXPECT_FALSE(park.IsOnGuidedWay({x, z}, TOUCH)) << family << " at " << text << " lies on the guided way";
        }
    }
}

} // namespace
} // namespace content::tables
