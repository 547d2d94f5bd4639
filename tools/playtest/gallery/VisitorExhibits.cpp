/*
 * Registers the exhibits about visitors: their catalogue, an escort task, the busy entrance, their
 * reactions and the helipad. Each is a lambda that places the avatar, brings visitors in through
 * shortcuts or the game's managers, and shoots while they act. The long waits give arriving
 * visitors time to spread out, while the short ones catch brief effects.
 */
#include "core/dialogs/DialogManager.h"
#include "park/constructions/ConstructionManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/Visitors.h"
#include "playtest/gallery/Exhibit.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCPhonePresenter.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/dialogs/NPCDialog.h"
#include "visitors/dialogs/NewNPCDialog.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/LandingFieldManager.h"

namespace playtest {
namespace {

const Exhibit CATALOGUE("visitors-catalogue", [](Photographer& camera) {
    // Opened by code before the park is filled, to show the catalogue of a new game; the second
    // picture reaches it through its button.
    Dialogs().GetNPCDialog().Show();
    camera.Shoot("visitors-catalogue-new-game");
    FullPark(camera.play);
    camera.hands.Tap("NpcButton");
    camera.Shoot("visitors-catalogue");
    camera.hands.Tap("NPCDialog/CloseButton");
    // front() needs at least one enabled kind of visitor, so this comes after the park is filled.
    Dialogs().GetNewNPCDialog().SetInfo(*NPCManager::Instance().UnlockEnableNpcMetaData().front()).Show();
    camera.Shoot("visitors-new-kind");
});

const Exhibit TASK("visitors-task", [](Photographer& camera) {
    FullPark(camera.play);
    PutAvatar(-3, 22);
    const engine::Vec3 place{-3, 3, 28};
    // The goal is copied out when the visitor is made, so the walks below need not ask the visitor
    // for it again.
    const engine::Vec3 goal = AddTaskVisitor(place).NpcModel->taskModel->Destination.Position;
    camera.Shoot("visitors-task-waiting");
    // The visitor was placed 6 units from the avatar for the first picture; coming within 1 unit
    // brings up the dialog.
    PutAvatar(place.x, place.z - 1);
    camera.Shoot("visitors-task-dialog", 1.5s);
    camera.hands.Tap("NPCTaskDialog/ConfirmButton");
    // The walk is made in two parts, with 6 and then 1, so the escort can be photographed before
    // the thanks.
    camera.hands.WalkTo(goal, 6);
    camera.Shoot("visitors-task-escort", 0.1s);
    camera.hands.WalkTo(goal, 1);
    camera.Shoot("visitors-task-thanks", 0.3s);
});

const Exhibit ENTRANCE("visitors-entrance", [](Photographer& camera) {
    FullPark(camera.play);
    GrowEntrance(camera.play);
    PutAvatar(-3, 5);
    NPCManager::Instance().ManyTouristsNeedComing();
    camera.Shoot("visitors-gates", 25s);
    PutAvatar(0, -14);
    camera.Shoot("visitors-liner", 2s);
    camera.Shoot("visitors-harbour", 20s);
    // Fills up after the harbour pictures, which show the visitors who came by themselves.
    AddVisitorsUpTo(260);
    PutAvatar(-2, 44);
    camera.Shoot("visitors-crowd", 14s);
});

const Exhibit REACTIONS("visitors-reactions", [](Photographer& camera) {
    using Anim = NPCPresenter::AnimationState;
    FullPark(camera.play);
    PutAvatar(-3, 0);
    // Interrupts the visitor, so it does not go about its own business during the picture, and
    // turns it half round. The callers use x -9, -6, 0 and 3, which leaves -3 free for the avatar.
    const auto stand = [](float x) -> NPCPresenter& {
        NPCPresenter& visitor = AddVisitor("nest_1", {x, 3, 3});
        visitor.SetIsInterrupted(true);
        visitor.Self().SetEulerAngles({0, 180, 0});
        return visitor;
    };
    stand(-9).NpcUIPresenter->ShowExpression(Anim::Angry);
    stand(-6).NpcUIPresenter->ShowProgressBar(1s, {});
    stand(0).NpcDropMoneyPresenter->PlayOnce(0.2s);
    NPCPresenter& photographer = stand(3);
    photographer.PlayAnim(Anim::TakePicture);
    photographer.npcPhonePresenter->ShowPhone();
    photographer.npcPhonePresenter->TakePicture(0.55s);
    // The effects above start without a wait between them, and the default 0.6 s passes before the
    // shot. That is past the 0.2 s and 0.55 s given to the money and the phone, but within the
    // progress bar's 1 s.
    camera.Shoot("visitors-reactions");
});

const Exhibit HELIPAD("visitors-helipad", [](Photographer& camera) {
    FullPark(camera.play);
    const auto& helipad = *Constructions().ItemModel(KRGame::LandingFieldManager::LANDING_OBJ_ID);
    const engine::Vec3 zone = Constructions().InteractionTriggerForItemModel(helipad)->Position();
    PutAvatar(zone.x, zone.z);
    camera.Shoot("visitors-helipad-dialog", 2s);
    camera.hands.Tap("InviteButton");
    // Waits for the video's length plus 9 s, as AFTER_VIDEO already includes one second; the
    // tourist's picture follows 5 s later.
    camera.Shoot("visitors-helipad-landing", AFTER_VIDEO + 8s);
    camera.Shoot("visitors-helipad-tourist", 5s);
});

} // namespace
} // namespace playtest
