#pragma once

#include "engine/base/Ref.h"
#include "playscreen/player/CollectionInfoManager.h"

#include <memory>

class UIPanelPresenter;

/// Coins or diamonds that the wallet holds already while they are still on their way to their counter on the HUD,
/// which leaves them out until they land. What has not landed when the hold goes is shown then, so that nothing is kept
/// back for good.
class MoneyOnTheWay {
public:
    using Kind = CollectionInfoManager::Type;

    /// Null without a HUD or an amount, and for a kind that has no counter.
    static std::shared_ptr<MoneyOnTheWay> Hold(Kind kind, double count);

    MoneyOnTheWay(UIPanelPresenter& hud, Kind kind, double count);
    ~MoneyOnTheWay();
    MoneyOnTheWay(const MoneyOnTheWay&) = delete;
    MoneyOnTheWay& operator=(const MoneyOnTheWay&) = delete;

    /// Lets the counter show up to `share` more of them.
    void Land(double share);

private:
    engine::Ref<UIPanelPresenter> hud;
    Kind kind;
    double left;
};
