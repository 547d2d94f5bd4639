#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
}

/// Puts the video icon on the image of its own object.
class ADIconPresenter : public engine::Component {
public:
    enum class ADIconType { Orange, White };

    explicit ADIconPresenter(ADIconType adIconType = ADIconType::Orange) : adIconType(adIconType) {}

    ADIconType adIconType;

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::ui::Image> adIcon;
    engine::SpritePtr icon;
};
