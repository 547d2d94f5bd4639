/*
 * Animates rigs by computing each pose from the clip's phase, with no stored keyframe data. The
 * three public functions register clips through Add, which builds a short-lived Puppet for each
 * pose and calls one of its acts. An act layers small helpers such as Rest, Stride, Wag and
 * Narrow, and these differ by body plan where the limbs work differently. Bones are addressed by
 * name, so the rig must use the same names.
 */
#include "dinos/Clips.h"

#include "kit/Model.h"

namespace content {
namespace {

/// Poses one rig. Distances are those of an animal five units long.
class Puppet {
public:
    Puppet(Pose& pose, float phase, Plan plan, float scale) : pose(pose), phase(phase), plan(plan), scale(scale) {}

    void Walk() { Travel(1); }
    void Run() { Travel(1.6f); }

    void Idle()
    {
        Rest(3);
        pose.Turn("neck0", {2 * Wave(phase, 2), 7 * Wave(phase), 0});
        // Looks to one side, holds, then looks to the other; the first and last keys are both 0,
        // so the loop joins up.
        pose.Turn("head", {0, Keys(phase, {{0.1f, 0}, {0.25f, 16}, {0.45f, 16}, {0.65f, -14}, {0.85f, -14}, {1, 0}}),
                           5 * Wave(phase)});
        Wag(9, 2);
        // A blink: the eyes close to a tenth between 0.5 and 0.55 and are open again at 0.6, about
        // 0.3 seconds of the three-second clip.
        Narrow(Keys(phase, {{0.5f, 1}, {0.55f, 0.1f}, {0.6f, 1}}));
    }

    void IdleSad()
    {
        Rest(3);
        Move("spine0", {0, -0.12f, 0});
        pose.Turn("neck0", {15 + 2 * Wave(phase), 0, 0}).Turn("head", {9, 9 * Wave(phase), 0});
        pose.Turn("tail0", {-10, 0, 0}).Turn("tail1", {-9, 3 * Wave(phase), 0});
        Narrow(0.5f, 16);
    }

    void IdleHappy()
    {
        Rest(1);
        Move("root", {0, 0.16f * std::abs(Wave(phase)), 0});
        pose.Turn("spine0", {0, 0, 5 * Wave(phase)})
            .Turn("head", {-8, 0, 11 * Wave(phase, 1, 0.1f)})
            .Turn("jaw", {16, 0, 0});
        Wag(20, 2);
    }

    void Attack()
    {
        Rest(1);
        // Negative values draw the body back before the strike: the root goes 0.3 back, then 0.5
        // forward at phase 0.48. The jaw is widest at 0.35 and shut by 0.5, so the bite closes as
        // the lunge peaks.
        const float lunge = Keys(phase, {{0, 0}, {0.3f, -0.6f}, {0.48f, 1}, {0.62f, 0.9f}, {1, 0}});
        Move("root", {0, 0, 0.5f * lunge});
        pose.Turn("spine0", {8 * lunge, 0, 0}).Turn("neck0", {12 * lunge, 0, 0}).Turn("tail0", {14 * lunge, 0, 0});
        pose.Turn("jaw", {Keys(phase, {{0, 0}, {0.35f, 34}, {0.5f, 0}}), 0, 0});
        Stride(14 * lunge, 0);
        // The negative droop raises the outer corners of the eyes, the opposite of IdleSad.
        Narrow(1 - 0.35f * std::abs(lunge), -14 * std::abs(lunge));
    }

    void Growl()
    {
        Rest(1);
        // Each turn below is multiplied by this, so the roar grows out of the resting pose and
        // fades back into it.
        const float roar = Held();
        pose.Turn("spine0", {-7 * roar, 0, 0}).Turn("neck0", {-9 * roar, 0, 0}).Turn("tail0", {18 * roar, 0, 0});
        pose.Turn("head", roar * Vec3(-16, 9 * Wave(phase, 3), 0)).Turn("jaw", {36 * roar, 0, 0});
        Narrow(1 - 0.3f * roar);
    }

    void Satisfy()
    {
        Rest(1);
        const float joy = Held();
        const float hop = std::abs(Wave(phase));
        Move("root", {0, 0.42f * hop, 0});
        // Stretches at the top of a hop and squashes at the bottom. With joy at 1, a hop of 1
        // gives a height of 1.08 and a width of 0.95, and a hop of 0 gives 0.92 and 1.05. At both
        // ends of the clip joy is 0 and the size is normal.
        pose.Scale("root", Vec3(1) + joy * (hop - 0.5f) * Vec3(-0.1f, 0.16f, -0.1f));
        pose.Turn("head", joy * Vec3(-12, 0, 15 * Wave(phase))).Turn("jaw", {22 * joy, 0, 0});
        Wag(24 * joy, 3);
        Narrow(1 - 0.75f * joy);
    }

    void WalkGrowl()
    {
        Walk();
        Roar(Held());
    }

    void RunGrowl()
    {
        Run();
        Roar(Held());
    }

    void RunAttack()
    {
        Run();
        const float snap = Keys(phase, {{0, 0}, {0.3f, 1}, {0.45f, 0}, {0.75f, 1}, {0.9f, 0}});
        pose.Turn("neck0", {10 * snap, 0, 0}).Turn("jaw", {30 * snap, 0, 0});
    }

    /// Head down in the grass, chewing.
    void Eat()
    {
        Rest(2);
        // Starts and ends at 0.6, so the head stays low when the clip repeats: the neck bends
        // between 22.8 and 38 degrees.
        const float dip = Keys(phase, {{0, 0.6f}, {0.15f, 1}, {0.85f, 1}, {1, 0.6f}});
        pose.Turn("neck0", {38 * dip, 4 * Wave(phase), 0}).Turn("head", {24 * dip, 0, 0});
        pose.Turn("jaw", {8 + 8 * Wave(phase, 4), 0, 0});
        Wag(6, 1);
    }

    /// Settled on its belly, legs folded under.
    void Sit()
    {
        Crouch();
        pose.Turn("neck0", {2 * Wave(phase), 8 * Wave(phase), 0}).Turn("head", {0, 10 * Wave(phase, 1, 0.2f), 0});
        Wag(5, 1);
    }

    void Sleep()
    {
        Crouch();
        pose.Turn("neck0", {26, 0, 0}).Turn("head", {14, 12, 0}).Turn("tail0", {0, 18, 0}).Turn("tail1", {0, 16, 0});
        Move("spine0", {0, 0.05f * Wave(phase), 0});
        Narrow(0.05f);
    }

    void Carry()
    {
        Walk();
        // Travel returns before Stride for a flier, so Walk leaves the courier's legs alone and
        // this sets how they hang.
        Pair("leg", {-35, 0, -12});
    }

private:
    // An effort of 1 is a walk: the terms in effort - 1 vanish, leaving no hop and a closed jaw.
    // At 1.6 the hop reaches 0.12 and the jaw opens 12 degrees.
    void Travel(float effort)
    {
        Wag(7 * effort, 1);
        // These plans take no steps. For a flier Rest ignores the effort, so its run differs from
        // its walk only in a wider wag and the length of the clip.
        if (plan == Plan::Flier || plan == Plan::Swimmer) {
            Rest(1, effort);
            pose.Turn("spine0", {5, 0, 0});
            return;
        }
        // The lift runs a quarter cycle apart from the swing, so a foot is highest as its leg
        // passes the middle of its swing.
        Stride(26 * effort * Wave(phase), 0.13f * effort * Wave(phase, 1, -0.25f));
        Move("spine0", {0, 0.05f * effort * Wave(phase, 2, 0.1f), 0});
        Move("root", {0, 0.2f * (effort - 1) * std::abs(Wave(phase)), 0});
        const bool upright = plan == Plan::Biped;
        // A biped leans forward 2.8 degrees walking and 11.2 running. The head turns back by 2.4
        // and 9.6, which keeps its gaze nearly level.
        pose.Turn("spine0",
                  {upright ? 14 * (effort - 0.8f) : 0, 3 * Wave(phase), (upright ? 5 : 2.5f) * Wave(phase, 1, 0.25f)});
        pose.Turn("neck0", {3 * Wave(phase, 2, 0.3f), -3 * Wave(phase), 0});
        pose.Turn("head", {upright ? -12 * (effort - 0.8f) : 0, 0, 0}).Turn("jaw", {20 * (effort - 1), 0, 0});
    }

    void Roar(float roar)
    {
        pose.Turn("neck0", {-12 * roar, 0, 0}).Turn("head", {-18 * roar, 0, 0}).Turn("jaw", {36 * roar, 0, 0});
        Narrow(1 - 0.3f * roar);
    }

    void Crouch()
    {
        Rest(1);
        Move("root", {0, -0.55f, 0});
        Pair("leg", {-50, 0, 20});
        Pair("arm", {55, 0, 20});
    }

    /// What goes on whatever else the animal does: breathing, flapping or paddling.
    void Rest(float cycles, float effort = 1)
    {
        // The hands beat out of step with the arms, which bends the wing during each flap.
        if (plan == Plan::Flier) {
            Pair("arm", {0, 0, 6 + 30 * Wave(phase, cycles)});
            Pair("hand", {0, 0, 24 * Wave(phase, cycles, 0.18f)});
            Move("spine0", {0, -0.14f * Wave(phase, cycles, 0.1f), 0});
        } else if (plan == Plan::Swimmer) {
            Pair("arm", effort * Vec3(0, 20 * Wave(phase, cycles), 12 * Wave(phase, cycles, 0.25f)));
            Pair("leg", effort * Vec3(0, 16 * Wave(phase, cycles, 0.3f), 10 * Wave(phase, cycles, 0.55f)));
            Move("spine0", {0, 0.06f * Wave(phase, cycles), 0});
        } else {
            // Breathes one cycle fewer than asked, but at least once: Rest(3) gives two breaths
            // and Rest(1) gives one.
            Move("spine0", {0, 0.03f * Wave(phase, std::max(1.0f, cycles - 1)), 0});
        }
    }

    /// Diagonal limbs swing together. `lift` raises the left hind foot, or the right one when negative.
    void Stride(float degrees, float lift)
    {
        pose.Turn("legL", {-degrees, 0, 0}).Turn("legR", {degrees, 0, 0});
        pose.Turn("armL", {degrees, 0, 0}).Turn("armR", {-degrees, 0, 0});
        Move("legL", {0, std::max(0.0f, lift), 0});
        Move("legR", {0, std::max(0.0f, -lift), 0});
        // Only a quadruped walks on its arms, so only there do they lift, each together with the
        // opposite leg. A lift of 0.13 raises legL and armR and leaves the other two down.
        if (plan == Plan::Quadruped) {
            Move("armR", {0, std::max(0.0f, lift), 0});
            Move("armL", {0, std::max(0.0f, -lift), 0});
        }
    }

    void Wag(float degrees, float cycles)
    {
        // Each joint is offset by a further 0.13, so the sway travels along the tail instead of
        // swinging it stiffly.
        for (int i = 0; i < 3; ++i)
            pose.Turn("tail" + std::to_string(i), {0, degrees * Wave(phase, cycles, 0.13f * i), 0});
    }

    /// `droop` lowers the outer corners of the eyes.
    void Narrow(float openness, float droop = 0)
    {
        pose.Scale("eyeL", {1, openness, 1}).Scale("eyeR", {1, openness, 1});
        Pair("eye", {0, 0, -droop});
    }

    /// Turns the right bone by `degrees` and the left one as its mirror image.
    void Pair(const std::string& bone, Vec3 degrees)
    {
        // Mirroring left to right keeps the turn about x and flips those about y and z: {55, 0,
        // 20} for the right arm becomes {55, 0, -20} for the left.
        pose.Turn(bone + "R", degrees).Turn(bone + "L", degrees * Vec3(1, -1, -1));
    }
    // Acts move bones through this so that offsets fit the scaled rig. Angles need no such
    // correction.
    void Move(const std::string& bone, Vec3 offset) { pose.Move(bone, offset * scale); }
    float Held() const { return Keys(phase, {{0, 0}, {0.2f, 1}, {0.78f, 1}, {1, 0}}); }

    Pose& pose;
    float phase;
    Plan plan;
    float scale;
};

void Add(Model& model, Plan plan, float scale, const char* name, float seconds, void (Puppet::*act)())
{
    // The lambda refers to this call's parameters, so it must not be run after Add returns.
    model.Animate(name, seconds, [&](Pose& pose, float phase) { (Puppet(pose, phase, plan, scale).*act)(); });
}

} // namespace

void AddSpeciesClips(Model& model, Plan plan, float scale)
{
    // Big animals take slower steps.
    const float step = (plan == Plan::Swimmer ? 1.1f : 0.68f) * std::sqrt(scale);
    // One motion under three names; Travel picks steps, wingbeats or paddling from the plan,
    // whichever name is played.
    for (const char* name : {"Walk", "Fly", "Swim"})
        Add(model, plan, scale, name, step, &Puppet::Walk);
    Add(model, plan, scale, "Run", 0.72f * step, &Puppet::Run);
    Add(model, plan, scale, "Idle", 3, &Puppet::Idle);
    Add(model, plan, scale, "IdleSad", 3, &Puppet::IdleSad);
    Add(model, plan, scale, "IdleHappy", 1.1f, &Puppet::IdleHappy);
    Add(model, plan, scale, "Attack", 0.9f, &Puppet::Attack);
    Add(model, plan, scale, "Growl", 1.1f, &Puppet::Growl);
    Add(model, plan, scale, "Satisfy", 1, &Puppet::Satisfy);
}

void AddWildClips(Model& model, Plan plan, float scale, const std::string& name)
{
    // A scale of 4 doubles the step to 1.36 seconds. There is no slower pace for swimmers here,
    // unlike in AddSpeciesClips.
    const float step = 0.68f * std::sqrt(scale);
    const auto add = [&](const char* clip, float seconds, void (Puppet::*act)()) {
        // Builds names such as "Stegosaurus|Walk". The joined string lasts only until Add returns.
        Add(model, plan, scale, (name + "|" + clip).c_str(), seconds, act);
    };
    add("Walk", step, &Puppet::Walk);
    add("WalkGrowl", 2 * step, &Puppet::WalkGrowl);
    add("Run", 0.72f * step, &Puppet::Run);
    add("RunGrowl", 1.44f * step, &Puppet::RunGrowl);
    add("RunAttack", 1.44f * step, &Puppet::RunAttack);
    add("Idle", 3, &Puppet::Idle);
    add("IdleHappy", 1.1f, &Puppet::IdleHappy);
    add("Attack", 0.9f, &Puppet::Attack);
    add("Eat", 2.4f, &Puppet::Eat);
    add("Sit", 3, &Puppet::Sit);
    add("Sleep", 4, &Puppet::Sleep);
}

void AddCourierClips(Model& model, float scale)
{
    // With the plan fixed as Flier, Walk produces flapping flight. Scale affects distances here,
    // not the clip lengths.
    Add(model, Plan::Flier, scale, "Fly", 0.9f, &Puppet::Walk);
    Add(model, Plan::Flier, scale, "Carry", 0.8f, &Puppet::Carry);
    Add(model, Plan::Flier, scale, "Growl", 1, &Puppet::Growl);
}

} // namespace content
