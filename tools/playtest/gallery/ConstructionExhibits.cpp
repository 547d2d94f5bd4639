/*
 * Stages constructions for pictures: each Exhibit sets the park up with the shortcuts, stands the
 * avatar where a dialog or building comes into view and has the camera shoot under a given name.
 * The shortcuts that restart the game come first in each exhibit, and models and positions are
 * fetched after them.
 */
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

constexpr auto SHOP = "Constructions_3_dian1";
constexpr auto INTERACTION_ZONE = "ConsFuncTriggerContainer/InteractionTrigger";

// Finds the zone by its path below the construction's root and uses X and Z alone; PutAvatar finds
// the height. The offset lets a scene stand beside a zone without entering it.
void StandAt(const std::string& id, std::string_view zone, engine::Vec3 offset = {})
{
    const engine::Vec3 spot = Constructions().ObjManager().ConsTransformForConstructionID(id)->At(zone).Position();
    PutAvatar(spot.x + offset.x, spot.z + offset.z);
}

const Exhibit BUYING("construction-buying", [](Photographer& camera) {
    // The row is copied, not referenced, because the three calls that follow each restart the game
    // and the model would not survive them.
    const auto row = Constructions().ItemModel(SHOP)->Catalogue();
    // The level is set first, since the later edits start from the running level and only raise
    // it.
    SetLevel(camera.play, 12);
    OpenPlots(camera.play, row.UnlockedGroundIDs, true);
    Build(camera.play, row.PREConstructionIDs);
    SetCoins(row.UnlockPrice + 500);
    // Three units in front of the trigger, the avatar sees the preview without buying. Stepping
    // onto the trigger below starts the purchase, and the wait ends when the model is unlocked.
    StandAt(SHOP, "ConstructionTriggerContainer", {0, 0, -3});
    camera.Shoot("construction-preview", 1s);
    StandAt(SHOP, "ConstructionTriggerContainer");
    camera.play.WaitUntil([] { return Constructions().ItemModel(SHOP)->IsUnlocked(); });
    camera.Shoot("construction-assembling", 0.25s);
    camera.Shoot("construction-new", 2s);
});

const Exhibit DIALOGS("construction-dialogs", [](Photographer& camera) {
    FullPark(camera.play);
    // Goods are added after the restart, so that the billboard has something to show.
    ConsFunctions().IncreaseSingleGoods(*Constructions().ItemModel(SHOP), 12'345, 2);
    StandAt(SHOP, INTERACTION_ZONE, {-3, 0, 0});
    camera.Shoot("construction-billboard", 1s);
    for (const auto& [name, id] : {std::pair{"gate", "Constructions_1_damen1"},
                                   {"wharf", "Constructions_3_matou1"},
                                   {"ride", "Constructions_3_haidaochuan1"},
                                   {"management", "Constructions_4_management"}}) {
        StandAt(id, INTERACTION_ZONE);
        camera.Shoot(fmt::format("construction-{}", name), 4s);
    }
});

/// Further down a ride's list, where Quick Start is on offer at its second level.
const Exhibit RIDE_ABILITIES("construction-ride-abilities", [](Photographer& camera) {
    const std::string ride = "Constructions_3_haidaochuan1";
    constexpr int QUICK_START_2_LEVEL = 8;
    FullPark(camera.play);
    SetCoins(1e15);
    auto& ship = *Constructions().ItemModel(ride);
    // Stops at the wanted level, or earlier if an upgrade is refused.
    while (ship.Level() < QUICK_START_2_LEVEL && ship.TryUpgrade()) {
    }
    ship.TryUnlockAbilityModel(ride + "_5_1");
    StandAt(ride, INTERACTION_ZONE);
    camera.play.Wait(1s);
    // Drags upward by 210 pixels, from 120 to 330, which scrolls the list down to the later
    // abilities.
    camera.hands.Drag({270, 120}, {270, 330}, 0.8s);
    camera.Shoot("construction-ride-abilities", 2s);
});

/// Every look of a building in the finished park, through the game's camera, once.
const Exhibit EVERY_BUILDING("building", [](Photographer& camera) {
    FullPark(camera.play);
    std::set<std::string> shown;
    for (auto& [id, model] : Constructions().ConstructionItemModels()) {
        const engine::Object* root = Constructions().ObjManager().ConsTransformForConstructionID(id);
        // Constructions that share an icon path look alike, so the set lets just the first
        // through. The unlock test stands before the insertion, so a locked one does not use up
        // the look.
        if (!root || !model.IsUnlocked() || !shown.insert(model.IconPath()).second)
            continue;
        // Just in front of it where there is floor: a wharf has none there.
        const engine::Vec3 place = root->Position();
        const auto standsAt = [&](float z) {
            // PutAvatar throws where there is no floor; here that is an expected answer, so it
            // becomes `false` and the next place is tried.
            try {
                PutAvatar(place.x, z);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        // The places are tried in order and the first with floor is used. For a building at z = 20
        // these are 15, 20 and 28; if none has floor, no picture is taken.
        if (standsAt(place.z - 5) || standsAt(place.z) || standsAt(place.z + 8))
            camera.Shoot(fmt::format("building-{}", model.IconPath()), 3s);
    }
});

} // namespace
} // namespace playtest
