#pragma once

#include "engine/base/Ref.h"

#include <memory>

class UIPanelPresenter;

/// Coins that the wallet holds already while they are still on their way to the HUD's counter, which leaves them out
/// until they land. What has not landed when the hold goes is shown then, so that nothing is kept back for good.
class CoinsOnTheWay {
public:
    /// Null without a HUD or coins.
    static std::shared_ptr<CoinsOnTheWay> Hold(double count);

    CoinsOnTheWay(UIPanelPresenter& hud, double count);
    ~CoinsOnTheWay();
    CoinsOnTheWay(const CoinsOnTheWay&) = delete;
    CoinsOnTheWay& operator=(const CoinsOnTheWay&) = delete;

    /// Lets the counter show up to `share` more of them.
    void Land(double share);

private:
    engine::Ref<UIPanelPresenter> hud;
    double left;
};
