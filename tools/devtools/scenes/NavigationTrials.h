#pragma once

#include "engine/navigation/NavAgent.h"

/// The agent of that object, which is given one for the visitors' paths if it has none.
engine::NavAgent& AgentOf(engine::Object& object);

/// Walks to a fixed point.
class QJTest1Presenter : public engine::Component {
public:
    engine::Vec3 destination{-23, 0.5f, 30};

    /// Squared, as of the last half second.
    float RemainingDistance() const { return remainingDistance; }

private:
    void OnStart() override;

    float remainingDistance = 0;
};

/// Walks to the point under the pointer while that is held.
class TarnPlayer : public engine::Component {
    void OnUpdate() override;
};

/// Follows its target.
class TestAI : public engine::Component {
public:
    engine::Ref<engine::Object> target;

private:
    void OnStart() override { AgentOf(Self()); }
    void OnUpdate() override { AgentOf(Self()).SetDestination(target->Position()); }
};
