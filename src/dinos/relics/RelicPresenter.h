#pragma once

#include "dinos/relics/RelicManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}

/// A dig site on a plot. Standing on it for three seconds brings its egg out.
class RelicPresenter : public engine::Component {
public:
    /// Milliseconds.
    static constexpr std::int64_t DIG_DURATION = 3000;

    std::string relicID;
    engine::Ref<engine::Object> relicObj;
    engine::Ref<engine::ui::Image> progress;
    engine::Ref<engine::ParticleSystem> disappearParticle;
    /// Set by the egg game while the app is paused.
    bool isPause = false;

    /// For a plot's template.
    static void Build(engine::Object& parent, const std::string& relicID, engine::Vec3 localPosition);

    void PlayerEnter();
    void PlayerExit();
    /// Puts back an egg that was not kept.
    void ReNew();

private:
    void OnCreate() override;

    bool HoldsEgg() const { return relicModel && relicModel->IsShowing && !relicModel->DinoMetaID.empty(); }
    void StartDigging();
    void StopDigging();
    /// Each tick while the keeper stands on the site.
    void Dig();
    void DigDone();
    void ShowEggGame();

    RelicManager::RelicModel* relicModel = nullptr;
    /// Unix milliseconds; 0 while no dig runs, also while something else holds the screen.
    std::int64_t digStartTs = 0;
    engine::Timer timerDisposable;
    bool isDigDone = false;
};

/// Lies two levels below its site, and tells it of the avatar.
class RelicTrigger : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    RelicPresenter& Site() const { return Self().Ancestor(2)->Require<RelicPresenter>(); }
};
