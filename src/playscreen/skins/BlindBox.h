#pragma once

#include "playscreen/player/CharacterManager.h"

/// The chance of the skins that are won with diamonds.
namespace BlindBox {

/// Of the skins that can still be won. With 0 the box is not on offer.
int TotalWeight(const KRGame::CharacterManager::SkinModelMap& skins);
/// The skin at that place, from 0 to below the total weight, when each that can be won takes as many as its weight.
KRGame::CharacterManager::SkinType PrizeAt(const KRGame::CharacterManager::SkinModelMap& skins, int place);

} // namespace BlindBox
