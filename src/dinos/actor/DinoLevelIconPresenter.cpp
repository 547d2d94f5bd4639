/*
 * Builds the level badge and swaps its picture. AddLevelIcon loads one sprite for each level in
 * ascending order, and SetLevel relies on that order to find the picture by index.
 */
#include "dinos/actor/DinoLevelIconPresenter.h"

#include "dinos/roster/DinoModel.h"

void DinoLevelIconPresenter::SetLevel(int level)
{
    // Levels count from 1 and the vector from 0, so level 3 takes index 2.
    if (level >= 1 && level <= std::ssize(levelSprites))
        icon->SetSprite(levelSprites[level - 1]);
}

DinoLevelIconPresenter& AddLevelIcon(kit::Parent parent, const kit::Place& place)
{
    auto& icon = kit::Icon(parent, "LevelIcon", place);
    auto& badge = icon.Self().Add<DinoLevelIconPresenter>();
    badge.icon = icon;
    for (int level = 1; level <= KRGame::DinoModel::MAX_LEVEL; ++level)
        badge.levelSprites.push_back(kit::IconSprite(fmt::format("Level{}", level)));
    return badge;
}
