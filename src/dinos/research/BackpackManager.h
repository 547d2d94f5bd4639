#pragma once

#include "dinos/research/FossilModel.h"
#include "engine/base/Event.h"

namespace KRGame {

/// The fossils that the player carries to the research centre.
class BackpackManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view STORAGE_Fossil_KEY = "ResearchCreatureManager.STORAGE_Fossil_KEY";
    };

    void Awake() { storedFossils = SavedModels(); }
    bool Save();

    /// Adds a new fossil of that kind.
    void Append(const std::string& metaID);
    void Append(const FossilModel& fossil);
    void ClearFossils();
    /// Newest first.
    const FossilList& CurrentFossilModels() const { return storedFossils; }
    /// How many there are of each known kind, newest kind first.
    std::vector<std::pair<const FossilMetaModel*, int>> StorageFossilMetaModelTuple() const;

    /// Gives the fossil's kind.
    engine::Event<const std::string&> OnAppendFossil;
    engine::Event<> OnClearFossils;

private:
    static FossilList SavedModels();

    FossilList storedFossils;
};

} // namespace KRGame
