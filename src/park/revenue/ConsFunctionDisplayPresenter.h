#pragma once

#include "engine/scene/Component.h"

namespace ZOKA::KRGame::PlayRoom {

/// On the avatar: tells a built construction's presenter when one of its zones is entered or left.
class ConsFunctionDisplayPresenter : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace ZOKA::KRGame::PlayRoom
