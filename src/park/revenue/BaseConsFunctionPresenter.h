#pragma once

#include "engine/scene/Object.h"
#include "park/constructions/ConstructionItemModel.h"
#include "park/revenue/ConsFunctionStoredModel.h"

namespace ZOKA::Game::PlayRoom {

/// What a construction does when the avatar comes by. It sits on the construction's root, and the avatar's
/// `ConsFunctionDisplayPresenter` tells it of the three zones.
class BaseConsFunctionPresenter : public engine::Component {
public:
    /// The construction's id.
    const std::string& GameObjectName() const { return Self().Name(); }
    bool PlayerIsInInteractionTrigger() const { return playerIsInInteractionTrigger; }
    /// Null when the object is not a construction.
    ConstructionItemModel* CurrentItemModel() const;
    /// Null until it is built and has a store.
    ConsFunctionStoredModel* CurrentFunctionModel() const;
    /// Whether the construction's status is `UnlockedAndDisplaying`.
    bool IsDisplaying() const;

    /// Near enough to read its billboard.
    virtual void OnInfoTriggerEntered();
    virtual void OnInfoTriggerExited();
    /// Whether stepping on its ring would do more than open its dialog, as most only do.
    virtual bool HasWorkAtRing() const { return false; }
    /// Whether the dialog that its ring opens is up.
    virtual bool ShowsRingDialog() const { return false; }
    /// At the building, to collect or to open its dialog.
    virtual void OnInteractionTriggerEntered() { playerIsInInteractionTrigger = true; }
    virtual void OnInteractionTriggerExited() { playerIsInInteractionTrigger = false; }
    /// At the counter, to serve in person.
    virtual void OnCheckInTriggerEntered() {}
    virtual void OnCheckInTriggerExited() {}
    /// Revenue while away was booked with the avatar in the info zone.
    virtual void ReceivedConsFunctionCoinChanged() {}
    /// Collects the store in person.
    virtual void DealGainGoods();

private:
    bool playerIsInInteractionTrigger = false;
    bool addedNotification = false;
};

} // namespace ZOKA::Game::PlayRoom
