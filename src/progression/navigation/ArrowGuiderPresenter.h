#pragma once

#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

/// The arrow at the avatar's feet.
class ArrowGuiderPresenter : public engine::Component {
public:
    /// The template, which goes on the player root.
    static constexpr std::string_view ADDRESS = "Prefabs/Guider/ArrowGuider";

    /// Its object is what is shown and turned.
    engine::Ref<engine::ParticleSystem> arrow;
    /// Stands at the target.
    engine::Ref<engine::Object> arrowGuiderCollider;

    /// Null while the park is not there.
    static ArrowGuiderPresenter* Find();

    /// Call it every frame, since the arrow travels with the avatar.
    void Show(engine::Vec3 worldPosition);
    void TryDismiss();
    bool IsShowing() const;
};
