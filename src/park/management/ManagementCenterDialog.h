#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/RecyclingList.h"

/// Lists the park-wide bonuses, three to a cell. The avatar can walk on while it is open.
class ManagementCenterDialog : public BaseDialog, private engine::ui::RecyclingList::Delegate {
public:
    static constexpr float CELL_HEIGHT = 346.3f;
    static constexpr std::string_view CELL_TEMPLATE = "Prefabs/AbilityCellView";

    engine::Ref<engine::ui::RecyclingList> scroller;

    engine::ui::RecyclingList::Delegate& DataSource() { return *this; }
    void Refresh() override;
    void Show() override;
    /// Lingers for a moment, and is then released.
    void Dismiss() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    int GetNumberOfCells() override;
    float GetCellViewSize(int /*index*/) override { return CELL_HEIGHT; }
    Component& GetCellView(engine::ui::RecyclingList& list, int index) override;
    void SetDragging(bool value);

    bool isDragging = false;
};
