/*
 * Declares the pieces the collection's list is built from: section headings, and rows of a fixed
 * number of tiles. DinoMapDialog fills them through SetData as the list asks for cells, and takes
 * the returned reference as the cell to show.
 */
#pragma once

#include "dinos/roster/DinoModel.h"
#include "engine/ui/Ui.h"

class DinoLevelIconPresenter;
namespace KRGame {
struct FossilMetaModel;
}

/// What a tile of the collection shows: some dinosaurs alike, or some fossils alike.
struct DinoMapEntry {
    int count = 0;
    // Null in an entry for fossils, as fossilModel is null in one for dinosaurs. With both null,
    // the entry is a gap after the last tile of a section.
    KRGame::DinoPtr dinoModel;
    const KRGame::FossilMetaModel* fossilModel = nullptr;
};

/// One tile.
class DinoMapRowCellView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ui::Button> cellButton;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<DinoLevelIconPresenter> levelIcon;

    /// An entry of none hides it.
    void SetData(const DinoMapEntry& shown);

private:
    void OnCreate() override;

    void ShowDino();
    void ShowFossil();
    void OpenDino();
    void OpenFossil();

    DinoMapEntry entry;
};

/// A row of tiles.
class DinoMapCellView : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/DinoMap/Row";
    static constexpr std::size_t numberOfCellsPerRow = 3;
    using Entries = std::array<DinoMapEntry, numberOfCellsPerRow>;

    std::array<engine::Ref<DinoMapRowCellView>, numberOfCellsPerRow> dinoMapRowCellViews;

    DinoMapCellView& SetData(const Entries& entries);
};

/// A section's heading.
class DinoMapHeadCellView : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/DinoMap/Head";
    enum class Type { HomelessDinos, NestedDions, LockedDinos, Fossils };

    engine::Ref<engine::ui::Text> title;

    // The count is of single dinosaurs, not of tiles, and comes with every type of heading.
    DinoMapHeadCellView& SetData(Type type, int homelessCount);
};
