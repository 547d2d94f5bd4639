#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
}

/// The attendant behind a counter. It steps aside while the player serves.
class InspectorPresenter : public engine::Component {
public:
    /// The template of the whole figure, facing +z.
    static constexpr std::string_view ADDRESS = "Prefabs/NPC/Inspector";

    engine::Ref<engine::Animator> animator;

    /// Takes where it stands now for its post.
    void Init(const std::string& id);
    void CheckIn();
    void CheckInFinish();
    void GoOut();
    void GoBack();

private:
    void FaceLevel(engine::Vec3 point, float extraYaw);

    engine::Vec3 originalPosition = engine::ZERO;
    engine::Vec3 originalRotation = engine::ZERO;
    std::string constructionID;
    engine::Tween anim;
    bool isOut = false;
};
