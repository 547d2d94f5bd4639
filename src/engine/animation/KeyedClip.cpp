/*
 * Advance applies each track's value at the new time, then hands back the due calls instead of
 * running them, so that the caller can finish with the clip first. Tracks and calls that are done
 * are removed, until none is left.
 */
#include "engine/animation/KeyedClip.h"

namespace engine {
namespace {

Vec3 Sample(const std::vector<KeyedClip::Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &KeyedClip::Key::time);
    if (next == keys.begin())
        return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return last.value + (next->value - last.value) * glm::smoothstep(last.time, next->time, time);
}

} // namespace

KeyedClip& KeyedClip::Move(Object& target, std::vector<Key> keys)
{
    if (!keys.empty())
        tracks.push_back({target, &Object::SetLocalPosition, std::move(keys)});
    return *this;
}

KeyedClip& KeyedClip::Scale(Object& target, std::vector<Key> keys)
{
    if (!keys.empty())
        tracks.push_back({target, &Object::SetLocalScale, std::move(keys)});
    return *this;
}

KeyedClip& KeyedClip::Call(float time, Action action)
{
    calls.emplace(time, std::move(action));
    return *this;
}

std::vector<Action> KeyedClip::Advance(float seconds)
{
    now += seconds;
    for (const Track& track : tracks) {
        if (Object* target = track.target)
            (target->*track.set)(Sample(track.keys, now));
    }
    // Only after the posing, so that a long step still lands on the last key.
    std::erase_if(tracks, [this](const Track& track) { return track.keys.back().time <= now; });

    std::vector<Action> due;
    // A step of 0 takes out no call: ClipPlayer::Play drops the result of Advance(0), and a call
    // at time 0 would be lost.
    while (seconds > 0 && !calls.empty() && calls.begin()->first <= now)
        due.push_back(std::move(calls.extract(calls.begin()).mapped()));
    return due;
}

} // namespace engine
