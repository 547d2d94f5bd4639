#pragma once

#include "core/widgets/HidableButtonPresenter.h"
#include "engine/ui/Text.h"

/// A side button that offers something for a video.
class CommercialButtonPresenter : public engine::Component {
public:
    enum class State { normal, shake, active, hide };

    engine::Ref<HidableButtonPresenter> hidableButtonPresenter;
    /// The markers of two states. A button without one ignores that state.
    engine::Ref<engine::Object> shake;
    engine::Ref<engine::Object> active;
    engine::Ref<engine::ui::Text> text;

    void SetState(State state);
    void SetText(std::string_view caption);
    bool IsShowing() const { return hidableButtonPresenter->IsShowing(); }
};
