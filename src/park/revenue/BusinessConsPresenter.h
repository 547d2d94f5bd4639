#pragma once

#include "park/revenue/TakingsPresenter.h"

class NPCPresenter;

namespace ZOKA::Game::PlayRoom {

/// A shop or a ride. It serves a shop's line; a ride's is served by that ride's manager.
class BusinessConsPresenter : public TakingsPresenter {
public:
    void OnCheckInTriggerEntered() override;
    void OnCheckInTriggerExited() override;
    void RefreshResidentBubble() override;

    void OnNpcPaid();

private:
    void OnStart() override;
    /// A shop's sign shows its price without the boosts.
    double ShownFare() const override { return CurrentItemModel()->PanelUnitGains(); }

    void HookToRide();
    void OpenShop();
    void TakePayment(NPCPresenter& visitor, bool inPerson);
    void SeeOff(NPCPresenter& visitor);
};

} // namespace ZOKA::Game::PlayRoom
