#pragma once

#include "engine/Prelude.h"
#include "engine/math/Random.h"

/// Lets a flying species hover above its nest. It is on the model's first child.
class FlyingDinoPresenter : public engine::Component {
public:
    /// In a dialog it stays down.
    void SetShow(bool value)
    {
        show = value;
        if (show)
            Self().SetLocalPosition(engine::ZERO);
    }

private:
    static constexpr int LOWEST = 4;
    static constexpr int HIGHEST = 6;

    void OnCreate() override
    {
        if (!show)
            Self().SetLocalPosition(Self().LocalPosition() +
                                    engine::UP * static_cast<float>(engine::SharedRandom().Next(LOWEST, HIGHEST + 1)));
    }

    bool show = false;
};
