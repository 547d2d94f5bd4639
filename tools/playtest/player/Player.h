#pragma once

#include "playtest/Hands.h"
#include "playtest/player/Sights.h"

namespace playtest {

/// Runs errands in the park by touch, and deals with whatever interrupts them. It takes every prize plainly, and never
/// watches a video. What cannot be done throws `Broken`.
class Player {
public:
    explicit Player(Playthrough& play) : play(play), hands(play) {}

    /// Answers and closes dialogs until none is left and the avatar can be steered.
    void ClearScreen();
    /// Walks into a zone, leaving it first if the avatar is there already.
    void Enter(engine::Vec3 zone);
    /// Drags a little at a time the way the guide's arrow points, as a player who trusts it does, until the avatar
    /// stands within `reach` of `target`, or `enough` holds, or the arrow has gone. Throws when none of that comes.
    void FollowArrow(engine::Vec3 target, float reach, const std::function<bool()>& enough = {});
    /// Enters a zone and waits for its dialog.
    void OpenAt(const std::optional<engine::Vec3>& zone, const std::string& dialog);
    /// False when something has come between the finger and the widget.
    bool TryTap(std::string_view widget);

    /// Pays until it is bought or the wallet is empty.
    void PayInto(const Offer& offer);
    void Dig(engine::Vec3 site);
    /// Stands in for the attendant until `isDone`, or for a while.
    void Serve(const std::string& constructionId, const std::function<bool()>& isDone);
    /// Collects where that is best worth the way, or else serves at the first gate, or waits.
    void Earn();

    void Settle(const std::string& nestID);
    void Merge(const std::string& nestID);
    /// Taps the button of that row in a building's dialog.
    void BuyAt(const std::string& constructionId, const std::string& row);
    /// Scrolls down to a button whose row says those words, and taps it, unless another dialog comes between.
    void TapInList(const std::string& dialog, const std::string& button, std::string_view words = {});

    Playthrough& play;
    Hands hands;

private:
    bool AnswerSomething();
    void WalkTo(engine::Vec3 goal, float reach);
    void StepAwayFrom(engine::Vec3 zone);
};

/// As hours, minutes and seconds.
std::string TimePlayed(const Playthrough& play);

} // namespace playtest
