/*
 * Builds the parking lot with its three harbours, and the models for ships and wharf segments.
 * Positions come from a JSON layout: BuildParkingLot reads it once and BuildHarbour turns one
 * entry into a trigger zone and berth markers, which the ParkingLotManager on the root keeps for
 * each wharf.
 */
#include "engine/render/ModelInstance.h"
#include "visitors/places/ParkingLotTriggerPresenter.h"

using namespace engine;

namespace {

struct HarbourLayout {
    struct Zone {
        Vec3 center{};
        Vec3 size{};
        void Describe(Record& record) { record("center", center)("size", size); }
    };

    struct Berth {
        Vec3 position{};
        float yaw = 0;
        void Describe(Record& record) { record("position", position)("yaw", yaw); }
    };

    Zone zone;
    std::vector<Berth> berths;
    void Describe(Record& record) { record("zone", zone)("berths", berths); }
};

// Mirrors the top level of the layout file, an object with a single list.
struct HarboursFile {
    std::vector<HarbourLayout> harbours;
    void Describe(Record& record) { record("harbours", harbours); }
};

ParkingLotManager::Markers BuildHarbour(Object& root, const std::vector<HarbourLayout>& layouts,
                                        ParkingLotManager::WharfTag tag)
{
    // The tag's numeric value is the index, so the order in the file must follow the enum. With
    // too few entries, at() throws instead of reading past the end.
    const HarbourLayout& layout = layouts.at(static_cast<std::size_t>(tag));
    Object& harbour = root.AddChild(NameOf(tag));
    Object& zone = harbour.AddChild("Trigger", layout.zone.center);
    // The collider sits on a child placed at the zone's center, so the size needs no offset of its
    // own.
    zone.Add<BoxCollider>(layout.zone.size).SetTrigger();
    zone.Add<ParkingLotTriggerPresenter>().wharfTag = tag;

    ParkingLotManager::Markers markers;
    for (const auto& berth : layout.berths) {
        Object& marker = harbour.AddChild("Berth", berth.position).SetLocalEulerAngles({0, berth.yaw, 0});
        AddModel(marker, "Models/Things/Berth");
        // Markers keep the order of the berths in the file, so reordering them there changes which
        // index means which berth.
        markers.emplace_back(marker);
    }
    return markers;
}

void BuildParkingLot(Object& root)
{
    using enum ParkingLotManager::WharfTag;
    // Copies the list out of the temporary file object, so the layouts stay valid for all three
    // calls.
    const auto layouts = ReadJsonAsset<HarboursFile>("Layout/Harbours").harbours;
    auto& manager = root.Add<ParkingLotManager>();
    manager.wharf1ParkingSpaceTransforms = BuildHarbour(root, layouts, Wharf1);
    manager.wharf2ParkingSpaceTransforms = BuildHarbour(root, layouts, Wharf2);
    manager.wharf3ParkingSpaceTransforms = BuildHarbour(root, layouts, Wharf3);
}

std::string ModelOf(std::string_view address)
{
    return fmt::format("Models/Things/{}", AssetName(address));
}

bool IsShip(std::string_view address)
{
    // The taxi ship needs its own test because its name does not start with "ship". Other ships
    // are accepted only if their model exists.
    return address == "Prefabs/Vehicle/taxiShip" ||
           (address.starts_with("Prefabs/Vehicle/ship") && HasModel(ModelOf(address)));
}

const Template PARKING_LOT("Prefabs/ParkingLot", BuildParkingLot);
const Template WHARF_SEGMENT("Prefabs/Constructions/Objects/WharfSegmentObj",
                             [](Object& root) { AddModel(root, "Models/Things/WharfSegmentObj"); });
// One builder serves all ships: it receives the requested address and derives the model from it.
const TemplateFamily SHIPS(IsShip, [](Object& root, std::string_view address) { AddModel(root, ModelOf(address)); });

} // namespace
