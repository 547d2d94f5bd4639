#pragma once

#include "core/base/Singleton.h"
#include "engine/assets/Sprite.h"
#include "engine/data/OrderedMap.h"

#include <array>

/// The icons, by name. A sheet is loaded on first use.
class SpriteManager : public ZOKA::Utility::Singleton<SpriteManager> {
public:
    enum class IconType {
        DinoIcon,
        DinoWholeBodyIconArea1,
        DinoWholeBodyIconArea2And3,
        ManagementIcon,
        NPCIcon,
        Construction,
        OrangeAdIcon,
        WhiteAdIcon,
    };

    /// `ValueOr(name)` gives the sprite, or null.
    using Sheet = engine::OrderedMap<std::string, engine::SpritePtr>;

    const Sheet& DinoIcons() { return Loaded(IconType::DinoIcon); }
    const Sheet& DinoHoleBodyIconsArea1() { return Loaded(IconType::DinoWholeBodyIconArea1); }
    const Sheet& DinoHoleBodyIconsArea2And3() { return Loaded(IconType::DinoWholeBodyIconArea2And3); }
    const Sheet& ManagementIcons() { return Loaded(IconType::ManagementIcon); }
    const Sheet& NpcIcons() { return Loaded(IconType::NPCIcon); }
    const Sheet& ConstructionIcons() { return Loaded(IconType::Construction); }

    /// Null when there is none.
    engine::SpritePtr GetConstructionIcon(const std::string& iconPath);
    /// Null when neither sheet has it.
    engine::SpritePtr GetDinoHoleBodyIcon(const std::string& path);
    /// Loaded on first use, and held.
    engine::SpritePtr OrangeAdIcon() const;
    engine::SpritePtr WhiteAdIcon() const;

    void LoadSpriteSheet(IconType iconType);
    void PreLoadAll();

private:
    /// The types after these are single sprites.
    static constexpr std::size_t SHEET_COUNT = 6;

    const Sheet& Loaded(IconType iconType);

    std::array<Sheet, SHEET_COUNT> sheets;
    mutable engine::SpritePtr orangeAdIcon;
    mutable engine::SpritePtr whiteAdIcon;
};

/// The address of the sheet or sprite.
std::string_view DescriptionOf(SpriteManager::IconType iconType);
