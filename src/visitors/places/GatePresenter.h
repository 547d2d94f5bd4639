/*
 * Extends the takings presenter with a check-in zone where the player can serve.
 */
#pragma once

#include "park/revenue/TakingsPresenter.h"

namespace ZOKA::Game::PlayRoom {

class GatePresenter : public TakingsPresenter {
public:
    void OnCheckInTriggerEntered() override;
    void OnCheckInTriggerExited() override;

private:
    void OnStart() override;
};

} // namespace ZOKA::Game::PlayRoom
