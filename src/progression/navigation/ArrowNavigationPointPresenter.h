#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Timer.h"

class ArrowGuiderPresenter;

/// A nest or the research centre, as a place that the arrow can lead to until the avatar gets there.
class ArrowNavigationPointPresenter : public engine::Component {
public:
    static constexpr std::string_view RESEARCH_CENTER_POINT_ID = "anp_research_center";
    /// The template of all the park's points, which goes at the world's origin.
    static constexpr std::string_view ALL_ADDRESS = "Prefabs/Guider/NavigationPoints";

    std::string navigationPointID;

    /// Takes the arrow after a moment.
    void NavToThisPoint();
    void TryDismissArrow();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    const engine::Object* Target() const;
    /// The nest or the research centre does what stepping onto its ring does.
    void ActWhereHeStands() const;

    engine::Ref<ArrowGuiderPresenter> arrowGuider;
    bool isGuiding = false;
    engine::Vec3 navPosition = engine::ZERO;
    engine::Timer timer;
};
