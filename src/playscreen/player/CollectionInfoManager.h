#pragma once

#include "core/base/SingletonMono.h"

/// What flies from the avatar to the HUD, and where to.
class CollectionInfoManager : public ZOKA::Utility::SingletonMono<CollectionInfoManager> {
public:
    enum class Type { Custom, Coin, Diamond, Exp };

    // The addresses of templates, each a model about one unit across.
    static constexpr std::string_view coinPrefab = "Prefabs/Collection/Coin";
    static constexpr std::string_view diamondPrefab = "Prefabs/Collection/Diamond";
    static constexpr std::string_view expPrefab = "Prefabs/Collection/Exp";
    static constexpr std::string_view goldenCoinPrefab = "Prefabs/Collection/GoldenCoin";
    static constexpr std::string_view rewardBoxPrefab = "Prefabs/Collection/RewardBox";
    static constexpr std::string_view moneyBundle = "Prefabs/Collection/MoneyBundle";
    static constexpr std::string_view goldenWrench = "Prefabs/Collection/GoldenWrench";
    static constexpr std::string_view coral = "Prefabs/Collection/Coral";

    // Null while there is no HUD. Below the level that shows the balances, what flies to them lands on the level badge.
    engine::Object* CoinTarget() { return Seen(Target(coinTarget, "CoinTarget"), "CoinPanel"); }
    engine::Object* DiamondTarget() { return Seen(Target(diamondTarget, "DiamondTarget"), "DiamondPanel"); }
    engine::Object* ExpTarget() { return Target(expTarget, "ExpTarget"); }
    engine::Object* FossilTarget() { return Target(fossilTarget, "FossilTarget"); }

private:
    static engine::Object* Target(engine::Ref<engine::Object>& cached, std::string_view name);
    /// The target, unless the counter that it stands for is hidden.
    engine::Object* Seen(engine::Object* target, std::string_view counter);

    engine::Ref<engine::Object> coinTarget;
    engine::Ref<engine::Object> diamondTarget;
    engine::Ref<engine::Object> expTarget;
    engine::Ref<engine::Object> fossilTarget;
};
