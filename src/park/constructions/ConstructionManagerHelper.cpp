/*
 * Turns saved state and data tables into the containers that the construction manager works with:
 * payment records, unlocked ids, the catalogue and the building layouts. Each loader falls back to
 * an empty container when its source yields no value, so callers get no error to handle. The
 * functions share no state and can run in any order.
 */
#include "park/constructions/ConstructionManagerHelper.h"

#include "core/catalogues/AssetManager.h"
#include "core/storage/SavedState.h"
#include "park/constructions/ConsLevelAndAbilityModelList.h"

namespace ZOKM::KRGame::PlayRoom {
namespace {

using Keys = ConstructionManager::Keys;

template <class Row>
engine::OrderedMap<std::string, Row> ReadRows(std::string_view path)
{
    using Rows = engine::OrderedMap<std::string, Row>;
    return ::KRGame::GameHelper::ReadTable<Rows>(path).value_or(Rows{});
}

} // namespace

ConstructionManager::Restrictions ConstructionManagerHelper::SavedRestrictionModels()
{
    using Restrictions = ConstructionManager::Restrictions;
    // Null records are left out, so an id copied from the save has a record behind it.
    Restrictions restrictions;
    for (const auto& [id, record] : SavedState::Load<Restrictions>(Keys::PLAYER_PREFS_KEY).value_or(Restrictions{})) {
        if (record)
            restrictions[id] = record;
    }
    // Set after the loop, so that it replaces a saved record of the same id.
    restrictions[Keys::WHARF_0_CONS_ID] =
        std::make_shared<ConstructionItemModel::RestrictionModel>(true, 0, ::KRGame::CurrencyType::Unknown, 0, 1);
    return restrictions;
}

ConstructionManager::IDs ConstructionManagerHelper::SavedUnlockedConstructionIDs()
{
    using IDs = ConstructionManager::IDs;
    auto ids = SavedState::Load<IDs>(Keys::UNLOCKED_CONSTRUCTION_IDS).value_or(IDs{});
    std::erase(ids, "");
    return ids;
}

ConstructionManager::Catalogue ConstructionManagerHelper::ObtainConstructionMetaModels()
{
    const auto positions = ReadRows<Model::PositionInfo>("Data/ConstructionPositionItems");
    ConstructionManager::Catalogue catalogue;
    // Joins the two tables by id: with rows A and B and positions for B and C, only B enters the
    // catalogue.
    for (auto& [id, row] : ReadRows<ConstructionItemModel::BuildMetaModel>("Data/ConstructionMetaItemsNew")) {
        if (!positions.contains(id))
            continue;
        // Must be filled in before the row is moved into the model below.
        row.Position = positions.at(id);
        auto& model = catalogue[id];
        model.ConstructionID = id;
        model.MetaData.BuildMetaModel = std::move(row);
        auto [levels, abilities] = AssetManager::LoadConsLevelAndAbilityModelDict(id);
        // Levels and abilities are checked separately, so a construction may have one without the
        // other.
        if (levels)
            model.MetaData.LevelModels = std::move(*levels);
        if (abilities)
            model.MetaData.AbilityModelDict = std::move(*abilities);
    }
    return catalogue;
}

ConstructionManager::Layouts ConstructionManagerHelper::SavedMetaDataBuildingModels()
{
    return ReadRows<ConstructionManager::MetaDataBuildingModel>("Data/BuildingItems");
}

} // namespace ZOKM::KRGame::PlayRoom
