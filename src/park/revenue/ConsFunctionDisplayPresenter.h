#pragma once

#include "engine/scene/Component.h"

namespace ZOKA::KRGame::PlayRoom {

/// On the avatar: tells a built construction's presenter when one of its zones is entered or left.
class ConsFunctionDisplayPresenter : public engine::Component {
public:
    /// Whether entering `zone` would do more than open the construction's dialog, such as collect its takings.
    static bool HasWorkAt(const engine::Collider& zone);
    /// Whether the dialog that entering `zone` opened is up.
    static bool ShowsDialogAt(const engine::Collider& zone);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// What a zone of a building carries when it tells the building by itself: the dispatch above passes it by.
class OwnDispatchZone : public engine::Component {};

} // namespace ZOKA::KRGame::PlayRoom
