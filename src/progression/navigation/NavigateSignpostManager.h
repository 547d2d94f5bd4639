#pragma once

#include "core/base/SingletonMono.h"
#include "progression/navigation/Signpost.h"

namespace KRGame {
struct DinoModel;
struct TaskModel;
} // namespace KRGame

/// Points the player to what is worth walking to, once the beginner phase is over.
class NavigateSignpostManager : public ZOKA::Utility::SingletonMono<NavigateSignpostManager> {
public:
    /// The template, which goes on the HUD's canvas.
    static constexpr std::string_view ADDRESS = "Prefabs/Guider/Signposts";

    /// Where the signpost of what to buy next points, from the beginner level on.
    const std::optional<engine::Vec3>& CheapestTarget() const { return cheapestTriggerSignpostInfo.Position; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// Late, so that the camera has moved.
    void OnLateUpdate() override;

    void RestartCheapest();
    void RefreshCheapest();
    void PointCheapestAt(const std::optional<engine::Vec3>& target, bool isGround, bool isMissionPlace);
    /// Turns the signpost of what to buy next to the way to what the current mission asks for, once that is open.
    void LeadToMissionPlace();
    void CheckResearchCenter();
    void ShowFossil(const std::string& fossilMetaID);
    /// False when it has a nest, or none to go to.
    bool TryPointToNestFor(const KRGame::DinoModel& dino);
    void RescanNests();
    void SetTaskDestination(const KRGame::TaskModel& task);
    void RefreshPlotKey();
    void RebuildConstructionSignposts();
    /// What the signposts keep clear of, in the layer's units: the HUD's buttons, and what else signs leave uncovered.
    std::vector<engine::ui::Box> HudButtons() const;

    static constexpr int maxSignpostCount = 4;

    Signpost cheapestTriggerSignpostInfo;
    /// It leads to what the current mission asks for, and so stays in sight over its target too.
    bool leadsToMissionPlace = false;
    engine::Timer timer;
    Signpost researchCenterSignpostInfo;
    bool isResearchCenterUnlocked = false;
    bool needNavigateToResearchCenter = false;
    Signpost nestSignpostInfo;
    Signpost taskDestinationSignpostInfo;
    /// How many of those four had a target in the last frame.
    int signpostCount = 0;

    /// Made as they are needed, and used again.
    std::vector<Signpost> fConstructionSignposts;
    /// Construction ids by "<row>_<column>".
    engine::OrderedMap<std::string, std::vector<std::string>> positionToConsDict;
    std::string currentGroundKey;
};
