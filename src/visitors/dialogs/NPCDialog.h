#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/RecyclingList.h"

namespace KRGame {
struct NPCMetaData;
}

/// The catalogue of visitors: those who come, those who can be won, and those still out of reach.
class NPCDialog : public BaseDialog, public engine::ui::RecyclingList::Delegate {
public:
    engine::Ref<engine::ui::RecyclingList> scroller;

    void Show() override;
    void Refresh() override;
    void Dismiss() override;
    void DismissImmediately() { DismissWithDestroy(); }

    int GetNumberOfCells() override { return static_cast<int>(npcMetaDatas.size()); }
    float GetCellViewSize(int index) override;
    engine::Component& GetCellView(engine::ui::RecyclingList& list, int index) override;

private:
    void OnCreate() override;
    void Initialize();

    std::vector<const KRGame::NPCMetaData*> npcMetaDatas;
    /// Of every row.
    float cellViewHeight = 140;
    int unlockedNPCCount = 0;
    int unlockEnableNPCCount = 0;
    int unlockDisableNPCCount = 0;
};
