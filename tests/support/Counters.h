#pragma once

#include "playtest/Hands.h"

#include <vector>

/// What one of the HUD's counters showed while the game played on: its text at the start, then each change, with the
/// time since the start.
class CounterLog {
public:
    explicit CounterLog(std::string_view widget) : widget(widget), first(playtest::Hands::Read(widget)) {}

    void Look(engine::Seconds at)
    {
        if (std::string now = playtest::Hands::Read(widget); now != Last())
            changes.emplace_back(at, std::move(now));
    }

    const std::string& First() const { return first; }
    const std::string& Last() const { return changes.empty() ? first : changes.back().second; }
    std::size_t Changes() const { return changes.size(); }
    /// Never, while nothing changed.
    engine::Seconds FirstChange() const { return changes.empty() ? engine::Seconds::max() : changes.front().first; }
    engine::Seconds LastChange() const { return changes.empty() ? engine::Seconds{} : changes.back().first; }

private:
    std::string widget;
    std::string first;
    std::vector<std::pair<engine::Seconds, std::string>> changes;
};

/// The coin counter and the diamond counter, watched frame by frame for `length`.
struct Counters {
    CounterLog coins{"CoinPanel"};
    CounterLog diamonds{"DiamondPanel"};

    static Counters Watch(playtest::Playthrough& play, engine::Seconds length)
    {
        Counters seen;
        for (engine::Seconds played{}; played < length;) {
            play.Frame();
            played += playtest::Playthrough::FRAME;
            seen.coins.Look(played);
            seen.diamonds.Look(played);
        }
        return seen;
    }
};
