/*
 * Animates the attendant and moves it between its post and a place to the side. Init must come
 * first: it records the post and the ID, and without an ID GoOut and GoBack do nothing. While
 * isOut is set, check-in animations are skipped; it is cleared only when the walk back is
 * complete.
 */
#include "visitors/places/InspectorPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ModelInstance.h"
#include "visitors/places/ArtificialCheckinManager.h"

using namespace engine;

namespace {

constexpr auto SIDE_STEP_TIME = 0.53s;
constexpr auto RETURN_TIME = 1s;
constexpr auto TURN_TIME = 0.5s;

// Trigger names equal state names here, and the methods below rely on these strings.
void DescribeInspector(AnimatorController& controller)
{
    controller.Loop("Idle");
    controller.Loop("CheckIn");
    controller.Loop("Run");
    for (const char* state : {"Idle", "CheckIn", "Run"})
        controller.FromAny(state).On(state);
    controller.OneShot("CheckInFinish", "CheckInFinish");
    controller.OneShot("Out", "Out");
}

void BuildInspector(Object& root)
{
    AddModel(root, "Models/People/Attendant");
    root.AddChild("Shadow").Add<BlobShadow>(1.7f);
    auto& animator = root.Add<Animator>(DescribeInspector);
    root.Add<InspectorPresenter>().animator = animator;
}

const Template INSPECTOR(InspectorPresenter::ADDRESS, BuildInspector);

} // namespace

void InspectorPresenter::Init(const std::string& id)
{
    originalPosition = Self().Position();
    originalRotation = Self().EulerAngles();
    constructionID = id;
}

void InspectorPresenter::CheckIn()
{
    if (!isOut)
        animator->SetTrigger("CheckIn");
}

void InspectorPresenter::CheckInFinish()
{
    if (!isOut)
        animator->SetTrigger("CheckInFinish");
}

void InspectorPresenter::GoOut()
{
    if (constructionID.empty())
        return;
    // Set even if no side pose is found: the attendant then plays "Out" where it stands, and
    // check-ins are still ignored.
    isOut = true;
    animator->SetTrigger("Out");
    // Stops a walk back that may be under way, so two tweens do not move the figure at once.
    anim.Kill();
    const PositionAndRotation* pose = ArtificialCheckinManager::StepAsidePose(constructionID);
    if (!pose)
        return;
    // It steps sideways.
    FaceLevel(pose->Position, -90);
    anim = Sequence(*this)
               .Append(MoveTo(Self(), pose->Position, SIDE_STEP_TIME))
               .Append(RotateTo(Self(), pose->Rotation, TURN_TIME));
}

// Takes 1.5 seconds in all: 1 to run and 0.5 to turn.
void InspectorPresenter::GoBack()
{
    if (constructionID.empty())
        return;
    anim.Kill();
    // No extra yaw, since it runs facing its post.
    FaceLevel(originalPosition, 0);
    animator->SetTrigger("Run");
    anim = Sequence(*this)
               .Append(MoveTo(Self(), originalPosition, RETURN_TIME))
               .Append(RotateTo(Self(), originalRotation, TURN_TIME))
               .OnComplete([this] {
                   // Cleared at the end and not at the start, so a check-in trigger cannot break
                   // into the run.
                   isOut = false;
                   animator->SetTrigger("Idle");
               });
}

void InspectorPresenter::FaceLevel(Vec3 point, float extraYaw)
{
    Self().LookAt(point);
    // Keeps just the yaw of the look direction, so a point at another height does not tilt the
    // figure. With -90, a yaw of 90 toward the point becomes 0, and the figure moves sideways.
    Self().SetEulerAngles({0, Self().EulerAngles().y + extraYaw, 0});
}
