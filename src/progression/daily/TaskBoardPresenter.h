#pragma once

#include "engine/scene/Object.h"

/// The task board's zone, which opens the daily tasks, and the sign over the board.
class TaskBoardPresenter : public engine::Component {
public:
    /// The template, which goes in the board's model at the middle of its zone.
    static constexpr std::string_view ADDRESS = "Prefabs/Constructions/Objects/TaskBoardZone";

    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Object> tick;
    engine::Ref<engine::Object> exclamation;

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FollowTasks();
};
