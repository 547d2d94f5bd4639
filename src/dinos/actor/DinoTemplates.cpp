/*
 * Registers two templates: a family that builds the model of any known species from its address,
 * and the actor with its touch trigger, steering, overhead signs and bursts. For the family,
 * IsSpecies decides whether an address belongs to it, and BuildSpecies then looks up the same
 * address and measures the loaded mesh to size the marker and the collider. BuildActor loads no
 * model: it leaves DinoParent empty and fills in the references that DinoPresenter works with.
 */
#include "core/Tags.h"
#include "core/hub/GameCenter.h"
#include "core/settings/SettingManager.h"
#include "dinos/actor/Burst.h"
#include "dinos/actor/DinoAI.h"
#include "dinos/actor/DinoLevelIconPresenter.h"
#include "dinos/actor/DinoPresenter.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "dinos/actor/FlyingDinoPresenter.h"
#include "dinos/merging/DinoMergeableSpritePresenter.h"
#include "dinos/roster/DinoManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"

namespace {

using namespace kit;
using engine::Object;
using KRGame::DinoMetadataModel;

constexpr auto PINK = engine::Color::Hex(0xFF7FA8);
constexpr float TOUCH_RADIUS = 1.5f;
constexpr float TURN_SPEED = 300;

void DescribeDino(engine::AnimatorController& controller)
{
    controller.Loop("Idle");
    // BuildSpecies sets "state" to the number of a DinoPresenter::DinoStatus, so this list has to
    // keep the order of that enum.
    controller.Select("state", {"Walk", "Run", "Fly", "Swim", "Idle", "IdleSad", "IdleHappy"});
    controller.OneShot("attack", "Attack");
    controller.OneShot("growl", "Growl");
    controller.OneShot("satisfy", "Satisfy");
}

void AddVoice(Object& root, const DinoMetadataModel& species)
{
    auto& voice = root.Add<engine::AudioSource>();
    // The enum numbers are part of the file name: category 1 with body type 2 loads
    // "Audio/Growl_1_2". Species that share both numbers share a growl, and renumbering either
    // enum means renaming the clips.
    voice.clip = engine::LoadAudioClip(
        fmt::format("Audio/Growl_{}_{}", static_cast<int>(species.category), static_cast<int>(species.bodyType)));
    voice.spatialBlend = 1;
    SettingManager::MuteWithSoundEffects(voice);
}

/// A disc around its feet.
Object& AddMergeableMarker(Object& root, float width)
{
    Object& marker = root.AddChild("Mergeable", {0, 0.2f, 0});
    auto& sprite = marker.Add<engine::SpriteRenderer>(engine::LoadSprite("UI/Zones/Merge"), engine::Vec2(width),
                                                      engine::Facing::Ground);
    sprite.SetTint(Palette::COIN);
    marker.Add<DinoMergeableSpritePresenter>().sprite = sprite;
    return marker;
}

void BuildSpecies(Object& root, std::string_view address)
{
    // The lookup is dereferenced unchecked because IsSpecies has already accepted the address
    // through the same lookup.
    const auto& species = *KRGame::Hub().DinoManager().MetaModel(std::string(address));
    // The model has to go in before any other child, because it is fetched below as child 0.
    engine::AddModel(root, "Models/Dinos/" + species.metaID);
    root.Add<engine::Animator>(DescribeDino).SetInteger("state", static_cast<int>(DinoPresenter::DinoStatus::Idle));
    AddVoice(root, species);

    Object& animal = root.Child(0);
    auto& look = root.Add<DinoRendererPresenter>();
    look.meshRenderer = animal.GetInChildren<engine::SkinnedMeshRenderer>();
    look.stencilOutline = {Palette::INK, 1};
    const engine::Bounds& body = look.meshRenderer->GetMesh()->bounds;
    // The longer horizontal side counts, so the disc shows past the body whichever way it is
    // longer: a body 2 wide and 4 long gets a disc 4.6 across.
    const float length = std::max(body.Size().x, body.Size().z);
    look.mergeable = AddMergeableMarker(root, length * 1.15f);

    Object& top = root.At("Top");
    // Under the animal, "Top" and its burst rise with a species that FlyingDinoPresenter lifts,
    // while the merge disc hangs on the root and stays on the ground.
    top.SetParent(&animal, engine::Keep::LocalPose);
    look.upgradeParticle = AddBurst(top, "UpgradeParticle", "Star", {Palette::COIN, engine::WHITE}, 24, 4);
    if (species.category == DinoMetadataModel::Category::fly)
        animal.Add<FlyingDinoPresenter>();
    // The collider takes the mesh's own bounds and sits on the animal, so it too follows a flying
    // species up.
    animal.SetLayer(Layers::Dino).Add<engine::BoxCollider>(body.Size(), body.Centre()).SetTrigger();
}

bool IsSpecies(std::string_view address)
{
    // The prefix is tested first, so other addresses never reach the species lookup.
    return address.starts_with("dino_") && KRGame::Hub().DinoManager().MetaModel(std::string(address));
}

void AddSigns(DinoPresenter& actor)
{
    // The canvas hangs on `actor.overhead`, which must be set before this runs. The level icon,
    // the bubble and the count all start hidden.
    auto& signs = WorldCanvas(actor.overhead, "Signs", engine::ZERO, {200, 110});
    actor.levelIcon = AddLevelIcon(signs, Bottom(0, 0, 64, 64));
    actor.levelIcon->Self().SetActive(false);

    auto& bubble = Bubble(signs, "NeedFeedBubble", Bottom(0, 18, 76, 70));
    Icon(bubble, "Icon", Fill(8), "Feed");
    actor.needFeedBubble = bubble.Self().SetActive(false);

    actor.countTipText = Label(signs, "CountTip", Bottom(0, 10, 200, 80), "", BANNER.Colored(Palette::CONFIRM));
    actor.countTipGO = actor.countTipText->Self().SetActive(false);
}

void BuildActor(Object& root)
{
    root.SetTag(Tags::Creature).Add<engine::SphereCollider>(TOUCH_RADIUS).SetTrigger();
    auto& actor = root.Add<DinoPresenter>();
    actor.richAI = root.Add<PlayRoom::NPC::DinoAI>();
    actor.richAI->rotationSpeed = TURN_SPEED;
    actor.dinoParent = root.AddChild("DinoParent");

    Object& overhead = root.AddChild("Overhead");
    actor.overhead = overhead;
    AddSigns(actor);
    actor.satisfy = AddBurst(overhead, "Satisfy", "Heart", {PINK, Palette::REFUSAL}, 4, 2);
    actor.highSpirits = AddBurst(overhead, "HighSpirits", "Heart", {PINK, Palette::REFUSAL}, 10, 3);
    actor.awkward = AddBurst(overhead, "Awkward", "Drop", {Palette::DIAMOND}, 4, 2);
    actor.shocked = AddBurst(overhead, "Shocked", "Flash", {Palette::COIN}, 4, 2);
}

const engine::TemplateFamily SPECIES(IsSpecies, BuildSpecies);
const engine::Template ACTOR(DinoPresenter::ADDRESS, BuildActor);

} // namespace
