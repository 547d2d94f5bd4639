#pragma once

#include "engine/ui/Image.h"
#include "visitors/actor/NPCPresenter.h"

namespace engine {
class ParticleSystem;
}

/// What is shown over a visitor's head. Each piece is made when it is first needed.
class NPCUIPresenter : public engine::Component {
public:
    /// `forceCompleteTrigger` is asked twice a second, and ends the bar early.
    void ShowProgressBar(engine::Seconds duration, engine::Action OnProgressComplete,
                         std::function<bool()> forceCompleteTrigger = {});
    /// A state that is no expression shows puzzlement.
    void ShowExpression(NPCPresenter::AnimationState expressionType);

private:
    void OnDestroy() override { isDestroying = true; }
    void BuildProgressBar();

    /// From then on it shows nothing.
    bool isDestroying = false;

    engine::Ref<engine::Object> progressBarGO;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ParticleSystem> expression;
};
