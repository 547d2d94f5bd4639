/*
 * Rebuilds the stored building table as a tree of objects, in the shape that the exporter reads
 * back. BuildLayoutScene puts the exporter on "Buildings" and adds each record below it through
 * AddBuilding, which uses AddPosed for whatever has a stored pose. Object names are the link
 * between the two directions: renaming one here makes the exporter miss it.
 */
#include "core/helpers/GameHelper.h"
#include "devtools/exporter/BuildingMetaDataSavePresenter.h"
#include "devtools/scenes/Stage.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/Scene.h"

using engine::Object;
using engine::Vec3;

namespace devtools {
namespace {

using Records = BuildingRecords;
using Pose = std::optional<Records::TransformModel>;

/// Null, and adds nothing, without a pose.
Object* AddPosed(Object& parent, std::string_view name, const Pose& pose)
{
    if (!pose)
        return nullptr;
    return &parent.AddChild(name, {pose->x, pose->y, pose->z})
                .SetLocalRotation(
                    engine::QuatFromXyzw(pose->rotationX, pose->rotationY, pose->rotationZ, pose->rotationW));
}

void AddZone(Object& container, std::string_view name, const std::optional<Records::FuncTriggerObjModel>& record)
{
    // A zone needs both a record and a pose; without either, nothing is added.
    Object* zone = record ? AddPosed(container, name, record->transformModel) : nullptr;
    if (!zone)
        return;
    // At most one collider is added, and the capsule wins if a record has both. A record with
    // neither, as the exporter writes for the interaction and check-in zones, gives a bare object
    // that still holds the place.
    if (const auto& capsule = record->capsuleColliderModel) {
        const Vec3 center{capsule->colliderCenterX, capsule->colliderCenterY, capsule->colliderCenterZ};
        const auto axis = static_cast<engine::CapsuleCollider::Axis>(capsule->colliderDirection);
        zone->Add<engine::CapsuleCollider>(capsule->colliderRadius, capsule->colliderHeight, center, axis).SetTrigger();
    } else if (const auto& box = record->boxColliderModel) {
        const Vec3 size{box->colliderSizeX, box->colliderSizeY, box->colliderSizeZ};
        const Vec3 center{box->colliderCenterX, box->colliderCenterY, box->colliderCenterZ};
        zone->Add<engine::BoxCollider>(size, center).SetTrigger();
    }
}

void AddBillboard(Object& container, const Records::ConsBillboardObjModel& record)
{
    // The children hang below the board, so their poses are relative to it and are dropped when
    // the board has none.
    Object* board = AddPosed(container, "ConsBillboard", record.consBillboardObjModel);
    if (!board)
        return;
    AddPosed(*board, "CollectionAnimation", record.consBillboardAnimationObjModel);
    AddPosed(*board, "Canvas", record.consBillboardCanvasObjModel);
    AddPosed(*board, "money", record.consBillboardMoneyObjModel);
}

void AddBuilding(Object& parent, const Records::MetaDataBuildingModel& record)
{
    Object& building = parent.AddChild(record.buildingID, {record._x, record._y, record._z});
    AddPosed(building, "ConstructionTriggerContainer", record.triggerTransformModel);

    // Added even when the record has no parts; the exporter leaves such a building out.
    Object& parts = building.AddChild("BuildingContainer");
    for (const auto& child : record.buildingChildren) {
        // An `objID` of "Hut" gives an object named "Hut(Clone)", from which the exporter takes
        // the mark off again.
        Object* part = AddPosed(parts, child.objID + "(Clone)", child.transformModel);
        // `part` is null when the child has no pose. A part whose model does not exist stays as an
        // empty object, so its name and pose still reach the next export.
        if (const std::string model = "Models/Constructions/" + child.objID; part && engine::HasModel(model))
            engine::AddModel(*part, model);
    }

    // The exporter looks for the zones and the billboard in this container only.
    Object& functions = building.AddChild("ConsFuncTriggerContainer");
    AddZone(functions, "InteractionTrigger", record.interactionTriggerObjModel);
    AddZone(functions, "InfoTrigger", record.infoTriggerObjModel);
    AddZone(functions, "CheckInTrigger", record.checkInTriggerObjModel);
    if (record.consBillboardObjModel)
        AddBillboard(functions, *record.consBillboardObjModel);
}

void BuildLayoutScene(Object& scene)
{
    AddCamera(scene, {0, 0, 80}, 520);
    // The exporter takes each direct child of this object for a building, so nothing else should
    // be added below it.
    auto& exporter = scene.AddChild("Buildings").Add<BuildingMetaDataSavePresenter>();
    const auto table = KRGame::GameHelper::ReadTable<BuildingTable>(BuildingMetaDataSavePresenter::BUILDING_TABLE);
    // Without a readable table the scene opens with the exporter and no buildings.
    for (const auto& [id, record] : table.value_or(BuildingTable{}))
        AddBuilding(exporter.Self(), record);
}

const engine::SceneTemplate LAYOUT_SCENE("layout", BuildLayoutScene);

} // namespace
} // namespace devtools
