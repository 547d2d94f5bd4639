#pragma once

#include "engine/scene/Object.h"

/// Lines up every species at every level: a row for each species.
class HXScenePresenter : public engine::Component {
    void OnStart() override;
};
