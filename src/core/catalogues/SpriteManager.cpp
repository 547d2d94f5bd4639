/*
 * Loads sprite sheets by address and serves their sprites by name. Each sheet getter goes through
 * `Loaded`, which fills the sheet if it is empty; `PreLoadAll` fills them all ahead of use. The
 * two ad icons are loaded singly and kept in their own fields.
 */
#include "core/catalogues/SpriteManager.h"

#include "engine/assets/Assets.h"

std::string_view DescriptionOf(SpriteManager::IconType iconType)
{
    // In the order of `IconType`, whose value is the index: `NPCIcon` is 4 and gives
    // "Icons/NPC/npc".
    constexpr std::array ADDRESSES{
        "Icons/Dino/Icon/dinos_all",
        "Icons/Dino/WholeBody/dino_whole_body_area_1",
        "Icons/Dino/WholeBody/dino_whole_body_area_2_3",
        "Icons/Management/management",
        "Icons/NPC/npc",
        "Icons/Construction/Construction",
        "Icons/orangeAdIcon",
        "Icons/whiteAdIcon",
    };
    return ADDRESSES.at(static_cast<std::size_t>(iconType));
}

engine::SpritePtr SpriteManager::GetConstructionIcon(const std::string& iconPath)
{
    return ConstructionIcons().ValueOr(iconPath);
}

engine::SpritePtr SpriteManager::GetDinoHoleBodyIcon(const std::string& path)
{
    const auto icon = DinoHoleBodyIconsArea1().ValueOr(path);
    return icon ? icon : DinoHoleBodyIconsArea2And3().ValueOr(path);
}

engine::SpritePtr SpriteManager::OrangeAdIcon() const
{
    if (!orangeAdIcon)
        orangeAdIcon = engine::LoadSprite(DescriptionOf(IconType::OrangeAdIcon));
    return orangeAdIcon;
}

engine::SpritePtr SpriteManager::WhiteAdIcon() const
{
    if (!whiteAdIcon)
        whiteAdIcon = engine::LoadSprite(DescriptionOf(IconType::WhiteAdIcon));
    return whiteAdIcon;
}

void SpriteManager::LoadSpriteSheet(IconType iconType)
{
    const auto index = static_cast<std::size_t>(iconType);
    // An empty sheet counts as not loaded, so one that yields no sprites is tried again on each
    // use.
    if (index >= SHEET_COUNT || !sheets[index].empty())
        return;
    // Names are trimmed, and of two alike the first stays.
    for (const auto& sprite : engine::LoadAssets<engine::Sprite>(DescriptionOf(iconType)))
        sheets[index].try_emplace(std::string(engine::Trim(sprite->Name())), sprite);
}

void SpriteManager::PreLoadAll()
{
    for (std::size_t index = 0; index < SHEET_COUNT; ++index)
        LoadSpriteSheet(static_cast<IconType>(index));
}

const SpriteManager::Sheet& SpriteManager::Loaded(IconType iconType)
{
    LoadSpriteSheet(iconType);
    return sheets.at(static_cast<std::size_t>(iconType));
}
