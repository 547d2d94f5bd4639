/*
 * Play chooses what runs, Update moves it on, and PoseNow writes the model's pose, called through
 * the poser before a draw. A new clip or a time step clears `posed`, and only the first PoseNow
 * after that does any work.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Roster.h"
#include "engine/render/Model.h"
#include "engine/time/Time.h"

namespace engine {

void ClipPlayer::OnCreate()
{
    Roster<ClipPlayer>::Join(*this);
}

void ClipPlayer::Play(std::string_view clipName, Wrap wrap)
{
    // Not before now: a player of keyed clips must not take over a model below it that something else animates.
    if (!poser.IsAttached()) {
        poser = {};
        poser.Attach(*this, [this] { PoseNow(); });
    }
    const ModelClip* wanted = poser.UseClip(clipName);
    if (!clipRuns || wanted != clip)
        phase = 0;
    clip = wanted;
    clipRuns = clip != nullptr;
    loops = wrap == Wrap::Loop;
    posed = false;
}

void ClipPlayer::Play(KeyedClip keyed)
{
    keyedClips.emplace_back(std::move(keyed)).Advance(0);
}

void ClipPlayer::Stop()
{
    clipRuns = false;
    keyedClips.clear();
}

void ClipPlayer::PoseNow()
{
    if (std::exchange(posed, true))
        return;
    poser.Mix(clip, phase, 1);
    poser.Apply();
}

void ClipPlayer::UpdateAll()
{
    Roster<ClipPlayer>::ForEach([](ClipPlayer& player) { player.Update(DeltaTime() * player.speed); });
}

void ClipPlayer::Update(float seconds)
{
    if (clipRuns && poser.IsAttached()) {
        // The phase is a share of the length: 0.5 s of a 2 s clip adds 0.25. Without a length, one
        // step ends a clip played once.
        phase += clip->length > 0 ? seconds / clip->length : 1;
        if (loops)
            phase -= std::floor(phase);
        clipRuns = loops || phase < 1;
        posed = false;
    }
    // The calls run last and from a local list, because an action may call Play or Stop, which
    // change `keyedClips`, or destroy the player.
    std::vector<Action> due;
    for (KeyedClip& keyed : keyedClips)
        std::ranges::move(keyed.Advance(seconds), std::back_inserter(due));
    std::erase_if(keyedClips, std::mem_fn(&KeyedClip::IsFinished));
    for (const Action& action : due)
        Guarded(action);
}

} // namespace engine
