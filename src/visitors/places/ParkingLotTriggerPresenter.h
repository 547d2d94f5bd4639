#pragma once

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "visitors/places/ParkingLotManager.h"

/// The end of a pier, from where the camera looks out over the harbour.
class ParkingLotTriggerPresenter : public engine::Component {
public:
    KRGame::WharfManager::WharfTag wharfTag{};

private:
    void OnTriggerEnter(engine::Collider& other) override
    {
        if (other.HasTag(Tags::Player))
            ParkingLotManager::Instance().OnPlayerEnterTrigger(wharfTag);
    }

    void OnTriggerExit(engine::Collider& other) override
    {
        if (other.HasTag(Tags::Player))
            ParkingLotManager::Instance().OnPlayerExitTrigger();
    }
};
