/*
 * Reads the buildings below the component's object back into records and writes them out as two
 * tables. SaveMetaData drives it: SaveMetaObjsData turns each child into a record, and WriteTable
 * then writes each table in three forms. Children are found by name, so the names used here must
 * match those that the layout scene gives its objects.
 */
#include "devtools/exporter/BuildingMetaDataSavePresenter.h"

#include "core/helpers/GameHelper.h"
#include "engine/physics/Collider.h"
#include "park/constructions/ConstructionItemModel.h"

#include <nlohmann/json.hpp>

#include <fstream>

using engine::Object;
using engine::Vec3;
using KRGame::GameHelper;

namespace devtools {
namespace {

using Records = BuildingRecords;
using PositionTable = engine::OrderedMap<std::string, ZOKM::KRGame::Model::PositionInfo>;

// The pose relative to the object's parent, without its scale. A null object gives no pose, so the
// result of Find can be passed in directly.
std::optional<Records::TransformModel> PoseOf(const Object* object)
{
    if (!object)
        return std::nullopt;
    const Vec3 position = object->LocalPosition();
    const engine::Quat turn = object->LocalRotation();
    return Records::TransformModel{position.x, position.y, position.z, turn.x, turn.y, turn.z, turn.w};
}

Records::FuncTriggerObjModel ZoneOf(const engine::CapsuleCollider& capsule)
{
    const Vec3 center = capsule.Center();
    // Stored as the number of the enumerator; the layout scene casts it back, so reordering the
    // axes would change the meaning of saved tables.
    const int axis = static_cast<int>(capsule.Direction());
    return {PoseOf(&capsule.Self()), {{capsule.Radius(), capsule.Height(), center.x, center.y, center.z, axis}}, {}};
}

// Gives no record when the zone is missing or has no capsule.
std::optional<Records::FuncTriggerObjModel> CapsuleZone(const Object* zone)
{
    const auto* capsule = zone ? zone->Get<engine::CapsuleCollider>() : nullptr;
    return capsule ? std::optional(ZoneOf(*capsule)) : std::nullopt;
}

/// A zone with a mark takes its shape from the mark, so only its place is kept.
std::optional<Records::FuncTriggerObjModel> MarkedZone(const Object* zone)
{
    return zone ? std::optional(Records::FuncTriggerObjModel{PoseOf(zone), {}, {}}) : std::nullopt;
}

void ReadFunctions(const Object& container, Records::MetaDataBuildingModel& record)
{
    record.interactionTriggerObjModel = MarkedZone(container.Find("InteractionTrigger"));
    record.infoTriggerObjModel = CapsuleZone(container.Find("InfoTrigger"));
    record.checkInTriggerObjModel = MarkedZone(container.Find("CheckInTrigger"));
    // A board counts only if it has a "Canvas". Its other two children may be missing, which
    // leaves their poses empty.
    if (const Object* board = container.Find("ConsBillboard"); board && board->Find("Canvas")) {
        record.consBillboardObjModel = {PoseOf(board), PoseOf(board->Find("CollectionAnimation")),
                                        PoseOf(board->Find("Canvas")), PoseOf(board->Find("money"))};
    }
}

// "Hut(Clone)" becomes "Hut" and "Hut" stays as it is. Only one mark is taken off, and only at the
// end.
std::string WithoutCloneMark(const std::string& name)
{
    constexpr std::string_view MARK = "(Clone)";
    return name.ends_with(MARK) ? name.substr(0, name.size() - MARK.size()) : name;
}

// Positions are relative to the parent, and a container that is missing just leaves its part of
// the record empty.
Records::MetaDataBuildingModel ReadBuilding(const Object& building)
{
    Records::MetaDataBuildingModel record;
    record.buildingID = building.Name();
    record._x = building.LocalPosition().x;
    record._y = building.LocalPosition().y;
    record._z = building.LocalPosition().z;
    record.triggerTransformModel = PoseOf(building.Find("ConstructionTriggerContainer"));
    if (const Object* parts = building.Find("BuildingContainer")) {
        for (const Object* part : parts->Children())
            record.buildingChildren.push_back({WithoutCloneMark(part->Name()), PoseOf(part)});
    }
    if (const Object* container = building.Find("ConsFuncTriggerContainer"))
        ReadFunctions(*container, record);
    return record;
}

void WriteFile(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // A file that failed to open fails here too, and the flush brings out errors that would
    // otherwise stay hidden in the buffer until the file closes.
    if (!(file << text).flush())
        throw engine::Failure("cannot write " + path.string());
}

// Says which form the unenciphered copy in Resources_moved takes; the other two files do not
// depend on it.
enum class PlainCopy { Compact, Indented };

void WriteTable(const std::filesystem::path& project, const std::string& name, const engine::Json& table,
                PlainCopy plain)
{
    const engine::DateTime now = engine::LocalTime();
    // Goes after the whole name, extension included, with 14:07:09 written as 14_07_09, as colons
    // are not allowed in file names everywhere. Two exports within the same second write to the
    // same dated file.
    const std::string stamp =
        fmt::format("{:02}_{:02}_{} {:02}_{:02}_{:02}", now.month, now.day, now.year, now.hour, now.minute, now.second);
    const std::string indented = table.dump(2);
    const std::string compact = GameHelper::CompressJsonString(indented);
    WriteFile(project / "Assets/TempObjs" / (name + stamp), indented);
    WriteFile(project / "Assets/Resources/Data" / name, GameHelper::Encrypt(compact, GameHelper::CURRENT_JM_KEY()));
    WriteFile(project / "Assets/Resources_moved/Data" / name, plain == PlainCopy::Compact ? compact : indented);
}

} // namespace

void BuildingMetaDataSavePresenter::LoadModels()
{
    GameHelper::ReadTable<BuildingTable>(BUILDING_TABLE);
}

BuildingTable BuildingMetaDataSavePresenter::SaveMetaObjsData() const
{
    BuildingTable table;
    for (const Object* building : Self().Children()) {
        // Keyed by object name, so of two buildings with the same name the later one wins.
        if (auto record = ReadBuilding(*building); !record.buildingChildren.empty())
            table[building->Name()] = std::move(record);
    }
    return table;
}

void BuildingMetaDataSavePresenter::SaveMetaData(const std::filesystem::path& projectFolder) const
{
    engine::Json buildings = engine::Json::object();
    // Starts from the stored positions, so buildings absent from the scene keep theirs, while the
    // building table is made anew. With A and B stored, and B and C in the scene, positions hold
    // A, B and C, but buildings only B and C.
    auto positions = GameHelper::ReadTable<PositionTable>("Data/ConstructionPositionItems").value_or(PositionTable{});
    for (const auto& [id, record] : SaveMetaObjsData()) {
        buildings[id] = *record.GetDictionary();
        positions[id] = {record._x, record._y, record._z};
    }
    engine::Json positionJson;
    engine::json::Write(positionJson, positions);
    WriteTable(projectFolder, "BuildingItems.json", buildings, PlainCopy::Compact);
    WriteTable(projectFolder, "ConstructionPositionItems.json", positionJson, PlainCopy::Indented);
}

} // namespace devtools
