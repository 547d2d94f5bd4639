#pragma once

#include "engine/time/Timer.h"
#include "park/constructions/ConstructionItemModel.h"
#include "playscreen/camera/PositionAndRotationInfoList.h"

/// The player's shift behind a counter: visitors are served at once, and pay straight into the wallet. It ends when the
/// avatar walks away.
class ArtificialCheckinManager {
public:
    struct Keys {
        static constexpr std::string_view EVER_ARTIFICIAL_CHECK_IN_KEY =
            "KR.StorageKeys.BeginnerGuideManager.EVER_ARTIFICIAL_CHECK_IN_KEY";
    };

    /// Whether the player has ever served at the main gate.
    static bool EverArtificialCheckIn();
    static void SetEverArtificialCheckIn(bool value);
    static bool isInArtificialCheckin() { return State().isInArtificialCheckin; }

    /// The avatar stepped onto the building's check-in zone: fills the bar over him, and then starts the shift.
    static void PrepareStartArtificialCheckin(ConstructionItemModel* model);
    /// The avatar left the check-in zone.
    static void CancelPrepareState();
    static void StartArtificialCheckin(ConstructionItemModel* model);
    static void StopArtificialCheckin();

    /// Where the building's attendant waits during a shift; null when the table does not say.
    static const PositionAndRotation* StepAsidePose(const std::string& constructionId);

private:
    using Poses = std::optional<PositionAndRotationInfoList::Dict>;

    struct Shift : engine::Owner {
        Poses playerPosAndRotDict;
        Poses npcPosAndRotDict;
        std::optional<PositionAndRotation> playerOriginalLocalPositionAndRotation;
        bool isInArtificialCheckin = false;
        bool isPrepareArtificialCheckin = false;
        ConstructionItemModel* tempconsModel = nullptr;
        /// The building whose check-in zone the avatar is in.
        ConstructionItemModel* standingAt = nullptr;
        engine::Timer stopArtificialCheckinTimer;
        engine::Timer serveAgainTimer;
        /// Keeps the guide arrow with him, or out of sight, while he serves.
        engine::Timer guideArrowTimer;
        /// Where the arrow stands on his capsule when he is not behind a counter.
        std::optional<engine::Vec3> arrowLocalPosition;
    };

    static Shift& State();
    static const PositionAndRotation* StandPose(const std::string& constructionId);
    static void TakeThePost(ConstructionItemModel& model, const PositionAndRotation& pose);
    static void ServeAgainOnceStill(ConstructionItemModel& model);
};
