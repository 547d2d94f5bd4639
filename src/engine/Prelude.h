#pragma once

// What nearly every file of the game needs of the engine. It is precompiled.

#include "engine/Standard.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/data/Record.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Task.h"
#include "engine/time/Timer.h"
#include "engine/tween/Tween.h"
