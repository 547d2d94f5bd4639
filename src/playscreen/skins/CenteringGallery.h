#pragma once

#include "engine/ui/ScrollView.h"

/// A row of cells that is dragged sideways, and comes to rest with one in the middle. That one grows, and its figure
/// walks. A cell's first child holds the figure, which is made when the cell first comes into sight.
class CenteringGallery : public engine::ui::ScrollView {
public:
    CenteringGallery() : ScrollView(engine::ui::Direction::Horizontal) {}

    /// Of a figure in the very middle.
    float maxScale = 1.5f;
    /// Two frames after the first showing.
    engine::Event<> OnCellsLoaded;

    bool IsCellsLoaded() const { return isCellsLoaded; }
    void RefreshScale();
    void DestroyAllCell();

protected:
    /// Calls `AddCell` for each. Cells are then known by their places in that order.
    virtual void LoadCells() = 0;
    virtual engine::Object& MakeFigure(int index, engine::Object& holder) = 0;
    virtual void OnCellCentred(int index) = 0;

    engine::Object& AddCell(std::string_view address);
    /// Ignores an index that has no cell.
    void CentreCell(int index);
    int CentreIndex() const { return centreIndex; }

private:
    struct Cell {
        engine::Ref<engine::ui::Rect> rect;
        engine::Ref<engine::Object> figure;
    };

    void OnStart() override;
    void OnBeginDrag(engine::ui::Pointer& pointer) override;
    void OnDrag(engine::ui::Pointer& pointer) override;
    void OnEndDrag(engine::ui::Pointer& pointer) override;
    void OnWheel(float notches) override;

    int CellCount() const { return static_cast<int>(cells.size()); }
    float DistanceToCentre(const Cell& cell);
    void EnsureFigure(int index);
    /// False when that cell has no animated figure.
    bool SetWalking(int index, bool walking);
    void ClickFor(int index);

    std::vector<Cell> cells;
    int centreIndex = 0;
    std::optional<int> latestSelected;
    bool isCellsLoaded = false;
    /// Run time.
    float latestVibrationTime = -1;
};
