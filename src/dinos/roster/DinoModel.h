#pragma once

#include "dinos/roster/DinoMetadataModel.h"

namespace KRGame {

/// One dinosaur.
struct DinoModel {
    static constexpr int MAX_LEVEL = 10;
    static constexpr int FULL_EMOTION = 100;

    enum class DinoEmotionType { Down, Normal, High };

    explicit DinoModel(std::string speciesID = {});

    /// New in each run.
    std::string id;
    std::string metaID;
    /// Whether it has joined the roster.
    bool unlocked = false;
    /// Empty while it is homeless.
    std::string nestedID;
    /// Its mood in per cent, which has no upper bound.
    int emotion = FULL_EMOTION;
    /// Unix milliseconds.
    std::int64_t emotionLatelyUpdateTs;
    /// In the species table. Set in every dinosaur that `DinoManager` hands out.
    const DinoMetadataModel* metadata = nullptr;
    int Level = 1;

    bool HaveNest() const { return !nestedID.empty(); }
    DinoEmotionType EmotionType() const;
    // Null when the species lacks that level.
    const DinoLevelModel* CurrentLevelModel() const;
    const DinoLevelModel* PreviousLevelModel() const;
    // Empty when there is none.
    std::string MeshPath() const;
    std::vector<std::string> MatPath() const;
    /// Its level's visit price, whatever its mood.
    double BasicVisitPrice() const;
    bool TryUpgrade();

    void Describe(engine::Record& record);
};

using DinoPtr = std::shared_ptr<DinoModel>;
using DinoList = std::vector<DinoPtr>;

} // namespace KRGame
