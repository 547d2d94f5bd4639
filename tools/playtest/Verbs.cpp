/*
 * Defines the script verbs that act on the game as a player would, through touches, walking,
 * waiting and leaving the app, together with those that read the screen. Each constant pairs a
 * usage text with a function that turns the line's words into a call on Playthrough or Hands. A
 * verb reports failure by throwing, which ends the script at that line.
 */
#include "engine/ui/Touching.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

const Verb WAIT("wait SECONDS", "Lets game time pass.",
                [](Playthrough& play, const Arguments& arguments) { play.Wait(arguments.Duration(0)); });

const Verb TAP("tap WIDGET [SECONDS]",
               "Touches a widget, such as SettingDialog/Close; fails when it is hidden or covered.",
               [](Playthrough& play, const Arguments& arguments) {
                   // Without a duration the touch is held for 0 seconds, a plain tap.
                   Hands(play).Hold(arguments.Word(0), arguments.Count() > 1 ? arguments.Duration(1) : 0s);
               });

const Verb DRAG("drag X Y X Y SECONDS", "Drags between two pixels, counted from the bottom left.",
                [](Playthrough& play, const Arguments& arguments) {
                    // Each pair takes two words, so the start is words 0 and 1, the end is 2 and
                    // 3, and the duration is word 4.
                    Hands(play).Drag(arguments.Pair(0), arguments.Pair(2), arguments.Duration(4));
                });

const Verb WALK("walk X Z", "Steers the avatar to a point of the park with a finger.",
                [](Playthrough& play, const Arguments& arguments) {
                    const engine::Vec2 goal = arguments.Pair(0);
                    // The script gives just X and Z; the avatar's present height fills in Y.
                    Hands(play).WalkTo({goal.x, Hands::AvatarPosition().y, goal.y});
                });

const Verb BACKGROUND("background SECONDS", "Minimises the game for that long.",
                      [](Playthrough& play, const Arguments& arguments) {
                          play.SpendInBackground(arguments.Duration(0));
                      });

const Verb RESTART("restart [SECONDS]", "Quits, and starts again after that long.",
                   [](Playthrough& play, const Arguments& arguments) {
                       // The game stays closed for one second if the script names no time.
                       play.Restart(arguments.Count() > 0 ? arguments.Duration(0) : 1s);
                   });

const Verb SCREENSHOT("screenshot FILE", "Saves a PNG.",
                      [](Playthrough& play, const Arguments& arguments) { play.Screenshot(arguments.Word(0)); });

const Verb READ("read WIDGET [TEXT]", "Prints what a widget says, or fails unless that contains the text.",
                [](Playthrough&, const Arguments& arguments) {
                    const std::string text = Hands::Read(arguments.Word(0));
                    // With one word the text is printed for the reader; with two it becomes a
                    // check. The match is by substring and case-sensitive, so "Level 12" satisfies
                    // "Level 1".
                    if (arguments.Count() < 2)
                        fmt::print("{} = {}\n", arguments.Word(0), text);
                    else if (text.find(arguments.Word(1)) == std::string::npos)
                        throw Broken(fmt::format("it says \"{}\"", text));
                });

const Verb WIDGETS("widgets", "Prints everything that can be tapped now.", [](Playthrough&, const Arguments&) {
    for (const auto* control : engine::SceneTree().GetAllInChildren<engine::ui::Control>(engine::Inactive::Skip)) {
        // A control may be active and still out of reach, so each one is tested before its path is
        // printed in the form that can identify it.
        if (engine::ui::CanBeTapped(control->Self()))
            fmt::print("{}\n", control->Self().Path());
    }
});

const Figure X("x", [] { return Hands::AvatarPosition().x; });
const Figure Y("y", [] { return Hands::AvatarPosition().y; });
const Figure Z("z", [] { return Hands::AvatarPosition().z; });

} // namespace
} // namespace playtest
