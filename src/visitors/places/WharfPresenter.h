/*
 * A takings display that remembers its wharf's tag, so that it answers only to fares paid there.
 */
#pragma once

#include "park/revenue/TakingsPresenter.h"
#include "visitors/places/WharfManager.h"

namespace ZOKA::Game::PlayRoom {

class WharfPresenter : public TakingsPresenter {
public:
    void OnInteractionTriggerExited() override;

private:
    void OnStart() override;
    double ShownFare() const override;

    ::KRGame::WharfManager::WharfTag wharfTag{};
};

} // namespace ZOKA::Game::PlayRoom
