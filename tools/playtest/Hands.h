#pragma once

#include "engine/scene/Object.h"
#include "playtest/Playthrough.h"

namespace engine::ui {
class Rect;
}

namespace playtest {

/// Plays as a person does: with a finger on the screen, and nothing else. What cannot be done throws `Broken`.
/// A widget is named by the end of its path, as "Close" or "SettingDialog/Close"; levels in between may be left out.
class Hands {
public:
    explicit Hands(Playthrough& play) : play(play) {}

    /// The topmost widget of that name that a finger would reach; null when there is none.
    static engine::Object* Reachable(std::string_view widget);
    /// What the labels at and below the widget say, joined by blanks.
    static std::string Read(std::string_view widget);
    static engine::Vec3 AvatarPosition();
    /// Spots all over a dialog's card and on what stands out of it (its ribbon), where a drag presses no button.
    static std::vector<engine::Vec2> SpotsOnCard(const engine::ui::Rect& card);
    /// Drags 35 pixels down, right and up from each of those spots, and tells those that moved the avatar.
    std::vector<std::string> DragsOnCardThatSteer(const engine::ui::Rect& card);

    /// Waits a moment for the widget to come to rest within reach, and taps it.
    void Tap(std::string_view widget) { Hold(widget, {}); }
    void Hold(std::string_view widget, engine::Seconds duration);
    /// Screen positions are pixels from the bottom left.
    void TapAt(engine::Vec2 position, engine::Seconds duration = {});
    void Drag(engine::Vec2 from, engine::Vec2 to, engine::Seconds duration = 0.5s);

    /// Steers in one direction on the ground (x right, y away) for a time.
    void Steer(engine::Vec2 direction, engine::Seconds duration);
    /// Steers around what is in the way, to within `reach` of the goal, or until `enough` holds.
    void WalkTo(engine::Vec3 goal, float reach = 0.5f, const std::function<bool()>& enough = {});
    /// False, instead of throwing, when there is no way or the avatar does not get on.
    bool TryWalkTo(engine::Vec3 goal, float reach = 0.5f, const std::function<bool()>& enough = {});

private:
    class Joystick;

    Playthrough& play;
};

} // namespace playtest
