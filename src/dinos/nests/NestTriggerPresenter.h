#pragma once

#include "engine/Prelude.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class NestPresenter;
class RevenueBillBord;

/// What a nest shows as the avatar comes near, and what it does when the avatar steps in.
class NestTriggerPresenter : public engine::Component {
public:
    engine::Ref<NestPresenter> nestPresenter;
    /// Hidden while the billboard is up.
    engine::Ref<engine::Object> bubbles;
    /// Shows a homeless dinosaur that could move in.
    engine::Ref<engine::Object> dinoBubble;
    engine::Ref<engine::ui::Image> dinoIcon;
    engine::Ref<engine::Object> coinParticle;
    engine::Ref<engine::ui::Text> fareText;
    engine::Ref<RevenueBillBord> billBoard;
    /// The hint that the nest is empty.
    engine::Ref<engine::Object> SettleDino;

    void PlayerEnterBigTrigger();
    void PlayerExitBigTrigger();
    void PlayerEnterSmallTrigger();
    void PlayerExitSmallTrigger();
    /// Does again what stepping in did, if the avatar is still inside the small zone.
    void PlayerStaysOnSmallTrigger();
    void RefreshBillboard();
    void RefreshDinoBubble();
    void UpdateTimerFired();
    /// From stepping onto the small zone with something in the nest until its dialog opens.
    bool IsCollecting() const { return collecting; }
    engine::Object* SmallTriggerPosition() const { return Self().Find("SmallTrigger"); }

private:
    void OnStart() override;
    void RefreshFare();

    bool playerIsInInteractionTrigger = false;
    /// Counts his steps onto the small zone, so that what one began does not come after the next.
    int visits = 0;
    bool collecting = false;
};

/// The outer zone, from which the billboard is read.
class NestBigTriggerPresenter : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// The inner zone, which collects and opens the dialog.
class NestSmallTriggerPresenter : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
