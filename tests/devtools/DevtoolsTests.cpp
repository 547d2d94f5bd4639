/*
 * Opens the developer scenes and uses them as a developer would: exporting the park layout,
 * browsing archives, steering by keyboard and watching walkers and dinosaurs. The fixture loads a
 * scene by name and returns the component to work with. Exports go to the test's own data folder
 * and are compared with the tables that the game ships.
 */
#include "core/helpers/GameHelper.h"
#include "devtools/archive/ArchiveViewPresenter.h"
#include "devtools/exporter/BuildingMetaDataSavePresenter.h"
#include "devtools/scenes/KeyboardTrials.h"
#include "devtools/scenes/NavigationTrials.h"
#include "dinos/actor/DinoPresenter.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "progression/navigation/ArrowGuiderPresenter.h"
#include "sdk/Settings.h"

#include "support/UiTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using KRGame::GameHelper;
using nlohmann::json;

class Devtools : public UiTest {
protected:
    Devtools() { sdk::Install(sdk::LoadSettings(engine::DefaultAssetFolder(), {})); }

    template <class T>
    T& Open(std::string_view scene)
    {
        engine::LoadScene(scene);
        // The scene gets two frames to settle before its component is looked up. The scene has to
        // hold a T, because the result is dereferenced.
        RunFrames(2);
        return *engine::FindComponent<T>();
    }

    std::string Exported(const std::string& path) const
    {
        std::ifstream file(dataFolder.path / "Assets" / path);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static json Shipped(const std::string& table) { return json::parse(*GameHelper::ReadResourcesJsonText(table)); }
};

TEST_F(Devtools, ExportingTheShippedLayoutGivesItsTablesBack)
{
    Open<devtools::BuildingMetaDataSavePresenter>("layout").SaveMetaData(dataFolder.path);

    for (const std::string table : {"Data/BuildingItems", "Data/ConstructionPositionItems"}) {
        // Each table is exported twice, enciphered under Resources and plain under
        // Resources_moved, and the two must hold the same data.
        const auto deciphered =
            GameHelper::Decrypt(Exported("Resources/" + table + ".json"), GameHelper::CURRENT_JM_KEY());
        // The diff of equal documents is an empty array. On a mismatch it prints just the entries
        // that differ, not two whole tables.
        EXPECT_EQ(json::diff(Shipped(table), json::parse(deciphered.value())), json::array());
        EXPECT_EQ(json::parse(Exported("Resources_moved/" + table + ".json")), json::parse(*deciphered));
    }
    // The copy's name ends with the time of the export, so this relies on the moment at which the
    // test clock starts.
    EXPECT_EQ(json::parse(Exported("TempObjs/BuildingItems.json03_12_2025 09_00_00")), Shipped("Data/BuildingItems"));
}

TEST_F(Devtools, OnlyABuildingWithPartsIsExportedAndMoved)
{
    auto& exporter = Open<devtools::BuildingMetaDataSavePresenter>("layout");
    engine::Object& bare = exporter.Self().Child(0).SetLocalPosition({1, 2, 3});
    engine::Object& whole = exporter.Self().Child(1).SetLocalPosition({4, 5, 6});
    // Both buildings were moved, but this one now lacks its parts. It must be missing from the
    // exported items and keep its shipped position, while the whole one gets its new x of 4.
    engine::DestroyImmediate(bare.Find("BuildingContainer"));
    exporter.SaveMetaData(dataFolder.path);

    const json positions = json::parse(Exported("Resources_moved/Data/ConstructionPositionItems.json"));
    EXPECT_FALSE(json::parse(Exported("Resources_moved/Data/BuildingItems.json")).contains(bare.Name()));
    EXPECT_EQ(positions[bare.Name()], Shipped("Data/ConstructionPositionItems")[bare.Name()]);
    EXPECT_EQ(positions[whole.Name()]["x"], 4);
}

TEST_F(Devtools, TheViewerListsNewestFirstRenamesAndOnlyAsks)
{
    constexpr auto KEY = ArchiveViewPresenter::Keys::ARCHIVE_MODELS;
    // The times are in milliseconds. The later one, 61000, puts b in the first row and is shown as
    // 00:01:01 when the viewer asks about deleting it. The other archive has no name and gets the
    // label for unnamed ones.
    engine::Prefs().SetString(KEY,
                              R"({"a": {"level": 3, "time": 1000}, "b": {"level": 9, "name": "B", "time": 61000}})");
    auto& viewer = Open<ArchiveViewPresenter>("archives");
    const auto& rows = viewer.singleArchiveCells;
    EXPECT_EQ(rows[0]->nameField->GetText(), "B");
    EXPECT_EQ(rows[1]->nameField->GetText(), "未命名");
    EXPECT_FALSE(rows[2]->Self().IsActive());

    Tap(*rows[0]->nameField);
    // Typing adds to the text already in the field, so B becomes Best, and Enter stores it.
    engine::GetInput().Type("est");
    engine::GetInput().SetKey(engine::Key::Enter, true);
    RunFrames(2);
    const std::string stored = engine::Prefs().GetString(KEY);
    EXPECT_EQ(json::parse(stored)["b"]["name"], "Best");

    Tap(*rows[0]->deleteButton);
    EXPECT_EQ(viewer.CurrentAlertPurpose(), ArchiveViewPresenter::AlertPurpose::Delete);
    EXPECT_EQ(viewer.alertContentText->GetText(), "确认要删除掉00:01:01的存档?");
    Tap(*viewer.alertConfirmButton);
    EXPECT_FALSE(viewer.alertView->IsActive());
    // Confirming closes the alert but deletes nothing. The comparison uses the text taken after
    // the renaming, so any later write would show.
    EXPECT_EQ(engine::Prefs().GetString(KEY), stored);
}

TEST_F(Devtools, KeysMoveTheBlockAndPointTheArrow)
{
    const auto& mover = Open<TarnTest>("keyboard");
    engine::GetInput().SetKey(engine::Key::W, true);
    engine::GetInput().SetKey(engine::Key::A, true);
    RunFor(1s);
    // Each key moves the block one unit a second along its own axis, and holding two does not slow
    // either of them.
    EXPECT_THAT(mover.Self().Position(), IsNear(engine::Vec3(-1, 0, 1)));
    EXPECT_TRUE(engine::FindComponent<ArrowGuiderPresenter>()->IsShowing());
}

TEST_F(Devtools, WalkersReachTheirGoals)
{
    const auto& follower = Open<TestAI>("navigation");
    const engine::Vec3 start = follower.target->Position();
    // The press gives the walkers a new goal. The target must first have moved more than 3 units,
    // or a follower that stood still beside it could pass.
    engine::GetInput().Press(0, {270, 480});
    RunFor(15s);
    EXPECT_GT(glm::distance(follower.target->Position(), start), 3);
    EXPECT_LT(glm::distance(follower.Self().Position(), follower.target->Position()), 1);
    EXPECT_LT(engine::FindComponent<QJTest1Presenter>()->RemainingDistance(), 100);
}

TEST_F(Devtools, EverySpeciesStandsAtTenLevels)
{
    Open<DinoPresenter>("dinos");
    RunFor(1s);
    const auto dinos = DinoPresenter::All();
    EXPECT_EQ(dinos.size(), 10 * Shipped("Data/DinoMetadata").size());
    // The levels stand in a row, 10 units apart: level 1 at x = 0 and level 10 at x = 90.
    for (const DinoPresenter* dino : dinos)
        EXPECT_FLOAT_EQ(dino->Self().Position().x, 10.0f * static_cast<float>(dino->model->Level - 1));
}

} // namespace
