/*
 * Draws a skin by weight, where unlocked skins and negative rates count as 0.
 */
#include "playscreen/skins/BlindBox.h"

using KRGame::CharacterManager;

namespace {

int WeightOf(const SkinModel& skin)
{
    return skin.IsUnlocked ? 0 : std::max(skin.Rate, 0);
}

} // namespace

int BlindBox::TotalWeight(const CharacterManager::SkinModelMap& skins)
{
    int total = 0;
    for (const auto& [type, skin] : skins)
        total += WeightOf(skin);
    return total;
}

CharacterManager::SkinType BlindBox::PrizeAt(const CharacterManager::SkinModelMap& skins, int place)
{
    // With weights 3, 0 and 2, place 3 drops to 0, stays at 0, then falls to -2, so the third skin
    // wins.
    for (const auto& [type, skin] : skins) {
        place -= WeightOf(skin);
        if (place < 0)
            return type;
    }
    throw std::out_of_range("the blind box has no such place");
}
