/*
 * Builds a construction's object tree from its layout record, and later swaps single models in it.
 * Build makes the root first, then the triggers, the models and the zones, and adds the presenter
 * only when all of these stand. A swap needs that presenter, so a construction that failed halfway
 * cannot be changed later. The link between the two is the object's name: AddModels names its
 * children through Part, and Swap finds the one to replace by the prefix of that name.
 */
#include "playscreen/scene/ConstructionAssembly.h"

#include "core/dialogs/DialogManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/FloatingSign.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/rides/EntertainmentObjPresenter.h"
#include "park/rides/RidePresenters.h"
#include "playscreen/scene/ConstructionFunctions.h"
#include "playscreen/scene/ParkScenePresenter.h"

namespace ConstructionAssembly {
namespace {

using engine::Object;
using ZOKA::KRGame::PlayRoom::ConstructionItemPresenter;
using Ability = ConstructionItemModel::AbilityModel;
using Names = ConstructionItemPresenter::Keys;
using Records = BuildingMetaDataSavePresenter;
using Layout = Records::MetaDataBuildingModel;

constexpr std::string_view MODEL_FOLDER = "Models/Constructions/";
constexpr std::string_view LEVEL_PREFIX = ParkScenePresenter::CONS_LEVEL_PREFIX;
constexpr std::string_view ABILITY_PREFIX = ParkScenePresenter::CONS_ABILITY_PREFIX;

/// A model, and what its object's name begins with.
struct Part {
    std::string prefix;
    std::string model;

    std::string Name() const { return prefix + model; }
    std::string Address() const { return std::string(MODEL_FOLDER) + model; }
};

Part LevelPart(const std::string& model)
{
    return {std::string(LEVEL_PREFIX), model};
}

// The impact type belongs to the prefix, so a swap looks only among models of the same type. Type
// 2 with the prefab Lamp is named with the ability prefix followed by 2_Lamp.
Part AbilityPart(const Ability& ability)
{
    return {fmt::format("{}{}_", ABILITY_PREFIX, static_cast<int>(ability.ImpactType)), ability.PrefabName};
}

/// Null when there is no such template.
Object* Place(std::string_view address, std::string_view name, Object& parent, const OptionalPose& pose = {})
{
    Object* object = engine::TryInstantiate(address, &parent);
    if (object)
        ApplyPose(&object->SetName(name), pose);
    return object;
}

// Goes through the layout's children and the unlocked abilities side by side. A child whose id has
// the ability prefix takes the next ability in order, whatever its type; another child takes the
// current level's model. With two such children and three abilities, the third ability is placed
// after the loop, without a pose. A layout without children gets no models at all, which counts as
// success.
bool AddModels(Object& container, ConstructionItemModel& model, const Layout& layout)
{
    if (layout.buildingChildren.empty())
        return true;
    auto abilities = model.CurrentUnlockedAbilityModels();
    std::erase_if(abilities, [](const Ability* ability) { return ability->PrefabName.empty(); });
    auto nextAbility = abilities.begin();
    const auto* level = model.CurrentLevelModel();

    for (const auto& [objID, pose] : layout.buildingChildren) {
        Part part = LevelPart(level && !level->PrefabName.empty() ? level->PrefabName : objID);
        // When the abilities have run out, the child's id serves as both name and model, and it
        // has the prefix already, so none is put before it.
        if (objID.starts_with(ABILITY_PREFIX))
            part = nextAbility == abilities.end() ? Part{"", objID} : AbilityPart(**nextAbility++);
        if (!Place(part.Address(), part.Name(), container, pose))
            return false;
    }
    return std::all_of(nextAbility, abilities.end(), [&](const Ability* ability) {
        const Part part = AbilityPart(*ability);
        return Place(part.Address(), part.Name(), container) != nullptr;
    });
}

void Shape(engine::CapsuleCollider& capsule, const Records::CapsuleColliderModel& shape)
{
    capsule.SetDirection(static_cast<engine::CapsuleCollider::Axis>(shape.colliderDirection));
    capsule.SetRadius(shape.colliderRadius);
    capsule.SetHeight(shape.colliderHeight);
    capsule.SetCenter({shape.colliderCenterX, shape.colliderCenterY, shape.colliderCenterZ});
}

void Shape(engine::BoxCollider& box, const Records::BoxColliderModel& shape)
{
    box.SetSize({shape.colliderSizeX, shape.colliderSizeY, shape.colliderSizeZ});
    box.SetCenter({shape.colliderCenterX, shape.colliderCenterY, shape.colliderCenterZ});
}

/// Makes the zone's collider of that kind its only one, if it has one and the record gives its shape.
template <class Kind, class Record>
bool TryUseCollider(const Object& zone, const std::optional<Record>& shape)
{
    // Both are checked before anything is changed, so after a false answer the colliders are still
    // as the template made them, and the caller can try another kind.
    Kind* chosen = zone.Get<Kind>();
    if (!chosen || !shape)
        return false;
    Shape(*chosen, *shape);
    chosen->SetTrigger();
    for (engine::Collider* collider : zone.GetAll<engine::Collider>())
        collider->SetEnabled(collider == chosen);
    return true;
}

// A zone without a record is left out and counts as done; only a missing template fails. The
// capsule is tried first, so it wins where both shapes are recorded and the template has both
// colliders.
bool AddZone(Object& zones, std::string_view name, const std::optional<Records::FuncTriggerObjModel>& record)
{
    if (!record)
        return true;
    Object* zone = Place(fmt::format("Prefabs/Constructions/Objects/{}", name), name, zones, record->transformModel);
    if (zone && !TryUseCollider<engine::CapsuleCollider>(*zone, record->capsuleColliderModel))
        TryUseCollider<engine::BoxCollider>(*zone, record->boxColliderModel);
    return zone;
}

bool AddZones(Object& root, const Layout& layout)
{
    Object& zones = root.AddChild(Names::CONS_FUNC_TRIGGER_CONTAINER);
    return AddZone(zones, "InteractionTrigger", layout.interactionTriggerObjModel) &&
           AddZone(zones, "InfoTrigger", layout.infoTriggerObjModel) &&
           AddZone(zones, "CheckInTrigger", layout.checkInTriggerObjModel);
}

// Which child gives way when several names begin with the prefix.
enum class Replaces { First, Last };

/// Gives the new object, if one was made.
Object* Swap(Object& root, const Part& part, Replaces replaces)
{
    Object* container = root.Find(Names::CONSTRUCTION_CONTAINER);
    auto* presenter = root.Get<ConstructionItemPresenter>();
    if (!container || !presenter)
        return nullptr;
    Object* old = nullptr;
    for (Object* child : container->Children()) {
        if (child->Name().starts_with(part.prefix) && (!old || replaces == Replaces::Last))
            old = child;
    }
    // An empty model name asks for the old model to be taken away with nothing in its place.
    const bool hasModel = !part.model.empty();
    // There is nothing to do when the wanted model stands already, or when there is neither an old
    // model nor a new one.
    if (old ? old->Name() == part.Name() : !hasModel)
        return nullptr;
    // This comes before the dialog is closed and the old model is renamed, so a missing template
    // leaves the construction as it was.
    if (hasModel && !engine::HasTemplate(part.Address()))
        return nullptr;

    Dialogs().GetConstructionDialog().DismissImmediately();
    Object* added = hasModel ? Place(part.Address(), part.Name(), *container) : nullptr;
    // A new level stands where the old one stood, while an ability's model goes to the container's
    // origin.
    if (added)
        added->SetLocalPosition(old && part.prefix == LEVEL_PREFIX ? old->LocalPosition() : engine::ZERO);
    // The old model lingers while the new one drops in, and must not be replaced a second time meanwhile.
    if (old)
        old->SetName("replaced_" + old->Name());
    // The old one is null when a model is added for the first time, and the new one when a model
    // is only removed.
    presenter->DealPrefabChanged(old, added);
    return added;
}

} // namespace

bool Build(ConstructionItemModel& model, Object& parent)
{
    const Layout* layout = Constructions().MetaDataBuildingModelForID(model.ConstructionID);
    if (!layout)
        return false;
    // ParkScenePresenter looks for this object by the ConstructionID, so the layout's buildingID
    // has to be the same.
    Object& root = parent.AddChild(layout->buildingID, {layout->_x, layout->_y, layout->_z});
    Object& container = root.AddChild(Names::CONSTRUCTION_CONTAINER);
    const bool hasZones =
        layout->interactionTriggerObjModel || layout->infoTriggerObjModel || layout->checkInTriggerObjModel;
    if (!Place("Prefabs/Constructions/ConstructionTriggerContainer", Names::TRIGGER_CONTAINER, root,
               layout->triggerTransformModel) ||
        !AddModels(container, model, *layout) || (hasZones && !AddZones(root, *layout)))
        return false;

    // Signs keep off a building, but not off a decoration, which stands low among the others.
    if (model.Function() != ConstructionItemModel::FunctionType::Decoration)
        root.Add<engine::ui::Obstruction>(container);
    root.Add<ConstructionItemPresenter>();
    if (hasZones)
        AddFunction(root, model, layout->consBillboardObjModel);
    return true;
}

// Swap gives null when no new model was made, and the ride's presenter is then left alone. A new
// model brings its own EntertainmentObjPresenter, so the root has to be linked to it again, as
// AddRide did when the construction was built.
void SwapLevelModel(Object& root, const ConstructionItemModel& model, const ConstructionItemModel::LevelModel& level)
{
    const Object* added = Swap(root, LevelPart(level.PrefabName), Replaces::First);
    const auto* ride = added ? added->Get<PlayRoom::Constructions::EntertainmentObjPresenter>() : nullptr;
    if (!ride || model.Function() != ConstructionItemModel::FunctionType::EntertainmentFacilities)
        return;
    if (auto* presenter = PlayRoom::Constructions::LinkRidePresenter(root, *ride))
        presenter->IsAllocationChanged = true;
}

void SwapAbilityModel(Object& root, const Ability& ability)
{
    Swap(root, AbilityPart(ability), Replaces::Last);
}

} // namespace ConstructionAssembly
