#pragma once

#include "playtest/Playthrough.h"

class NPCPresenter;

// Shortcuts that bring visitors into a running park, and a watch over them. Most are also verbs of scripts.
namespace playtest {

/// One who is past the gates, has no ship, and walks from `start` to that stop of the tour.
NPCPresenter& AddVisitor(const std::string& stopID, engine::Vec3 start);
/// Spreads visitors over the tour until the park holds so many.
void AddVisitorsUpTo(int count);
/// Stands a visitor there, who asks to be led somewhere. The park needs several shops.
NPCPresenter& AddTaskVisitor(engine::Vec3 place);
/// Gives a construction that is built every level and ability.
void Grow(const std::string& constructionID);
/// Grows the wharves and gates, and starts the game again.
void GrowEntrance(Playthrough& play);

/// What is alive at one moment.
struct Census {
    int visitors = 0;
    int objects = 0;
    int timers = 0;
    int tweens = 0;

    static Census Take();
};

struct SoakReport {
    /// One for each minute.
    std::vector<Census> minutes;
    /// Stops that earned nothing, visitors who were stuck, and berths or counters that did not add up.
    std::set<std::string> problems;
};

/// Lets a full park run by itself.
SoakReport Soak(Playthrough& play, int minutes);

} // namespace playtest
