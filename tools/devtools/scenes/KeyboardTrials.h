#pragma once

#include "engine/scene/Object.h"

#include <array>

/// W, S, A and D move it, at one unit a second.
class TarnTest : public engine::Component {
    void OnUpdate() override;
};

/// Each press of A points the guide arrow at the next target.
class TarnTest2 : public engine::Component {
public:
    std::array<engine::Ref<engine::Object>, 4> targets;

private:
    void OnUpdate() override;

    std::size_t counter = 0;
};
