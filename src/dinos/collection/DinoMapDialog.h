/*
 * Declares the collection's dialog, which is also the delegate of its own list and answers from
 * the flat `data`.
 */
#pragma once

#include "core/dialogs/BaseDialog.h"
#include "dinos/collection/DinoMapCellView.h"

/// The collection: fossils, the homeless, the settled, and the species yet to be found.
class DinoMapDialog : public BaseDialog, public engine::ui::RecyclingList::Delegate {
public:
    engine::Ref<engine::ui::RecyclingList> scroller;

    void Show() override;
    void Dismiss() override;

    int GetNumberOfCells() override { return static_cast<int>(data.size()); }
    float GetCellViewSize(int index) override;
    engine::Component& GetCellView(engine::ui::RecyclingList& list, int index) override;

private:
    using Head = DinoMapHeadCellView::Type;

    void LoadData();
    void AddSection(Head head, const std::vector<DinoMapEntry>& entries);

    // One element for each cell of the list, from top to bottom: a heading's type, or a full row
    // of entries. An element's position is the index the list asks for.
    std::vector<std::variant<Head, DinoMapCellView::Entries>> data;
    int unlockedUnsettledDinosCount = 0;
};
