/*
 * Drives the scene objects of one construction: its building, its price board and triggers, and
 * the attendant at its post. What is shown follows from the status that the construction manager
 * gives for the object's name, which serves as the construction's ID. Unlocking and upgrading play
 * a clip that brings the model in part by part, and the clip's closing call reports to the manager
 * or removes the old model. The preview of a building for sale swaps its materials for a
 * see-through one and keeps the originals to put back. The child containers are looked up once on
 * creation, and a construction may lack some of them.
 */
#include "park/constructions/ConstructionItemPresenter.h"

#include "core/Layers.h"
#include "core/events/NotificationCenter.h"
#include "core/hub/GameCenter.h"
#include "core/sound/SEPlayer.h"
#include "economy/level/LevelManager.h"
#include "economy/pickups/ThrowItemManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/FloatingSign.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionPriceBoardPresenter.h"
#include "progression/tutorial/GuideManager.h"
#include "services/device/VibrateHelper.h"
#include "visitors/places/InspectorPresenter.h"
#include "visitors/places/LandingFieldManager.h"

using engine::KeyedClip;
using engine::Object;
using engine::Vec3;
using KRGame::Bus;
using KRGame::EventName;

namespace ZOKA::KRGame::PlayRoom {
namespace {

constexpr std::string_view ATTENDANT_PREFIX = "abilityObj_1_";

// Seconds.
constexpr float PART_INTERVAL = 0.1f;
constexpr float MOVE_TIME = 0.3f;
constexpr float SETTLE_TIME = 0.5f;

constexpr float FALL_FROM = 35;
constexpr float RISE_FROM = -10;
constexpr std::array<KeyedClip::Key, 5> POP{{{0, {0, 0, 0}},
                                             {0.16f, {0.88f, 1.2f, 1.2f}},
                                             {0.25f, {1.2f, 1.12f, 1.12f}},
                                             {0.41f, {0.97f, 0.9f, 0.9f}},
                                             {0.5f, {1, 1, 1}}}};

/// The catalogue's animation types. Any other number pops.
enum class Entrance { Rise = 1, Fall = 2 };

/// A clip in which parts come in one after the other.
class Assembly {
public:
    // Each part starts 0.1 seconds after the one before it. The delay carries on over several
    // calls, so the parts of a second model follow those of the first.
    void AddPartsOf(const Object& model, Entrance entrance)
    {
        for (Object* part : model.Children()) {
            if (entrance == Entrance::Rise || entrance == Entrance::Fall)
                Slide(*part, entrance == Entrance::Rise ? RISE_FROM : FALL_FROM);
            else
                Pop(*part);
            PlaySound("CommonUnlock");
            delay += PART_INTERVAL;
        }
    }

    // Closes the clip with the action and moves it out, so this has to be the last call. After
    // three parts the delay is 0.3 and the action runs at 0.8, when the last part, begun at 0.2,
    // has finished even a pop at 0.7. Without parts it runs at 0.5.
    KeyedClip EndWith(engine::Action action) { return std::move(clip.Call(delay + SETTLE_TIME, std::move(action))); }

private:
    void Slide(Object& part, float height)
    {
        // The part's present position is taken as its final one, so it must stand in its place
        // when the clip is built. A part already moved aside by another clip would end up there.
        const Vec3 place = part.LocalPosition();
        clip.Move(part, {{delay, place + engine::UP * height}, {delay + MOVE_TIME, place}});
    }

    void Pop(Object& part)
    {
        std::vector<KeyedClip::Key> keys;
        // The keys are factors on the part's own scale, so the closing key of 1 brings back the
        // size it had, also for a part that is not at scale 1.
        for (const auto& key : POP)
            keys.push_back({delay + key.time, key.value * part.LocalScale()});
        clip.Scale(part, std::move(keys));
    }

    KeyedClip clip;
    float delay = 0;
};

void SetActive(Object* object, bool active)
{
    if (object)
        object->SetActive(active);
}

Object* Find(const Object* parent, std::string_view name)
{
    return parent ? parent->Find(name) : nullptr;
}

} // namespace

ConstructionItemModel* ConstructionItemPresenter::ItemModel(const std::string& constructionId)
{
    return Constructions().ItemModel(constructionId);
}

void ConstructionItemPresenter::OnCreate()
{
    constructionContainer = Self().Find(Keys::CONSTRUCTION_CONTAINER);
    functionTriggerContainer = Self().Find(Keys::CONS_FUNC_TRIGGER_CONTAINER);
    interactionTrigger = Find(functionTriggerContainer, "InteractionTrigger");
    triggerContainer = Self().Find(Keys::TRIGGER_CONTAINER);
    // Without a trigger there is nothing to reveal at a later level, so no observer is added
    // either.
    if (interactionTrigger)
        RefreshInteractionTrigger();
}

void ConstructionItemPresenter::OnStart()
{
    RefreshStatus();
}

Object* ConstructionItemPresenter::CheckInTrigger() const
{
    return Find(functionTriggerContainer, "CheckInTrigger");
}

Object* ConstructionItemPresenter::PriceBoardObject() const
{
    return Find(triggerContainer, Keys::CONSTRUCTION_PRICE_BOARD_OBJ);
}

ConstructionPriceBoardPresenter* ConstructionItemPresenter::PriceBoardPresenter() const
{
    const Object* board = PriceBoardObject();
    return board ? board->Get<ConstructionPriceBoardPresenter>() : nullptr;
}

// Runs again on each level-up until the level is reached. The flag keeps repeated calls from
// adding a second observer, and it makes sure that one is removed only if it was added.
void ConstructionItemPresenter::RefreshInteractionTrigger()
{
    const bool shown = ::KRGame::Hub().levelManager().Level() >= ::KRGame::GuideManager::interactionTriggerShowLevel;
    SetActive(interactionTrigger, shown);
    if (!shown && !hasAddedLevelNotification)
        Bus().AddObserver(*this, EventName::LevelUp, [this] { RefreshInteractionTrigger(); });
    else if (shown && hasAddedLevelNotification)
        Bus().RemoveObserver(*this, EventName::LevelUp);
    hasAddedLevelNotification = !shown;
}

void ConstructionItemPresenter::RefreshStatus()
{
    RefreshCurrentObjStatus();
    RefreshPriceBoardStatus();
}

// The wish is stored and takes effect while the construction is for sale. A built one stays solid,
// and one with any other status stays hidden.
void ConstructionItemPresenter::RefreshTranslucentStatus(bool translucent)
{
    isTranslucent = translucent;
    RefreshStatus();
}

void ConstructionItemPresenter::RefreshCurrentObjStatus()
{
    SetActive(Find(constructionContainer, "NotVIPObjs"), false);
    SetActive(Find(constructionContainer, "VIPObjs"), true);
    // Asking for the status can itself unlock a construction that is fully paid, so the answer may
    // be newer than the manager's lists. A replaced construction counts as neither built nor for
    // sale, which hides the building and both trigger containers.
    const ConstructionStatus status = Constructions().GetSingleConstructionIDStatus(ConstructionID());
    const bool built = status == ConstructionStatus::UnlockedAndDisplaying;
    const bool forSale = status == ConstructionStatus::TriggerEnabled;
    SetActive(triggerContainer, forSale);
    ShowBuilding(built || (forSale && isTranslucent), built);
    SetActive(functionTriggerContainer, built);
}

void ConstructionItemPresenter::RefreshPriceBoardStatus()
{
    if (auto* board = PriceBoardPresenter())
        board->RefreshModel(ItemModel(ConstructionID()));
}

// A solid building blocks and shows its own materials, while a visible one that is not solid is
// the preview. Hiding it also gives the materials back, so no see-through ones are left over for
// the next time.
void ConstructionItemPresenter::ShowBuilding(bool visible, bool solid)
{
    if (!constructionContainer)
        return;
    DealCollider(*constructionContainer, solid);
    DealMeshRenderer(*constructionContainer, visible && !solid);
    constructionContainer->SetActive(visible);
    // Its preview, seen through, is no obstacle to the signs around it.
    if (auto* obstruction = Self().Get<engine::ui::Obstruction>())
        obstruction->SetEnabled(solid);
}

void ConstructionItemPresenter::DealCollider(Object& root, bool enabled)
{
    for (engine::Collider* collider : root.GetAllInChildren<engine::Collider>())
        collider->SetEnabled(enabled);
}

void ConstructionItemPresenter::DealMeshRenderer(Object& root, bool translucent)
{
    if (!translucent) {
        // The records are taken out of the member as they are put back, so a second call finds
        // none and changes nothing. A renderer that went away with its model is skipped.
        for (auto& [renderer, materials] : std::exchange(materialsDict, {})) {
            if (renderer)
                renderer->SetMaterials(std::move(materials));
        }
        return;
    }
    if (!alphaMaterial)
        alphaMaterial = engine::LoadMaterial("Materials/ConstructionAlphaMaterial");
    for (engine::MeshRenderer* renderer : root.GetAllInChildren<engine::MeshRenderer>()) {
        if (StaysOpaque(*renderer))
            continue;
        // The record has to be made before the swap, since afterwards the renderer holds just the
        // alpha material.
        RecordMeshRenderer(*renderer);
        // Every slot gets the alpha material, so a renderer with three materials keeps three and
        // no part of its mesh goes without.
        renderer->SetMaterials(std::vector(renderer->Materials().size(), alphaMaterial));
    }
}

// Ground marks and effects keep their look in the preview. At the landing field so do skinned
// meshes, which elsewhere turn translucent.
bool ConstructionItemPresenter::StaysOpaque(const engine::MeshRenderer& renderer) const
{
    const int layer = renderer.Self().Layer();
    return layer == Layers::GroundMark || layer == Layers::Effect ||
           (ConstructionID() == ::KRGame::LandingFieldManager::LANDING_OBJ_ID &&
            dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer));
}

void ConstructionItemPresenter::RecordMeshRenderer(engine::MeshRenderer& renderer)
{
    // A refresh can reach a renderer that is translucent already. Recording it again would store
    // the alpha material as its own, and the real materials would be lost.
    if (std::ranges::none_of(materialsDict, [&](const auto& record) { return record.first.Get() == &renderer; }))
        materialsDict.emplace_back(renderer, renderer.Materials());
}

void ConstructionItemPresenter::DealUnlockedConsAnimation()
{
    using FunctionType = ConstructionItemModel::FunctionType;
    // The building turns solid and the sale trigger goes before the clip starts. The function
    // triggers are not touched until RefreshStatus runs at the end.
    SetActive(triggerContainer, false);
    ShowBuilding(true, true);
    // With no model to assemble it opens at once, without the half second that an empty clip would
    // take.
    if (!constructionContainer || constructionContainer->ChildCount() == 0) {
        AnimationFinished();
        return;
    }
    const ConstructionItemModel* model = ItemModel(ConstructionID());
    // A missing model gives type 0, which is neither Rise nor Fall, so the parts pop.
    const auto entrance = static_cast<Entrance>(model ? model->Catalogue().UnlockAnimationType : 0);
    Assembly assembly;
    for (const Object* child : constructionContainer->Children()) {
        // An automatic ability's model is on its way in already, and its parts are not where they belong.
        if (std::ranges::count(arrivingModels, child, &engine::Ref<Object>::Get) == 0)
            assembly.AddPartsOf(*child, entrance);
    }
    Play(assembly.EndWith([this] { AnimationFinished(); }));
    const FunctionType function = model ? model->Function() : FunctionType::Unknown;
    PlaySound(function == FunctionType::Unknown || function == FunctionType::Decoration ? "CommonUnlock"
                                                                                        : "RareUnlock");
}

// The manager hears first, so its lists hold the new building and its followers are revealed
// before this object refreshes. RefreshStatus then turns on the function triggers.
void ConstructionItemPresenter::AnimationFinished()
{
    if (ConstructionItemModel* model = ItemModel(ConstructionID()))
        Constructions().UnlockAnimationFinished(*model);
    ThrowItemManager::Instance().TryThrowGoldenWrench(Self().Position());
    RefreshStatus();
}

// For a new model of four parts the handler runs 0.9 seconds later. Without a new model it runs
// before this returns.
void ConstructionItemPresenter::DealPrefabChanged(Object* needReplaceTransform, Object* needAddTransform,
                                                  engine::Action FinishedHandler)
{
    if (!needAddTransform) {
        UpgradeAnimationFinished(needReplaceTransform, FinishedHandler);
        return;
    }
    // Marks the model until its clip ends, so that an unlock animation started meanwhile leaves
    // its displaced parts alone.
    arrivingModels.emplace_back(needAddTransform);
    Assembly assembly;
    assembly.AddPartsOf(*needAddTransform, Entrance::Fall);
    // The clip outlasts this call and either model may be gone by its end, so the action holds
    // Refs and not plain pointers.
    Play(assembly.EndWith([this, added = engine::Ref(needAddTransform), replaced = engine::Ref(needReplaceTransform),
                           handler = std::move(FinishedHandler)] {
        std::erase_if(arrivingModels, [&](const auto& model) { return model.Get() == added.Get(); });
        UpgradeAnimationFinished(replaced, handler);
    }));
}

void ConstructionItemPresenter::UpgradeAnimationFinished(Object* needHiddenTransform,
                                                         const engine::Action& upgradeFinishedAction)
{
    // The handler comes first, while the old model still exists and is unchanged. It may be empty,
    // as it is by default.
    if (upgradeFinishedAction)
        upgradeFinishedAction();
    SetActive(needHiddenTransform, false);
    engine::Destroy(needHiddenTransform);
}

void ConstructionItemPresenter::Play(KeyedClip clip)
{
    // The attendant takes the place where it is first found for its post, so that must not be in mid-air.
    Inspector();
    auto* player = Self().Get<engine::ClipPlayer>();
    (player ? *player : Self().Add<engine::ClipPlayer>()).Play(std::move(clip));
    ::KRGame::VibrateHelper::Vibrate();
}

void ConstructionItemPresenter::NeedDestroySelf()
{
    engine::Destroy(&Self());
}

// Looks on the first child of the first model whose name has the attendant's prefix. A find is
// kept and gets its construction ID once; as long as there is none, each call searches again, so a
// model added later is noticed.
InspectorPresenter* ConstructionItemPresenter::Inspector()
{
    if (inspector || !constructionContainer)
        return inspector;
    const auto models = constructionContainer->Children();
    const auto post =
        std::ranges::find_if(models, [](const Object* model) { return model->Name().starts_with(ATTENDANT_PREFIX); });
    if (post != models.end() && (*post)->ChildCount() > 0)
        inspector = (*post)->Child(0).Get<InspectorPresenter>();
    if (inspector)
        inspector->Init(ConstructionID());
    return inspector;
}

void ConstructionItemPresenter::NeedArtificialCheckin(bool need)
{
    const ConstructionItemModel* model = ItemModel(ConstructionID());
    // The model's flag must already have the new value. A call that disagrees with it is ignored,
    // so the caller changes the model first and then the attendant.
    if (!Inspector() || !model || model->IsArtificialCheckin() != need)
        return;
    if (need)
        inspector->GoOut();
    else
        inspector->GoBack();
}

void ConstructionItemPresenter::NPCCheckinOnce()
{
    if (Inspector())
        inspector->CheckIn();
}

void ConstructionItemPresenter::NPCCheckFinish()
{
    if (Inspector())
        inspector->CheckInFinish();
}

} // namespace ZOKA::KRGame::PlayRoom
