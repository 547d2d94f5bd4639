/*
 * Supplies the parts that pickups have in common: the trigger zone, the layer, the glitter and the
 * check of the avatar's state. The first three equip an object while its template is built; the
 * check is made at the moment of pickup.
 */
#include "economy/pickups/Pickup.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "playscreen/player/CharacterManager.h"

using namespace engine;
using KRGame::Hub;

void MakePickupZone(Object& object, float radius)
{
    // Where the look spins, and half its size: signs go aside rather than stand behind it.
    constexpr Vec3 MIDDLE{0, 0.6f, 0};
    // 1.4 / 2 = 0.7. It follows the scale of the look, not the radius, so a wider reach does not
    // push signs further away.
    constexpr float LOOK = PICKUP_SCALE / 2;
    object.SetLayer(Layers::Pickup).Add<SphereCollider>(radius, MIDDLE).SetTrigger();
    object.Add<ui::KeepOut>(Bounds::Around(MIDDLE, LOOK));
}

void MarkAsPickup(Object& object)
{
    object.SetLayerRecursively(Layers::Pickup);
}

Object& AddPickupGlitter(Object& parent)
{
    // The glitter has a layer of its own, but a later MarkAsPickup on an object above it replaces
    // that layer.
    Object& glitter = parent.AddChild("Glitter", {0, 0.8f, 0}).SetLayer(Layers::Effect);
    glitter.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Effects/Sparkle"),
                                                 .loop = true,
                                                 .ratePerSecond = 5,
                                                 .area = {1.1f, 0.5f, 1.1f},
                                                 .cone = 10,
                                                 .speed = 1,
                                                 .size = {0.4f, 0.8f},
                                                 .colors = {kit::Palette::COIN, WHITE}});
    return glitter;
}

bool IsAvatarOutOfCostume()
{
    // Any status other than Normal counts as being in costume.
    return Hub().CharacterManager().CurrentCharacterStatus() == KRGame::CharacterManager::CharacterStatus::Normal;
}
