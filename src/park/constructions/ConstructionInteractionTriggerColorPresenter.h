#pragma once

#include "engine/render/SpriteRenderer.h"

/// Gilds the mark of a zone in which money is collected.
class ConstructionInteractionTriggerColorPresenter : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isNest = false;

private:
    void OnStart() override;
};
