#pragma once

#include "engine/scene/Component.h"

namespace ZOKA::Game::PlayRoom {

/// The mail building has nothing to offer, so this rubs out the mark of its zone.
class MailInteractionTriggerPresenter : public engine::Component {
private:
    void OnStart() override;
};

} // namespace ZOKA::Game::PlayRoom
