#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

#include <map>

namespace engine {

/// A clip built at run time, for a `ClipPlayer`. Values ease from key to key, and hold before the first and after the
/// last. Times are seconds, ascending. An object that is destroyed drops out.
class KeyedClip {
public:
    struct Key {
        float time = 0;
        Vec3 value = ZERO;
    };

    /// Keys the local position.
    KeyedClip& Move(Object& target, std::vector<Key> keys);
    KeyedClip& Scale(Object& target, std::vector<Key> keys);
    /// Runs `action` after the pose for that time is applied. It may lie after the last key, and may destroy the
    /// player.
    KeyedClip& Call(float time, Action action);

    /// Moves the clip on, poses its objects, and returns the calls that have become due.
    std::vector<Action> Advance(float seconds);
    bool IsFinished() const { return calls.empty() && tracks.empty(); }

private:
    struct Track {
        Ref<Object> target;
        Object& (Object::*set)(Vec3);
        std::vector<Key> keys;
    };

    std::vector<Track> tracks;
    std::multimap<float, Action> calls;
    float now = 0;
};

} // namespace engine
