/*
 * Runs a dinosaur actor's life on its own: its figure, its moods and its wandering. Initialization
 * stores the model and builds the figure; OnStart then sets up a repeating tick that first checks
 * the mood and then, if the actor is on automatic, picks a new status when the current one has run
 * its time or a walk has arrived. DinoChangeStatus is the hub that sets the destination, speed,
 * bubble and animation together. The flags autoStatus, isStopForInteractive, isStopMove and
 * isBeingDragged decide who is in control, and the care and merging methods steer the actor
 * through them.
 */
#include "dinos/actor/DinoPresenter.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "core/helpers/GameHelper.h"
#include "core/settings/SettingManager.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"

namespace {

using KRGame::GameHelper;
using Category = KRGame::DinoMetadataModel::Category;
using enum DinoPresenter::DinoStatus;

// Units a second.
constexpr float normalSpeed = 3.5f;
constexpr float fastSpeed = 6;
// How long a status lasts before the next is drawn: walking or running up to 10 s, Idle 3 s,
// everything else 0.8 s.
constexpr std::int64_t autoChangeStatusDurationForMoveInMS = 10000;
constexpr std::int64_t autoChangeStatusDurationForIdleInMS = 3000;
constexpr std::int64_t autoChangeStatusDurationForNotMoveInMS = 800;
constexpr float ARRIVAL_DISTANCE = 0.02f;
constexpr float GROWL_VOLUME = 0.5f;
/// Units between the spots of two nest mates, so that neither stands in the other.
constexpr float MATES_APART = 8;

// Results serve as array indices, so they must lie from 0 to count - 1.
int Draw(int count)
{
    return GameHelper::random().Next(count);
}

} // namespace

DinoPresenter& DinoPresenter::Spawn(KRGame::DinoPtr dino, engine::Vec3 position, engine::Object* parent)
{
    auto& actor = engine::Instantiate(ADDRESS, position, engine::Euler({0, 180, 0}), parent).Require<DinoPresenter>();
    actor.InitializeWithModelAsync(std::move(dino));
    return actor;
}

std::vector<DinoPresenter*> DinoPresenter::All()
{
    std::vector<DinoPresenter*> actors;
    for (const auto* creature : engine::FindAllWithTag(Tags::Creature)) {
        // Actors without a model are left out, so callers can use the model of each result without
        // a check.
        if (auto* actor = creature->Get<DinoPresenter>(); actor && actor->model)
            actors.push_back(actor);
    }
    return actors;
}

std::vector<engine::Vec3> DinoPresenter::SpotsTakenIn(const std::string& nestID, const DinoPresenter* except)
{
    std::vector<engine::Vec3> taken;
    // Without this, all dinosaurs that have no nest would share the empty ID and count as mates.
    if (nestID.empty())
        return taken;
    for (const DinoPresenter* mate : All()) {
        if (mate == except || mate->model->nestedID != nestID)
            continue;
        taken.push_back(mate->Self().Position());
        // A walking mate blocks both where it is and where it is going, so it adds two spots.
        if (mate->richAI->HasDestination())
            taken.push_back(mate->richAI->Destination());
    }
    return taken;
}

// Expects at least one point and no null entries. For an empty list the result 0 is not a valid
// index, which is why RandomMovePosition filters and checks first.
std::size_t DinoPresenter::PointApartFrom(const Points& points, const std::vector<engine::Vec3>& taken)
{
    const auto clearance = [&](std::size_t index) {
        float nearest = std::numeric_limits<float>::max();
        for (const engine::Vec3 spot : taken) {
            const engine::Vec3 gap = points[index]->Position() - spot;
            // Height is ignored: spots apart by 6 in x and 8 in z are 10 apart, whatever their y.
            // With nothing taken the clearance stays at the largest float, so every point counts
            // as clear.
            nearest = std::min(nearest, glm::length(engine::Vec2(gap.x, gap.z)));
        }
        return nearest;
    };
    std::vector<std::size_t> clear;
    std::size_t farthest = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (clearance(index) >= MATES_APART)
            clear.push_back(index);
        if (clearance(index) > clearance(farthest))
            farthest = index;
    }
    // Clearances of 3, 9 and 12 give a draw between indices 1 and 2; clearances of 3, 6 and 5
    // leave none clear, so index 1 wins as the farthest.
    return clear.empty() ? farthest : clear[static_cast<std::size_t>(Draw(static_cast<int>(clear.size())))];
}

// Needs a non-null dinosaur. The order matters: the renderer presenter must be known before the
// mesh is refreshed, the shadow is measured from the refreshed mesh, and the layer is set once the
// figure hangs under dinoParent.
void DinoPresenter::InitializeWithModelAsync(KRGame::DinoPtr dino)
{
    model = std::move(dino);
    auto& figure = engine::Instantiate(model->metaID, dinoParent);
    animator = figure.Get<engine::Animator>();
    audioSource = figure.Get<engine::AudioSource>();
    rendererPresenter = figure.Get<DinoRendererPresenter>();
    RefreshMeshAndMaterails();
    FitToFigure();
    dinoParent->SetLayerRecursively(Layers::Dino);
}

void DinoPresenter::FitToFigure()
{
    const auto& figure = rendererPresenter->Self();
    // Each species' figure must contain a descendant named "Top", since the result is used
    // unchecked.
    overhead->SetPosition(figure.FindDescendant("Top")->Position());
    if (model->metadata->category == Category::aquatic)
        return;
    constexpr float SHADOW_SHARE = 0.85f;
    // The shadow is a little smaller than the mesh: bounds of 4 by 2 on the ground give 3.4 by
    // 1.7.
    const engine::Vec3 size = rendererPresenter->meshRenderer->GetMesh()->bounds.Size() * SHADOW_SHARE;
    dinoParent->Add<engine::BlobShadow>(engine::Vec2(size.x, size.z));
}

void DinoPresenter::OnStart()
{
    Self().Require<engine::SphereCollider>().SetEnabled(model && model->metadata->IsTerrestrial());
    if (!model)
        return;
    // Assigned directly, so no animation or destination starts yet. As latestChangeActionTS is
    // still 0, the first tick on automatic finds the time limit passed and draws a real status.
    status = IdleForMood();
    engine::Every(*this, 1s, 0.25s, [this] {
        if (isBeingDragged)
            return;
        // The mood comes first: for a dinosaur that is down it clears autoStatus, and the next
        // call then leaves it alone.
        ChackEmotion();
        TryAutoRefreshStatus();
    });
    // The signs face the camera, however the animal turns.
    engine::EveryLateFrame(*this, [this] { overhead->SetRotation(engine::UNROTATED); });
}

void DinoPresenter::ChackEmotion()
{
    if (isStopForInteractive || isStopMove)
        return;
    if (IsDown()) {
        autoStatus = false;
        richAI->isStopped = true;
        DinoChangeStatus(IdleEmotionDown);
    } else if (!autoStatus) {
        // The mood has recovered, or the automatic mode was off for another reason that has ended,
        // so wandering resumes.
        ChangeAutoStatus(false);
    }
}

void DinoPresenter::TryAutoRefreshStatus()
{
    // Marks that the first tick has passed; PlayerEnterNearby and PlayerExitNearby do not act on
    // the actor before that.
    running = true;
    if (!autoStatus)
        return;
    const bool isOnFoot = status == Walk || status == Run;
    const std::int64_t restLimit =
        status == Idle ? autoChangeStatusDurationForIdleInMS : autoChangeStatusDurationForNotMoveInMS;
    const std::int64_t limit = isOnFoot ? autoChangeStatusDurationForMoveInMS : restLimit;
    // An Idle begun at 5000 ms is replaced at the first tick after 8000 ms. A walk can end sooner,
    // by coming within 0.02 units of its destination.
    if (engine::UnixMs() > latestChangeActionTS + limit ||
        (isOnFoot && richAI->RemainingDistance() <= ARRIVAL_DISTANCE))
        DinoChangeToNextStatus();
}

DinoPresenter::DinoStatus DinoPresenter::IdleForMood() const
{
    constexpr std::array BY_MOOD{IdleEmotionDown, Idle, IdleEmotionHigh};
    // The mood's numeric value is the index, so the array must follow the order of the mood type.
    return BY_MOOD[static_cast<std::size_t>(model->EmotionType())];
}

DinoPresenter::DinoStatus DinoPresenter::RandomStatus() const
{
    constexpr int SWIMS_IN_TEN = 7;
    constexpr int GROWLS_ONE_IN = 5;
    if (model->metadata->category == Category::fly)
        return Fly;
    if (model->metadata->category == Category::aquatic)
        return Draw(10) < SWIMS_IN_TEN ? Swim : Idle;
    // Each entry is one lot in 13: Walk has five, Run three, the idle for the mood two, and
    // Attack, Growl and Idle one each.
    const std::array lots{Walk, Walk,          Walk,          Walk,   Walk,  Run, Run,
                          Run,  IdleForMood(), IdleForMood(), Attack, Growl, Idle};
    const DinoStatus drawn = lots[Draw(static_cast<int>(lots.size()))];
    // A drawn Growl is kept one time in five and otherwise becomes Idle, so a growl comes up about
    // once in 65 draws.
    return drawn == Growl && Draw(GROWLS_ONE_IN) != 0 ? Idle : drawn;
}

// Also restarts the clock that TryAutoRefreshStatus measures against, even when the status stays
// the same. While StopMove holds the actor, the call does nothing.
void DinoPresenter::DinoChangeStatus(DinoStatus next)
{
    if (isStopMove)
        return;
    latestChangeActionTS = engine::UnixMs();
    status = next;
    needFeedBubble->SetActive(status == IdleEmotionDown);
    // Relies on the enum order: Walk, Run, Fly and Swim come first and need a destination. Later
    // values stand still.
    if (status <= Swim) {
        SetAgentDestination(RandomMovePosition());
        richAI->maxSpeed = status == Run ? fastSpeed : normalSpeed;
    } else {
        richAI->ClearDestination();
    }
    PlayAnim(status);
}

engine::Vec3 DinoPresenter::RandomMovePosition() const
{
    // Works on a copy, so dropping null points leaves movePositions as it was. The index returned
    // below belongs to this filtered copy.
    Points points = movePositions;
    std::erase(points, nullptr);
    if (points.empty())
        return Self().Position();
    return points[PointApartFrom(points, SpotsTakenIn(model->nestedID, this))]->Position();
}

void DinoPresenter::SetAgentDestination(engine::Vec3 point)
{
    richAI->SetDestination(point);
}

void DinoPresenter::PlayAnim(DinoStatus shown)
{
    if (!animator)
        return;
    if (shown < Attack) {
        animator->SetInteger("state", static_cast<int>(shown));
        return;
    }
    constexpr std::array TRIGGERS{"attack", "growl", "satisfy", "awkward", "shocked"};
    // Statuses from Attack on are one-shot triggers in enum order: Shocked is 11, Attack is 7, so
    // index 4 gives "shocked". A status added to the enum needs an entry here, or at() throws.
    animator->SetTrigger(TRIGGERS.at(static_cast<int>(shown) - static_cast<int>(Attack)));
    if (shown == Growl)
        PlayGrowl();
}

void DinoPresenter::PlayGrowl()
{
    if (!audioSource || !SettingManager::IsSoundEffectOpen())
        return;
    audioSource->volume = GROWL_VOLUME;
    audioSource->Play();
}

void DinoPresenter::ChangeAutoStatus(bool stop)
{
    autoStatus = !stop;
    richAI->isStopped = stop;
    // When stopped, a dinosaur that is down keeps its sad pose unless the player is near. When
    // released, one that is down gets no new status here; ChackEmotion sets it on a later tick.
    if (stop)
        DinoChangeStatus(IsDown() && !isPlayerNearbyGaze ? IdleEmotionDown : Idle);
    else if (!IsDown())
        DinoChangeToNextStatus();
}

void DinoPresenter::StopMove(bool stop)
{
    isStopMove = stop;
    autoStatus = !stop;
    richAI->isStopped = stop;
    richAI->snapsToMesh = !stop;
    if (stop) {
        richAI->ClearDestination();
        // Plays the animation directly because DinoChangeStatus returns early while isStopMove is
        // set. The status field therefore keeps its old value during the freeze.
        PlayAnim(Idle);
    } else {
        richAI->SearchPath();
    }
}
