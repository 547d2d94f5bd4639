/*
 * Stages screens of the game and photographs them, each exhibit being a lambda that is handed a
 * Photographer. The steps run strictly in order, and a shot shows whatever the taps and drags
 * before it have left on the screen. The costume exhibit goes back into its building's zone before
 * each choice, through a helper that it shares between its three visits.
 */
#include "core/dialogs/DialogManager.h"
#include "economy/shop/IAPDialog.h"
#include "playscreen/costume/CosplayBuildingPresenter.h"
#include "playtest/Shortcuts.h"
#include "playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

const Exhibit SKINS("skins", [](Photographer& camera) {
    SetDiamonds(100);
    Dialogs().GetIAPDialog().Show(IAPDialog::PageType::Skin);
    camera.Shoot("skins-page");
    const engine::Vec2 size = camera.play.display.Size();
    // On a screen 1000 pixels wide this drags from x = 750 to x = 400 at one height. The drag
    // after the shot runs the same way back, before DiamondButton is tapped.
    camera.hands.Drag(size * engine::Vec2(0.75f, 0.55f), size * engine::Vec2(0.4f, 0.55f));
    camera.Shoot("skins-locked");
    camera.hands.Drag(size * engine::Vec2(0.4f, 0.55f), size * engine::Vec2(0.75f, 0.55f));
    camera.hands.Tap("SkinDialog/DiamondButton");
    camera.Shoot("skins-new", 2.6s);
    camera.hands.Tap("NewSkinDialog/ConfirmButton");
    camera.Shoot("skins-won");
});

void EnterCostumeHouse(Playthrough& play)
{
    const engine::Vec3 zone =
        engine::FindComponent<CosplayBuildingPresenter>()->Self().FindDescendant("InteractionTrigger")->Position();
    // Out of the zone: beside its mark, where he is not drawn over it.
    PutAvatar(zone.x + 4, zone.z);
    // Time must pass out here, or the move back would not count as a new entry for an avatar who
    // already stood in the zone.
    play.Wait(0.5s);
    PutAvatar(zone.x, zone.z);
    play.Wait(0.5s);
}

const Exhibit COSTUME("costume", [](Photographer& camera) {
    FullPark(camera.play);
    EnterCostumeHouse(camera.play);
    camera.hands.Tap("SeniorButton");
    camera.Shoot("costume-senior", 4s);
    camera.hands.Tap("FinishButton");
    EnterCostumeHouse(camera.play);
    camera.hands.Tap("NormalButton");
    camera.Shoot("costume-normal", 4s);
    camera.hands.Tap("FinishButton");
    EnterCostumeHouse(camera.play);
    camera.Shoot("costume-offers");
});

} // namespace
} // namespace playtest
