#pragma once

#include "engine/assets/Sprite.h"
#include "engine/data/Record.h"

namespace KRGame {

struct FossilCreaturesProbabilityModel {
    std::string MetaID;
    /// Its share of one draw. A fossil's shares may add up to less than 1.
    float Probability = 0;

    void Describe(engine::Record& record) { record("dino_id", MetaID)("prob", Probability); }
};

/// A kind of fossil.
struct FossilMetaModel {
    using Table = engine::OrderedMap<std::string, FossilMetaModel>;

    std::string ID;
    /// Seconds of research.
    int Duration = 0;
    std::string Icon;
    /// The address of its template.
    std::string Model;
    std::vector<FossilCreaturesProbabilityModel> ProbabilityModels;

    static Table ReadTable();
    engine::SpritePtr IconSprite() const;
    void Describe(engine::Record& record);
};

/// A fossil that the player owns.
struct FossilModel {
    enum class FossilCloningStatus { NotCloningYet, Cloning, Finished };

    std::string ID;
    std::string MetaID;
    // Unix milliseconds.
    std::int64_t EndCloningTSUseMS = -1;
    float AddedTS = 0;

    FossilCloningStatus CurrentCloningStatus() const;
    void Describe(engine::Record& record);
};

using FossilList = std::vector<FossilModel>;

} // namespace KRGame
