#pragma once

#include "core/CurrencyType.h"
#include "dinos/research/FossilModel.h"
#include "dinos/roster/DinoModel.h"

namespace KRGame {

struct ResearchModel {
    struct WorkbenchModel {
        CurrencyType UnlockType = CurrencyType::Unknown;
        std::int64_t Cost = 0;
        bool IsUnlocked = false;
        std::optional<FossilModel> CloningFossilModel;

        bool IsFinished() const;
        void Describe(engine::Record& record);
    };
};

/// The research centre's warehouse of fossils, and the benches on which they become dinosaurs.
class ResearchCreatureManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view STORAGE_RESEARCHING_KEY = "ResearchCreatureManager.STORAGE_RESEARCHING_KEY";
        static constexpr std::string_view STORAGE_WORKBENCH_KEY = "ResearchCreatureManager.STORAGE_WORKBENCH_KEY";
    };

    using Workbench = ResearchModel::WorkbenchModel;

    static constexpr std::size_t BENCH_COUNT = 3;

    void Awake();
    bool Save();
    /// Adds the default benches that are missing.
    void TryInitializeWorkbench();

    const FossilMetaModel::Table& FossilsMetaDataDict() const { return fossilsMetaDataDict; }
    /// Null for a kind that the table lacks.
    const FossilMetaModel* KindOf(const FossilModel& fossil) const { return fossilsMetaDataDict.Find(fossil.MetaID); }
    const FossilList& CurrentNotClonedFossilModels() const { return notClonedFossils; }
    std::vector<Workbench>& CurrentWorkbenchModels() { return currentWorkbenchModels; }

    void PutFossilInWareHouse(const FossilList& fossils);
    /// False unless it is in the warehouse and a bench is free.
    bool PutFossilIntoWorkbench(FossilModel fossil);
    bool TryUnlockNewWorkbench(Workbench& bench);

    /// Diamonds: -1 unless it is being researched, and 0 when it is so nearly done that nothing is sold.
    static int SpeedUpCost(const FossilModel& fossil);
    static bool IsSpeedUpEnable(const FossilModel& fossil);
    static bool TrySpeedUpFossil(FossilModel& fossil);

    /// Empties a finished bench, and draws a dinosaur that is not yet in the roster. The draw may give none.
    DinoPtr OpenFossilFromWorkbench(Workbench& bench) const;

private:
    FossilMetaModel::Table fossilsMetaDataDict;
    FossilList notClonedFossils;
    std::vector<Workbench> currentWorkbenchModels;
};

/// Short for the construction function manager's research manager.
ResearchCreatureManager& Research();

} // namespace KRGame
