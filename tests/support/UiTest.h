#pragma once

#include "core/Tags.h"
#include "engine/devices/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touching.h"

#include "support/EngineTest.h"

/// An engine with a place for dialogs but no park, and a finger.
class UiTest : public EngineTest {
protected:
    UiTest() { AddDialogParent(); }

    /// Needed again after a restart.
    void AddDialogParent()
    {
        screen = engine::NewObject("Screen");
        screen->Add<engine::ui::Canvas>();
        dialogParent = engine::ui::AddRect(*screen, "DialogParent").Stretch().Self().SetTag(Tags::DialogParent);
    }

    /// Touches the middle of the widget. Whatever lies on top there gets the touch.
    void Hold(const engine::Component& widget, engine::Seconds duration)
    {
        const engine::Vec2 position = engine::ui::ScreenPositionOf(widget.Self()).value();
        engine::GetInput().Press(0, position);
        RunFor(duration);
        engine::GetInput().Release(0, position);
        RunFrames();
    }

    void Tap(const engine::Component& widget) { Hold(widget, FRAME); }

    engine::Ref<engine::Object> screen;
    engine::Ref<engine::Object> dialogParent;
};
