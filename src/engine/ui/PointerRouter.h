#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

#include <map>

namespace engine::ui {

/// Turns touches into the presses, clicks and drags of controls.
class PointerRouter {
public:
    void Route();

private:
    struct Finger {
        Pointer pointer;
        Ref<Control> pressed;
        Ref<Control> dragged;
        bool isDragging = false;
        bool hasLeft = false;
    };

    static Control* DraggableAt(Vec2 screenPoint);
    void Follow(const Touch& touch);
    static void Press(Finger& finger);
    static void Move(Finger& finger);
    void Release(Finger& finger, bool mayClick);
    void Click(Control& control, Pointer& pointer);

    std::map<int, Finger> fingers;
    Ref<Control> lastClicked;
    float lastClickTime = 0;
    int clickCount = 0;
};

} // namespace engine::ui
