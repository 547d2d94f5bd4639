#pragma once

#include "engine/math/Math.h"
#include "engine/time/Timer.h"

#include <optional>

namespace KRGame {
struct DinoModel;
}

/// Shares out the one guide arrow. A lesson forces it; the player asks for it from a dialog; hints take it only while
/// it is free.
class ArrowNavigationHelper {
public:
    /// Whoever holds it.
    static void GuideToPosition(engine::Vec3 navPosition);
    static void TryPassiveGuideToPosition(engine::Vec3 navPosition);
    /// A hint that may come wherever the keeper stands: it leads along his way to the place (`KRGame::WayAhead`). A way
    /// that takes longer than a frame to work out is worked on in the frames after, and then shown; asked for again
    /// meanwhile, it goes on rather than starting again.
    static void TryPassiveGuideOnTheWayTo(engine::Vec3 place);
    /// An arrow that is forced already keeps its point.
    static void TryForceGuideToPosition(engine::Vec3 navPosition);
    /// Refused with a toast during a lesson.
    static void TryGuideToMainTaskPosition(engine::Vec3 navPosition);

    // Each does nothing before the arrow has been aimed for a frame, other than to drop a hint's way that is still
    // being worked out.
    static void TryDismissGuideToPosition();
    static void TryDismissPassiveGuide();
    static void TryDismissForceGuide();
    static void TryDismissGuideToMainTask();

    // Navigation points lead until the avatar reaches them, and only once the beginner steps are over.
    static bool IsBeginningEnable();
    static void GuideToID(std::string_view pointID);
    static void GuideToNest(const std::string& nestID);
    static void GuideToResearchCenter();
    /// The id of its nest, or of one that it could move into; empty when there is none.
    static std::string NestFor(const KRGame::DinoModel& dino);
    static void NavDino(const KRGame::DinoModel& dinoModel);
    /// A point that has found its target leads from now on.
    static void PointStarted();
    static void PointReached();

    /// Where the cheapest next thing is paid for. For a new plot that is its middle, and `isGround` is set.
    static std::optional<engine::Vec3> JudgeLeastCostObjPosition(bool& isGround);

private:
    struct Requests : engine::Owner {
        bool isForceGuiding = false;
        bool isManualGuiding = false;
        bool isGuidingToPosition = false;
        bool isGuidingToMainTask = false;
        engine::Timer guideToPosition;
        /// A hint's way that is being worked out, and the place that it leads to.
        engine::Timer findingWay;
        engine::Vec3 wayTo = engine::ZERO;
    };

    static Requests& State();
    static bool IsFree() { return !State().isForceGuiding && !State().isManualGuiding; }
};
