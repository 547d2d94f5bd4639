#pragma once

#include "engine/scene/Object.h"
#include "park/constructions/BuildingLayout.h"

#include <filesystem>

namespace devtools {

using BuildingRecords = ::BuildingMetaDataSavePresenter;
using BuildingTable = engine::OrderedMap<std::string, BuildingRecords::MetaDataBuildingModel>;

/// Exports the buildings below its object as the game's building table and position table.
class BuildingMetaDataSavePresenter : public engine::Component {
public:
    static constexpr auto BUILDING_TABLE = "Data/BuildingItems";

    bool needTriggerShow = false;

    /// Writes each table three times below `projectFolder`: a dated copy, enciphered, and plain. Throws when it cannot.
    void SaveMetaData(const std::filesystem::path& projectFolder) const;
    /// A building without parts is left out.
    BuildingTable SaveMetaObjsData() const;
    void CreateSingleBuilding() {}

private:
    void OnStart() override { LoadModels(); }
    static void LoadModels();
};

} // namespace devtools
