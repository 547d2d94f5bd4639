/*
 * Registers the exhibits about nests: their billboard and dialogs, the dinosaurs' dialogs,
 * merging, and a view of each unlocked pen. The functions fill the park first, then add dinosaurs
 * or goods, and place the avatar relative to a nest's trigger, since standing in it or before it
 * decides what the game shows. Dialogs that are not reached that way are opened through the dialog
 * manager.
 */
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/actor/DinoInfoDialog.h"
#include "dinos/actor/DinoInteractionDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/merging/DinoMergePlatformPresenter.h"
#include "dinos/nests/DinoNestedStarDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

using KRGame::Hub;
using KRGame::Nests;

/// That far in front of its inner zone.
void StandAtNest(const std::string& nestID, float distance)
{
    // The nest must be in the scene, as the result of the search is used as it stands.
    const auto nests = engine::SceneTree().GetAllInChildren<NestPresenter>();
    const engine::Vec3 zone =
        (*std::ranges::find(nests, nestID, &NestPresenter::nestID))->Self().At("NestTrigger").Position();
    PutAvatar(zone.x, zone.z - distance);
}

void StandAtFirstNest(float distance)
{
    StandAtNest("nest_1", distance);
}

void ShowNest(Photographer& camera)
{
    FullPark(camera.play);
    auto& roster = Hub().DinoManager();
    for (const auto* species : {"dino_1", "dino_1", "dino_2"})
        roster.UnlockDino(roster.GenDinoModel(species));
    // Added before the avatar comes near, so the billboard and the dialog both have goods to show.
    Nests().IncreaseGoodsForNestID("nest_1", 9000, 2);
    StandAtFirstNest(3);
    camera.Shoot("nest-billboard", 2s);
    StandAtFirstNest(0);
    camera.Shoot("nest-dialog", 5s);
    camera.hands.Tap("Row0/SettleButton");
    camera.Shoot("nest-drone", 3s);
    // Counted from the tap, this comes about 3 + 2.7 = 5.7 s in, as the waits of both pictures add
    // up.
    camera.Shoot("nest-drone-burst", 2.7s);
    // A shared pen where a group lives is titled after the group, and still names itself as the missions do.
    StandAtNest("nest_4", 0);
    camera.Shoot("nest-dialog-shared", 5s);
}

void ShowDinoDialogs(Photographer& camera)
{
    FullPark(camera.play);
    StandAtFirstNest(3);
    // Both dialogs are opened before the one picture, which is to hold them together.
    Dialogs().GetDinoInteractionDialog().Show(90);
    Dialogs().GetDinoNestedStarDialog().Show("nest_1");
    camera.Shoot("dino-interaction-and-stars", 0.4s);
    Dialogs().GetDinoInteractionDialog().Dismiss();
    AddDino("dino_1");
    AddDino("dino_1");
    Dialogs().GetDinoMapDialog().Show();
    camera.Shoot("dino-collection", 1s);
    // front() needs at least one unlocked dinosaur, so the collection must not be empty here.
    Dialogs().GetDinoInfoDialog().SetDinoModel(Hub().DinoManager().UnlockedDinoModels().front()).Show();
    camera.Shoot("dino-info", 1s);
}

void ShowMerging(Photographer& camera)
{
    FullPark(camera.play);
    camera.play.Wait(2s);
    for (const auto* species : {"dino_1", "dino_1", "dino_2"})
        AddDino(species);
    StandAtFirstNest(3);
    DinoMergeManager::ShowMergeGame(*Nests().NestModelForID("nest_1"));
    camera.Shoot("merge-game", 1s);
    const auto& actors = engine::FindComponent<DinoMergePlatformPresenter>()->Dinos();
    // Drag works in screen positions, so the actor's place is projected through the main camera.
    // Adding UP aims at the body instead of the ground under it.
    const auto pixelOf = [](const DinoPresenter& actor) {
        return engine::Camera::Main()->WorldToScreen(actor.Self().Position() + engine::UP);
    };
    // at() throws if the platform holds fewer than two dinosaurs, and the exhibit then ends with a
    // reported problem.
    camera.hands.Drag(pixelOf(*actors.at(0)), pixelOf(*actors.at(1)));
    camera.Shoot("merge-upgrade", 5s);
}

void ShowPens(Photographer& camera)
{
    constexpr float IN_FRONT = 8;
    FullPark(camera.play);
    for (const auto* nest : Nests().UnlockedNestModels()) {
        // Grows around the navigation points of the pen. The avatar then stands level with its
        // centre in x and 8 units before its nearest edge in z: a pen from x 10 to 20 and z 30 to
        // 40 puts it at (15, 22).
        engine::Bounds pen;
        for (const auto* point : engine::FindAllWithTag(KRGame::NestManager::NestNavTag(nest->nestID)))
            pen.Include(point->Position());
        PutAvatar(pen.Centre().x, pen.min.z - IN_FRONT);
        camera.Shoot("pen-" + nest->nestID, 3s);
    }
}

const Exhibit NEST("nest", ShowNest);
const Exhibit DINO_DIALOGS("dino-dialogs", ShowDinoDialogs);
const Exhibit MERGING("merging", ShowMerging);
const Exhibit PENS("pens", ShowPens);

} // namespace
} // namespace playtest
