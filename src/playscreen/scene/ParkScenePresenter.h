#pragma once

#include "engine/scene/Object.h"
#include "park/constructions/ConstructionItemModel.h"

namespace KRGame {
class PterosaurPresenter;
struct GroundItemModel;
} // namespace KRGame

/// Builds the visible park from the saved game, and adds what opens during play.
class ParkScenePresenter : public engine::Component {
public:
    enum class GenGroundMoment { FirstInitial, LaterInitial, Gaming };

    static constexpr std::string_view SCENE = "ParkScene";
    static constexpr std::string_view CONS_LEVEL_PREFIX = "levelObj_";
    static constexpr std::string_view CONS_ABILITY_PREFIX = "abilityObj_";

    engine::Ref<engine::Object> grounds;
    /// Stands at the grid's origin.
    engine::Ref<engine::Object> originalGround;
    engine::Ref<KRGame::PterosaurPresenter> pterosaur;
    engine::Ref<engine::Object> constructions;
    engine::Ref<engine::Object> npcs;

    // These give true also for what is in the scene already.

    bool TryShowGroundItem(const KRGame::GroundItemModel* model, GenGroundMoment moment, bool animated);
    /// Places the plot's neighbour on the side of that name.
    bool ShowGroundItem(const KRGame::GroundItemModel* model, std::string_view side, GenGroundMoment moment,
                        bool animated);
    bool TryShowConstructionItem(ConstructionItemModel* model, GenGroundMoment moment, bool animated);
    bool ShowConstructionItem(ConstructionItemModel* model, GenGroundMoment moment, bool animated);
    /// Swaps in the model of a new level or, without one, of a new ability.
    void UpgradeConstruction(ConstructionItemModel& model, const ConstructionItemModel::LevelModel* level,
                             const ConstructionItemModel::AbilityModel* ability);

private:
    void OnCreate() override;
    void OnStart() override;

    void PlaceOpenGrounds();
    void PlaceOpenConstructions();
    void PlaceGround(const KRGame::GroundItemModel& model, GenGroundMoment moment, bool animated);
    void TryShowBuildingItemAsync(ConstructionItemModel& model, GenGroundMoment moment);
    void CloseGroundLoad();
    void TryNotifyStartFinished();

    // What the first load still has to place, less one.
    int initLoadGroundCount = -1;
    int initLoadConstructionCount = -1;
    bool groundLoadedFinishedNotified = false;
    bool initGroundAndConsFinishedNotified = false;
};
