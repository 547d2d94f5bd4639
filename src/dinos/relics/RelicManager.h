#pragma once

#include "dinos/research/FossilModel.h"
#include "engine/base/Owner.h"

#include <set>

namespace PlayRoom::Model {

/// One dig site.
struct RelicModel {
    std::string RelicID;
    /// Whether its plot has ever been in the scene.
    bool HasShown = false;
    int DugTimes = 0;
    /// Whether it can be dug now.
    bool IsShowing = true;
    /// The species of its egg.
    std::string DinoMetaID;

    void Describe(engine::Record& record);
};

} // namespace PlayRoom::Model

/// The dig sites: which hold an egg, and which fill up again while the player is away.
class RelicManager : public engine::Owner {
public:
    struct Keys {
        static constexpr std::string_view RELIC_MODELS_SAVED_KEY = "KR.StorageKeys.RelicManager.RELIC_MODEL_SAVED_KEY";
        static constexpr std::string_view LATEST_AWAKE_TIME = "KR.StorageKeys.RelicManager.LATEST_AWAKE_TIME";
    };

    using RelicModel = PlayRoom::Model::RelicModel;
    using Table = engine::OrderedMap<std::string, RelicModel>;

    static constexpr auto RELIC_2_0_ID = "relic_2_0";
    static constexpr int BEGIN_REBIRTH_LEVEL = 7;
    static constexpr float REBORN_SP_PERCENTAGE = 0.1f;

    void Awake();
    /// A site whose egg is out but not yet broken is stored as not dug.
    bool Save();

    RelicModel* RelicModelForID(const std::string& relicID) { return relicModels.Find(relicID); }
    const KRGame::FossilMetaModel::Table& FossilMetaModels() const { return fossilMetaModels; }

    /// The egg is out. Either `SetEggBroken` or `RenewRelic` follows.
    void SetRelicOpenedDinoEgg(const std::string& relicID, const std::string& dinoMetaID);
    void SetEggBroken(const std::string& relicID) { unbrokenEggs.erase(relicID); }
    bool IsEggUnbroken(const std::string& relicID) const { return unbrokenEggs.contains(relicID); }
    bool IsAnyEggUnbroken() const { return !unbrokenEggs.empty(); }
    /// Undoes a dig whose egg was not kept.
    void RenewRelic(const std::string& relicID);

private:
    void Revive(int revivals);

    Table relicModels;
    std::set<std::string> unbrokenEggs;
    KRGame::FossilMetaModel::Table fossilMetaModels;
};
