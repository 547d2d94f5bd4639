#pragma once

#include "core/base/SingletonMono.h"
#include "economy/pickups/PropModel.h"

namespace KRGame {

/// Leaves lost items around the park, and pays for those that the player keeps.
class RandomDropPropsManager : public ZOKA::Utility::SingletonMono<RandomDropPropsManager> {
public:
    using PropModel = ZOKM::KRGame::Model::PropModel;

    static constexpr std::string_view SINGLE_PROPS_MODEL_KEY = "RandomDropPropsManager.SINGLE_PROPS_MODEL_KEY";

    void DialogOpened(const PropModel& prop);
    void DialogConfirmed(const PropModel& prop);
    void NeedRemove(const PropModel& prop);
    static std::int64_t PropModelEarnings(const PropModel& prop);
    void RebornNeeded();
    void ResetAll() {}
    /// What lies in the park.
    const std::vector<PropModel>& InstantiatedPropModels() const { return instantiatedPropModels; }

private:
    using Family = ZOKM::KRGame::Model::SingleTypePropsModel;
    using Kind = ZOKM::KRGame::Model::PropMetaModel;

    void OnStart() override;
    void Tick();
    bool HasRoom(const Family& family) const;
    const Kind* DrawKind(const Family& family) const;
    void Place(Family& family, const Kind& kind, int spot);

    engine::OrderedMap<std::string, Family> singleTypePropsModelData;
    engine::OrderedMap<std::string, Kind> propMetaModelData;
    engine::OrderedMap<std::string, int> singlePropsModelOpenedCountDict;
    std::vector<PropModel> instantiatedPropModels;
    std::map<std::string, engine::Ref<engine::Object>> instantiatedPropObjectDict;
    /// The game time from which each family's cooldown runs.
    engine::OrderedMap<std::string, float> singleTypePropsCreateOrFullDestroyOneTime;
};

} // namespace KRGame

/// A lost item in the park.
class RandomDropPropPresenter : public engine::Component {
public:
    ZOKM::KRGame::Model::PropModel propModel;

    void TriggerEntered();

private:
    void OnStart() override;
};

namespace KRGame {
class ZoneChooser;
}

/// Where a lost item is found: where the keeper's body reaches it, or wherever some part of his figure, as it is drawn
/// now, on foot, in the saddle or in costume, is drawn over it. In front of it, toward the camera, that is farther.
class RandomDropPropTriggerPresenter : public engine::Component {
    void OnTriggerStay(engine::Collider& other) override;
    bool IsFoundBy(const KRGame::ZoneChooser& keeper, engine::Vec3 feet) const;
};
