#pragma once

#include "engine/scene/Component.h"

/// The avatar's effects.
class PlayerPresenter : public engine::Component {};
