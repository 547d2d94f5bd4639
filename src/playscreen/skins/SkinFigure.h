#pragma once

#include "playscreen/player/CharacterManager.h"

/// Makes a figure of the avatar in that skin, for the interface. It walks while its animator's "Forward" is 1.
engine::Object& InstantiateSkinFigure(engine::Object& parent, KRGame::CharacterManager::SkinType skin, bool withSound);
