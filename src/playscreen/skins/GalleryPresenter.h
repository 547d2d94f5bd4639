#pragma once

#include "playscreen/player/CharacterManager.h"
#include "playscreen/skins/CenteringGallery.h"
#include "playscreen/skins/SkinFigure.h"

/// The skins side by side, each on a figure of its own.
class GalleryPresenter : public CenteringGallery {
public:
    using SkinType = KRGame::CharacterManager::SkinType;

    std::function<void(SkinType)> onScrollToCell;
    // Templates: a cell holds a figure, then a lock mark.
    static constexpr auto SKIN_CELL_ADDRESS = "Prefabs/Player/SkinCell";
    std::string cellPrefab = SKIN_CELL_ADDRESS;
    std::string playerPrefab = SKIN_FIGURE_ADDRESS;

    SkinType CenterSkinType() const;
    /// From 0.
    int PlaceOf(SkinType skin) const { return static_cast<int>(std::ranges::find(skins, skin) - skins.begin()); }
    void ScrollToCell(SkinType skin) { CentreCell(PlaceOf(skin)); }
    void HideLockMark(SkinType skin);

private:
    void LoadCells() override;
    engine::Object& MakeFigure(int index, engine::Object& holder) override;
    void OnCellCentred(int index) override;

    std::vector<SkinType> skins;
};
