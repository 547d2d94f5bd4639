#pragma once

#include "core/GroundPartType.h"
#include "engine/Prelude.h"

namespace KRGame {

/// A row of the nest table.
struct NestMetadataModel {
    std::string nestID;
    /// The completed plots at which it counts as fully built.
    int groundCount = 0;
    std::string icon;
    std::string name;
    /// Takes only the species that name it as their own.
    bool dedicated = false;
    std::string initGroundID;
    std::string groundID2, groundID3, groundID4, groundID5, groundID6, groundID7, groundID8;
    GroundPartType Part{};
    double unitCapacity = 0;
    int Rate = 0;
    /// One entry for each place after the first.
    std::vector<double> DinoStyCostArr;

    double UnitCapacity() const { return unitCapacity; }
    int DinoStyCount() const { return static_cast<int>(DinoStyCostArr.size()) + 1; }
    /// The ids of its plots, without the empty ones.
    std::vector<std::string> GroundIDs() const;
    int TotalRelatedGrounds() const { return static_cast<int>(GroundIDs().size()); }

    void Describe(engine::Record& record);
};

/// The home of one group of species.
struct NestModel {
    struct StorageModel {
        double StoredCoin = 0;
        double StoredDiamond = 0;
        int ConstructDecorateValue = 0;
        int NestGroundCompleteCount = 0;
        /// The group that lives here; 0 for none.
        int SettledDinoType = 0;

        void Describe(engine::Record& record);
    };

    std::string nestID;
    NestMetadataModel metadataModel;
    StorageModel CurrentStorageModel;

    bool IsUnlocked() const { return CurrentStorageModel.NestGroundCompleteCount > 0; }
    double BasicCoinCapacity() const;
};

} // namespace KRGame
