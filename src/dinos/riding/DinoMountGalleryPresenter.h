#pragma once

#include "playscreen/skins/CenteringGallery.h"

/// The mounts that are unlocked or whose species is owned, each in the look of the player's best dinosaur of its kind.
class DinoMountGalleryPresenter : public CenteringGallery {
public:
    /// With the mount's key.
    std::function<void(const std::string&)> onScrollToCell;

    int ListedCount() const { return static_cast<int>(listed.size()); }
    /// From 0.
    int PlaceOf(const std::string& key) const;
    void ScrollToCell(const std::string& key) { CentreCell(PlaceOf(key)); }
    void HideLockMark(const std::string& key);

private:
    struct Listing {
        std::string key;
        int level = 1;
    };

    void LoadCells() override;
    engine::Object& MakeFigure(int index, engine::Object& holder) override;
    void OnCellCentred(int index) override;

    std::vector<Listing> listed;
};
