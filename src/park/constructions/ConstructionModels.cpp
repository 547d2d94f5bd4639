// The templates "Models/Constructions/<name>": a baked model, with what "Layout/Models" says belongs on it.

#include "engine/physics/Collider.h"
#include "engine/render/ModelInstance.h"
#include "park/constructions/ConstructionItemModel.h"
#include "park/revenue/StoreTriggerPresenter.h"
#include "park/rides/EntertainmentObjPresenter.h"
#include "progression/daily/TaskBoardPresenter.h"
#include "visitors/places/InspectorPresenter.h"
#include "visitors/places/LandingFieldObjPresenter.h"

using namespace engine;
using FunctionType = ConstructionItemModel::FunctionType;

namespace {

constexpr std::string_view FOLDER = "Models/Constructions/";

struct Solid {
    Vec3 center{};
    Vec3 size{};

    void Describe(Record& record) { record("center", center)("size", size); }
};

struct ModelLayout {
    std::string kind;
    std::string file;
    // Of a building.
    FunctionType function = FunctionType::Unknown;
    std::string theme;
    std::vector<Solid> solids;
    Vec3 zone{};
    /// Of a store building: the page of the shop that its zone opens, or none.
    std::optional<IAPDialog::PageType> storePage;
    // Of an attendant or a prop.
    Vec3 position{};
    float yaw = 0;

    void Describe(Record& record)
    {
        record("kind", kind)("file", file)("function", function)("theme", theme)("solids", solids)("zone", zone);
        record("storePage", storePage);
        record("position", position)("yaw", yaw);
    }
};

struct ModelLayouts {
    using ByName = OrderedMap<std::string, ModelLayout>;
    ByName byName = ReadJsonAsset<ByName>("Layout/Models");
};

const ModelLayout* LayoutAt(std::string_view address)
{
    if (!address.starts_with(FOLDER))
        return nullptr;
    return Single<ModelLayouts>().byName.Find(std::string(address.substr(FOLDER.size())));
}

void EquipRide(Object& root, const ModelLayout& layout)
{
    auto& sound = root.Add<AudioSource>();
    sound.clip = LoadAsset<AudioClip>("Audio/" + layout.theme);
    sound.loop = true;
    sound.spatialBlend = 1;

    auto& ride = root.Add<PlayRoom::Constructions::EntertainmentObjPresenter>();
    ride.entertainmentAudioSource = sound;
    ride.entertainmentAnimation = root.Add<ClipPlayer>();
}

/// As a direct child of the model, and so three levels below the construction's root, which is how it finds it.
void AddStore(Object& root, const ModelLayout& layout)
{
    Object& zone = Instantiate(PlayRoom::Constructions::StoreTriggerPresenter::ADDRESS, &root);
    zone.SetName("StoreTrigger").SetLocalPosition(layout.zone);
    zone.Get<PlayRoom::Constructions::StoreTriggerPresenter>()->triggerPageType = *layout.storePage;
}

void Equip(Object& root, const ModelLayout& layout)
{
    if (layout.storePage)
        AddStore(root, layout);
    switch (layout.function) {
    case FunctionType::EntertainmentFacilities: EquipRide(root, layout); break;
    case FunctionType::LandingField: Instantiate(LandingFieldObjPresenter::ADDRESS, &root); break;
    case FunctionType::DailyTask: Instantiate(TaskBoardPresenter::ADDRESS, &root).SetLocalPosition(layout.zone); break;
    default: break;
    }
}

void BuildModel(Object& root, std::string_view address)
{
    const ModelLayout& layout = *LayoutAt(address);
    if (layout.kind == "building") {
        AddModel(root, layout.file);
        // On the root, so that they stand still while the parts fly in.
        for (const Solid& solid : layout.solids)
            root.Add<BoxCollider>(solid.size, solid.center);
        Equip(root, layout);
        return;
    }
    Object& figure = layout.kind == "attendant" ? Instantiate(InspectorPresenter::ADDRESS, &root)
                                                : AddModel(root.AddChild("Prop"), layout.file).Self();
    figure.SetLocalPosition(layout.position).SetLocalEulerAngles({0, layout.yaw, 0});
}

const TemplateFamily MODELS([](std::string_view address) { return LayoutAt(address) != nullptr; }, BuildModel);

} // namespace
