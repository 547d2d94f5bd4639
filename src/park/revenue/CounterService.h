#pragma once

#include "park/constructions/ConstructionItemModel.h"

class NPCPresenter;

/// What happens at the counter of a shop or a ride before a visitor pays.
struct CounterService {
    /// From starting to pay until the money flies, and until the visitor is done.
    static constexpr engine::Seconds BURST_DELAY = 0.5s;
    static constexpr engine::Seconds PAYING_TIME = 1s;

    ConstructionItemModel* construction = nullptr;
    /// Runs now and then while nobody serves.
    engine::Action grumble;
    std::function<void(NPCPresenter& visitor, bool inPerson)> pay;

    /// Waits for someone to serve, runs the visitor's progress bar, and then `pay`.
    void Receive(NPCPresenter& visitor) const;

private:
    void Serve(NPCPresenter& visitor, const ConstructionItemModel::AbilityModel* attendant) const;
};
