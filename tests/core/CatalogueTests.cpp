/*
 * Checks that the catalogue loaders find their tables and that the sprite sheets agree on their
 * dinosaurs. The loaders are templates, so the tests hand them a minimal table type and look only
 * at its ID column.
 */
#include "core/catalogues/AssetManager.h"
#include "core/catalogues/SpriteManager.h"

#include "support/EngineTest.h"

namespace {

using Catalogues = EngineTest;

struct IdColumn {
    std::vector<std::string> ID;

    void Describe(engine::Record& record) { record("ID", ID); }
    // A column without entries gives no dictionary, so an empty table can't pass for one that was
    // found.
    auto GetDict() const { return ID.empty() ? std::nullopt : std::optional(ID); }
};

TEST_F(Catalogues, ColumnTablesAreFoundOrGiveNone)
{
    EXPECT_THAT(AssetManager::LoadCameraMoveInfoDict<IdColumn>().value(), testing::Contains("nest_1"));
    EXPECT_TRUE(AssetManager::LoadArtificialCheckinInfoDict<IdColumn>());
    EXPECT_TRUE(AssetManager::LoadNPCCheckinInfoDict<IdColumn>());
    EXPECT_TRUE(AssetManager::LoadDinoMergePlatformPosDict<IdColumn>());
    EXPECT_FALSE(AssetManager::LoadDinoLevelModelDict<IdColumn>("no_such_species"));
}

TEST_F(Catalogues, EveryDinosaurWithAHeadIconHasAWholeBodyOnOneOfTheSheets)
{
    auto& sprites = SpriteManager::Instance();
    // An empty icon table would let the loop below pass without checking anything.
    ASSERT_FALSE(sprites.DinoIcons().empty());
    for (const auto& [path, head] : sprites.DinoIcons())
        EXPECT_TRUE(sprites.GetDinoHoleBodyIcon(path)) << path;
    EXPECT_TRUE(sprites.ManagementIcons().contains("OfflineEarnings"));
    EXPECT_FALSE(sprites.GetConstructionIcon("no_such_icon"));
}

} // namespace
