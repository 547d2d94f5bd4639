/*
 * Animates people by posing named bones as a function of phase, which runs from 0 to 1 over a
 * clip. Small helpers such as Held, Breathe, Stride and Hop are combined into whole poses, and the
 * Add...Clips functions register these on a model with a name and a length. Poses keep no state
 * between calls, so a clip closes smoothly only if its pose at phase 1 matches the one at 0. The
 * model needs the bones of Person::AddRig.
 */
#include "people/Clips.h"

#include "people/Person.h"

namespace content {
namespace {

/// Rises from 0 to 1 over the first `edge` of a clip, and falls back over the last.
float Held(float phase, float edge = 0.15f)
{
    // With an edge of 0.15 the value is 1 from phase 0.15 to 0.85. The edge has to stay below 0.5,
    // or the keys would no longer be in ascending order.
    return Keys(phase, {{0, 0}, {edge, 1}, {1 - edge, 1}, {1, 0}});
}

/// `forward` lifts both arms ahead, `outward` to the sides.
void RaiseArms(Pose& pose, float forward, float outward)
{
    // The arms mirror each other, so only the sideways turn changes its sign.
    pose.Turn("armR", {-forward, 0, outward}).Turn("armL", {-forward, 0, -outward});
}

void Breathe(Pose& pose, float phase)
{
    pose.Move("hips", {0, 0.02f * Wave(phase), 0}).Turn("tail", {0, 14 * Wave(phase), 0});
    RaiseArms(pose, 0, 3 * Wave(phase, 1, 0.1f));
}

void Idle(Pose& pose, float phase)
{
    // Two breaths pass during one sway of the head. The factor has to be whole, or the clip would
    // jump where it repeats.
    Breathe(pose, 2 * phase);
    pose.Turn("head", {2 * Wave(phase, 2, 0.2f), 9 * Wave(phase), 3 * Wave(phase, 1, 0.25f)});
}

// One phase is two steps. Each arm swings with the opposite leg, and the feet lift in turn because
// their waves lie half a cycle apart and the negative halves are cut off. The root rises twice,
// once a step.
void Stride(Pose& pose, float phase, float degrees, float bounce, float lean)
{
    const float swing = degrees * Wave(phase);
    pose.Turn("legL", {-swing, 0, 0}).Turn("legR", {swing, 0, 0});
    pose.Move("legL", {0, 0.1f * std::max(0.0f, Wave(phase, 1, -0.25f)), 0})
        .Move("legR", {0, 0.1f * std::max(0.0f, Wave(phase, 1, 0.25f)), 0});
    pose.Turn("armL", {swing, 0, -lean}).Turn("armR", {-swing, 0, lean});
    pose.Move("root", {0, bounce * std::abs(Wave(phase)), 0});
    // The head hangs from the hips and takes back 0.7 of their lean: in Run the hips tilt by 11
    // degrees and the head by -7.7, which leaves it only 3.3 off level.
    pose.Turn("hips", {lean, 6 * Wave(phase), 3 * Wave(phase, 1, 0.25f)})
        .Turn("head", {-0.7f * lean, -5 * Wave(phase), 0});
    pose.Turn("tail", {0, 20 * Wave(phase, 1, 0.2f), 0});
}

void Walk(Pose& pose, float phase)
{
    Stride(pose, phase, 36, 0.04f, 3);
}

void Run(Pose& pose, float phase)
{
    Stride(pose, phase, 56, 0.16f, 11);
}

void Hop(Pose& pose, float phase, float hops, float height)
{
    // The absolute value turns each wave into two hops, hence the half: 10 hops need 5 waves. A
    // whole number of hops ends the clip on the ground.
    pose.Move("root", {0, height * std::abs(Wave(phase, hops / 2)), 0});
}

void GazeAround(Pose& pose, float phase)
{
    Breathe(pose, 2 * phase);
    const float look = Keys(phase, {{0, 0}, {0.15f, -1}, {0.35f, -1}, {0.55f, 1}, {0.85f, 1}, {1, 0}});
    // The arm starts to rise at 0.52, just before the gaze settles on the second side at 0.55. The
    // hops take their height from the same value, so they come only while pointing.
    const float point = Keys(phase, {{0.52f, 0}, {0.62f, 1}, {0.82f, 1}, {0.95f, 0}});
    pose.Turn("hips", {0, 14 * look, 0})
        .Turn("head", {-13 * Held(phase), 26 * look, 0})
        .Turn("armR", {-105 * point, 10 * point, 0});
    Hop(pose, phase, 10, 0.12f * point);
}

void Pay(Pose& pose, float phase)
{
    // The wide edge leaves the hand fully out only from 0.35 to 0.65.
    const float reach = Held(phase, 0.35f);
    pose.Turn("armR", {-88 * reach, -12 * reach, 0})
        .Turn("hips", {9 * reach, -14 * reach, 0})
        .Turn("head", {0, 12 * reach, 0});
}

void TakePicture(Pose& pose, float phase)
{
    const float aim = Held(phase);
    pose.Turn("armR", aim * Vec3(-112, -22, 0)).Turn("armL", aim * Vec3(-95, 35, 0));
    pose.Turn("hips", {-4 * aim, 0, 0}).Turn("head", aim * Vec3(0, 6, 9 * Wave(phase)));
}

void Angry(Pose& pose, float phase)
{
    // Every movement is scaled by this, so the shaking grows out of the rest pose and dies away
    // into it.
    const float fury = Held(phase, 0.1f);
    RaiseArms(pose, 20 * fury, fury * (55 + 25 * Wave(phase, 5)));
    pose.Turn("hips", {10 * fury, 0, 0}).Turn("head", {0, 24 * fury * Wave(phase, 4), 0});
    Hop(pose, phase, 5, 0.2f * fury);
}

void CheckIn(Pose& pose, float phase)
{
    // Nothing fades in or out here: the arms stay up throughout, and the right one moves between
    // -104 and -52 degrees.
    pose.Turn("armR", {-78 - 26 * Wave(phase, 2), -18, 0}).Turn("armL", {-62, 24, 0});
    pose.Turn("hips", {5 + 2 * Wave(phase, 2), 0, 0}).Turn("head", {4 * Wave(phase, 2, 0.2f), 0, 5 * Wave(phase)});
}

void WaveOn(Pose& pose, float phase)
{
    const float lift = Held(phase, 0.3f);
    pose.Turn("armR", {0, 0, lift * (95 + 18 * Wave(phase, 2))}).Turn("head", {0, 0, 10 * lift});
}

void SideStep(Pose& pose, float phase)
{
    const float spread = 26 * std::abs(Wave(phase));
    pose.Turn("legR", {0, 0, spread}).Turn("legL", {0, 0, -spread});
    RaiseArms(pose, 0, spread);
    // Two hops follow the same curve as the spread, so the limbs are widest at the top of each
    // hop.
    Hop(pose, phase, 2, 0.14f);
}

void Airborne(Pose& pose, float phase)
{
    RaiseArms(pose, 0, 80 + 12 * Wave(phase));
    pose.Turn("legL", {-38, 0, 0}).Turn("legR", {28, 0, 0});
}

void Riding(Pose& pose, float phase)
{
    // A rider is placed this far below the mount's back.
    constexpr float SADDLE = 0.2f;
    // Puts the seat SADDLE above the model's origin, level with the mount's back. The seat height
    // is scaled like the rig, so the pose fits only models rigged at AVATAR_SCALE.
    pose.Move("root", {0, SADDLE - Person::SEAT_HEIGHT * AVATAR_SCALE, 0});
    pose.Turn("legR", {-48, 0, 48}).Turn("legL", {-48, 0, -48}).Turn("hips", {2 * Wave(phase), 0, 0});
    RaiseArms(pose, 58 + 6 * Wave(phase), -12);
}

void TouchDino(Pose& pose, float phase)
{
    pose.Turn("armR", {-108 + 12 * Wave(phase, 1, 0.25f), 22 * Wave(phase), 0})
        .Turn("hips", {8, -12, 0})
        .Turn("head", {-12, 10, 7 * Wave(phase)});
}

void FeedDino(Pose& pose, float phase)
{
    // The negative key is the wind-up: at -0.4 the arm swings 42 degrees back before it goes 105
    // degrees forward.
    const float toss = Keys(phase, {{0, 0}, {0.25f, -0.4f}, {0.5f, 1}, {0.8f, 0.9f}, {1, 0}});
    pose.Turn("armR", {-105 * toss, 0, 0})
        .Turn("handR", {70 * toss, 0, 0})
        .Turn("armL", {25 * toss, 0, 0})
        .Turn("hips", {8 * toss, -18 * toss, 0});
}

void DigRelics(Pose& pose, float phase)
{
    // The strokes don't fit the clip evenly, so this fade brings the pose back to rest at the end
    // and hides the one that is cut short.
    const float ready = Held(phase, 0.05f);
    // A stroke takes 0.8 of the clip's 3.3, which makes 4.125 strokes. The 3.3 has to match the
    // length given in AddAvatarClips, or the digging changes its pace.
    const float thrust = Keys(glm::fract(phase * 3.3f / 0.8f), {{0, 0}, {0.3f, -1}, {0.62f, 1}, {0.75f, 1}, {1, 0}});
    pose.Turn("hips", ready * Vec3(12 + 15 * thrust, -14, 0))
        .Turn("head", {-6 * ready, 0, 0})
        .Turn("legL", {-18 * ready, 0, 0});
    pose.Turn("armR", ready * Vec3(-58 + 16 * thrust, -28, 0)).Turn("armL", ready * Vec3(-62 + 16 * thrust, 52, 0));
}

void Cheer(Pose& pose, float phase)
{
    RaiseArms(pose, 15, 100 + 14 * Wave(phase, 2));
    pose.Turn("head", {-10, 0, 8 * Wave(phase)});
    Hop(pose, phase, 2, 0.35f);
}

void ShowOff(Pose& pose, float phase)
{
    Breathe(pose, phase);
    pose.Turn("armR", {-125, 25, 0}).Turn("head", {-14, 12, 0});
}

void Sulk(Pose& pose, float phase)
{
    Breathe(pose, phase);
    pose.Turn("hips", {10, 0, 0}).Turn("head", {20, 10 * Wave(phase), 0});
}

} // namespace

void AddVisitorClips(Model& model)
{
    model.Animate("Idle", 3.2f, Idle);
    model.Animate("Walk", 0.85f, Walk);
    model.Animate("GazeAround", 3.9f, GazeAround);
    model.Animate("Pay", 1, Pay);
    model.Animate("TakePicture", 2, TakePicture);
    model.Animate("Angry", 2, Angry, 30);
    model.Animate("Run", 0.55f, Run);
}

void AddAttendantClips(Model& model)
{
    model.Animate("Idle", 3.2f, Idle);
    model.Animate("CheckIn", 1, CheckIn);
    model.Animate("CheckInFinish", 0.6f, WaveOn);
    model.Animate("Out", 0.53f, SideStep);
    model.Animate("Run", 0.5f, Run);
}

void AddAvatarClips(Model& model)
{
    // Idle, Walk and Run come from the costumes' set, so a change there also changes the avatar.
    AddCostumeClips(model);
    model.Animate("Airborne", 0.6f, Airborne);
    model.Animate("Riding", 0.8f, Riding);
    model.Animate("CheckIn", 0.8f, CheckIn);
    model.Animate("TouchDino", 0.9f, TouchDino);
    model.Animate("FeedDino", 1.2f, FeedDino);
    model.Animate("DigRelics", 3.3f, DigRelics);
    model.Animate("ShowOffRelics", 1.6f, ShowOff);
    model.Animate("Happy", 1, Cheer);
    model.Animate("Sad", 2.4f, Sulk);
}

void AddCostumeClips(Model& model)
{
    model.Animate("Idle", 3.2f, Idle);
    model.Animate("Walk", 0.75f, Walk);
    model.Animate("Run", 0.55f, Run);
}

} // namespace content
