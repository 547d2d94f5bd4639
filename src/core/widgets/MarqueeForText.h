#pragma once

#include "engine/ui/Text.h"

/// Scrolls a label that is too long for its box round and round. The label must not wrap, is aligned left, rests at its
/// parent's origin, and needs a mask above it.
class MarqueeForText : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    bool autoStart = false;
    /// The pause at each end of a round.
    engine::Seconds delay = 1s;
    /// Canvas units a second.
    float speed = 60;

    /// Call it again after changing the text.
    void StartMarquee();
    void PauseMarquee() { sequence.Pause(); }
    void ResumeMarquee() { sequence.Play(); }

private:
    void OnStart() override;
    void OnEnable() override { ResumeMarquee(); }
    void OnDisable() override { PauseMarquee(); }

    engine::Tween sequence;
    bool isStarted = false;
    /// The text that was last scrolled, as it was given.
    std::string original;
};
