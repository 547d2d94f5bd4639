#pragma once

#include "playscreen/player/CharacterManager.h"

inline constexpr auto SKIN_FIGURE_ADDRESS = "Prefabs/Player/Human_A_Casual_C 1";

/// Makes a figure of the avatar in that skin, for the interface. It walks while its animator's "Forward" is 1.
engine::Object& InstantiateSkinFigure(engine::Object& parent, KRGame::CharacterManager::SkinType skin, bool withSound,
                                      std::string_view address = SKIN_FIGURE_ADDRESS);
