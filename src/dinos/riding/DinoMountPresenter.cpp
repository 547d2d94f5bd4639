/*
 * Puts an animal under the avatar and then, at each fixed step, carries the rider along with one
 * of its bones. RideMount first ends the last ride through StopRiding, then builds the figure,
 * finds the seat bone and sets currentDinoID, which is what makes IsRiding true. OnFixedUpdate
 * copies the bone's position and rotation to the character's container and adds the offset and
 * turn chosen for the mount. TempStop hides the ride without ending it, so the bone and the
 * animator are kept.
 */
#include "dinos/riding/DinoMountPresenter.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"

using KRGame::GameHelper;
using KRGame::Hub;

namespace {

using engine::Vec3;

constexpr auto ZOOM_TIME = 0.5s;
constexpr auto SOUND_DELAY = 20ms;
constexpr float STANDING_SPEED = 1.5f;
constexpr Vec3 normalHeight{0, -0.48f, 0};
constexpr Vec3 specialHeight1{0, -0.2f, 0};
constexpr Vec3 specialHeight2{0, 0.2f, 0};

struct Seat {
    /// Below "spine1".
    std::string_view bones;
    Vec3 angles;
};

// The bones are appended to "root/spine0/spine1", so an empty string seats the rider on spine1
// itself. Reverse counts only when Spine is 3, and values outside 3 to 7 take the default seat.
Seat SeatOf(const DinoMountModel& mount)
{
    constexpr std::string_view LONG_NECK = "/spine2/spine3/spine4/neck0/neck1/neck2";
    switch (mount.Spine) {
    case 3: return {"/spine2/spine3", mount.Reverse ? Vec3(-90, 0, 0) : Vec3(90, 180, 0)};
    case 4: return {"", {0, 90, 90}};
    case 5: return {LONG_NECK, {148.63f, 180, 0}};
    case 6: return {"/spine2/spine3/neck0/neck1/neck2", {248.08f, 0, 0}};
    case 7: return {LONG_NECK, {0, 75, 90}};
    default: return {"", {253.89f, 0, 0}};
    }
}

// Gives 1 when none of the species is owned, so such a mount still gets a look. With dinosaurs of
// levels 2 and 5 it gives 5.
int BestOwnedLevel(const std::string& species)
{
    int best = 1;
    for (const KRGame::DinoPtr& dino : Hub().DinoManager().UnlockedDinoModels()) {
        if (dino->metaID == species)
            best = std::max(best, dino->Level);
    }
    return best;
}

} // namespace

DinoMountPresenter& DinoMountPresenter::OfAvatar()
{
    return Hub().CharacterManager().CurrentCharacterTransform().Require<DinoMountPresenter>();
}

const DinoMountModel& DinoMountPresenter::LatestDinoMountModel()
{
    const auto& mounts = Hub().DinoMountManager().DinoMountModels();
    const DinoMountModel* latest = mounts.Find(GameHelper::GetPlayerPrefForString(Keys::LATEST_DINO_MOUNT_ID_KEY));
    // A path that is not in the table falls back to the first row, so the table must hold at least
    // one mount.
    return latest ? *latest : mounts.begin()->second;
}

void DinoMountPresenter::SetLatestDinoMountId(const std::string& path)
{
    GameHelper::SetPlayerPrefForString(Keys::LATEST_DINO_MOUNT_ID_KEY, path);
}

void DinoMountPresenter::RideMount(const DinoMountModel& mount)
{
    StopRiding();
    // Drawn larger, and seen from farther off, he may cover a mark that he did not walk onto.
    Hub().CharacterManager().HoldNewZonesUntilHeMoves();
    const auto* species = Hub().DinoManager().MetaModel(mount.DinoID);
    // The last ride is already over at this point, so an unknown species leaves the avatar on
    // foot.
    if (!species)
        return;
    engine::Object& model =
        DinoRendererPresenter::InstantiateFigure(*species, BestOwnedLevel(mount.DinoID), *dinoMountContainer).Self();
    // Rider and mount show through cover as one, so that his legs do not show through its flanks.
    engine::KeepInSight(model);
    const Seat seat = SeatOf(mount);
    const engine::Object* animal = model.Find(mount.Path);
    curMountAnimator = model.Get<engine::Animator>();
    spine3 = animal ? animal->Child(0).Find(fmt::format("root/spine0/spine1{}", seat.bones)) : nullptr;
    if (!curMountAnimator || !spine3)
        return;

    // Multiplies the figure's own scale instead of replacing it: 2 with a Scale of 1.5 becomes 3.
    model.SetLocalScale(model.LocalScale() * mount.Scale);
    rotate = seat.angles;
    height = mount.Height == 1 ? specialHeight1 : mount.Height == 2 ? specialHeight2 : normalHeight;
    movingSpeed = mount.AnimatorSpeed;
    SetAnimatorMove(false);
    // From here on IsRiding is true, and the next fixed step seats the rider.
    currentDinoID = mount.Path;
    SetLatestDinoMountId(mount.Path);
    PlayRidingAnim(true);
    Announce();
    Hub().CameraManager().DOMainCameraFieldOfView(mount.Field, ZOOM_TIME);
}

void DinoMountPresenter::StopRiding()
{
    engine::DestroyChildren(*dinoMountContainer);
    // A ride that ends while it is paused must not leave the next one hidden.
    dinoMountContainer->SetActive(true);
    isTempStop = false;
    currentDinoID.clear();
    // The bone and the animator belong to the figure destroyed above, so both references are
    // dropped with it.
    spine3 = nullptr;
    curMountAnimator = nullptr;
    PlayRidingAnim(false);
    characterContainer->SetLocalRotation(engine::UNROTATED);
    Announce();
    Hub().CameraManager().ResetMainCameraFieldOfView(ZOOM_TIME);
}

void DinoMountPresenter::Announce()
{
    disappear->Play();
    engine::After(*this, SOUND_DELAY, [] { PlaySound("ChangeSkin"); });
}

void DinoMountPresenter::TempStop(bool stop)
{
    // Repeating the present state does nothing, and only a ride under way can be paused, so
    // isTempStop is not true on foot.
    if (stop == isTempStop || !IsRiding() || !spine3)
        return;
    isTempStop = stop;
    dinoMountContainer->SetActive(!stop);
    PlayRidingAnim(!stop);
}

void DinoMountPresenter::SetAnimatorMove(bool isMoving)
{
    if (!curMountAnimator)
        return;
    using enum DinoPresenter::DinoStatus;
    curMountAnimator->SetInteger("state", static_cast<int>(isMoving ? Run : Idle));
    // AnimatorSpeed counts only on the move; a standing animal plays at 1.5 whatever its mount
    // says.
    curMountAnimator->speed = isMoving ? movingSpeed : STANDING_SPEED;
}

void DinoMountPresenter::PlayRidingAnim(bool riding)
{
    characterAnimator->SetBool("IsRiding", riding);
}

void DinoMountPresenter::OnFixedUpdate()
{
    if (!IsRiding() || isTempStop || !spine3) {
        // On foot or paused, the container goes back to its parent's origin, which undoes the last
        // seat position.
        characterContainer->SetLocalPosition(engine::ZERO);
        return;
    }
    // The animal is posed before its bone is read, so that the rider follows this step's pose and
    // not an earlier one.
    curMountAnimator->PoseNow();
    characterContainer->SetPosition(spine3->Position());
    // The offset is added in the parent's space, after the bone's world position is set; the other
    // way round, that position would overwrite it.
    characterContainer->SetLocalPosition(characterContainer->LocalPosition() + height);
    // Starting from the bone's rotation at each step keeps the turn from adding up.
    characterContainer->SetRotation(spine3->Rotation()).Rotate(rotate);
}
