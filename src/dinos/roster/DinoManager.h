#pragma once

#include "dinos/roster/DinoModel.h"

namespace KRGame {

/// The species, and the dinosaurs that the player owns.
class DinoManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view DinoSavedKey = "KR.StorageKeys.DinoManager.DinoSavedKey";
        static constexpr std::string_view UpgradeDialogShowedKey = "KR.StorageKeys.DinoManager.UpgradeDialogShowedKey";
    };
    using Table = engine::OrderedMap<std::string, DinoMetadataModel>;

    /// How many species are owned, and how many there are.
    engine::Observable<int> UnlockedDinoTypeCount;
    engine::Observable<int> DinoTypeCount;
    engine::Event<const DinoModel&> OnDinoUnlocked;

    void Awake();
    bool Save();
    void ReportProgress();
    void RebornNeeded();
    void TimerFired(int counter);

    // The species. An unknown one gives null.
    const Table& MetaModels() const { return metaModels; }
    const DinoMetadataModel* MetaModel(const std::string& metaID) const;
    const DinoMetadataModel* SelectMetadataModelFor(const std::string& metaID) const { return metaModels.Find(metaID); }
    /// A rare species of the same group; without one, the species itself.
    const DinoMetadataModel& SelectSPModel(const DinoMetadataModel& species) const;
    bool IsNewSpecies(const std::string& metaID) const;
    /// A dinosaur that nobody owns yet.
    DinoPtr GenDinoModel(const std::string& metaID) const;
    /// One of those for each species, in the collection's order.
    DinoList FetchAllDinoModels() const;
    DinoList FetchAllLockedDinoModels() const;

    // The roster, in order of joining.
    const DinoList& UnlockedDinoModels() const { return unlockedDinoModels; }
    DinoList Select(const std::function<bool(const DinoModel&)>& matches) const;
    DinoList FetchAllUnlockedHasNestModels() const { return Select(&DinoModel::HaveNest); }
    DinoList FetchAllUnlockedNotHaveNestModels() const { return Select(std::not_fn(&DinoModel::HaveNest)); }
    bool UnlockDino(const DinoPtr& dino);
    void RemoveDino(const DinoPtr& dino);

    /// For a prize that is paid for and not yet claimed: until it is withdrawn, a save stores it as if it were owned.
    void PromiseDino(const std::string& metaID) { promised.push_back(metaID); }
    void WithdrawPromise(const std::string& metaID);

    bool IsDinoUpgradeDialogShowed(const DinoModel& dino) const;
    void SetDinoUpgradeDialogShowed(const DinoModel& dino);

    // Moods.
    void RefreshSettledDinoEmotion();
    static void RefreshDinoModelEmotion(DinoModel& dino);
    static void DinoRefreshEmotion(DinoModel& dino, int emotion);
    void SupplementAllDinoEmotion();
    bool IsTooManySettledDinoEmotionDown() const;

private:
    void LoadMetas();
    void LoadUnlockedDinos();
    void RefreshTypeCount();
    void SaveRoster() const;

    Table metaModels;
    DinoList unlockedDinoModels;
    std::vector<std::string> promised;
    std::vector<std::string> upgradeDialogShowed;
};

} // namespace KRGame
