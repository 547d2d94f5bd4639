#pragma once

#include "core/dialogs/BaseDialog.h"
#include "dinos/research/FossilModel.h"
#include "engine/ui/Ui.h"

class ResearchCenterDialog;
class WorkBenchPresenter;

/// Shows one fossil of the warehouse, and puts it on a bench.
class FossilDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Image> fossilIcon;
    engine::Ref<engine::ui::Text> countdownText;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<ResearchCenterDialog> researchCenterDialog;

    FossilDialog& SetModel(const KRGame::FossilModel& fossil);
    void Show() override { ShowWithScale(); }
    void Dismiss() override { DismissWithScale(); }

private:
    void OnCreate() override;
    void PutOnBench();

    KRGame::FossilModel fossilModel;
};

/// One fossil in the warehouse's grid.
class FossilRowCellView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> fossilIcon;
    engine::Ref<engine::ui::Button> button;

    void SetData(const KRGame::FossilModel& fossil, FossilDialog& fossilDialog);
};

/// One row of the warehouse's grid.
class FossilCellView : public engine::Component {
public:
    static constexpr std::string_view ADDRESS = "Prefabs/FossilCell";
    static constexpr int COLUMNS = 4;

    std::vector<engine::Ref<FossilRowCellView>> fossiRowCellViews;

    void SetData(const KRGame::FossilList& fossils, std::size_t first, FossilDialog& fossilDialog);
};

/// The benches, over the warehouse. The avatar can walk on while it is open.
class ResearchCenterDialog : public BaseDialog, public engine::ui::RecyclingList::Delegate {
public:
    static constexpr float CELL_HIGHT = 115;

    std::vector<engine::Ref<WorkBenchPresenter>> workBenches;
    engine::Ref<FossilDialog> fossilDialog;
    engine::Ref<engine::ui::RecyclingList> scroller;
    /// Says where fossils come from, while there are none.
    engine::Ref<engine::Object> emptyHint;

    void Show() override;
    void Dismiss() override;
    void RefreshInfo();

    int GetNumberOfCells() override;
    float GetCellViewSize(int /*index*/) override { return CELL_HIGHT; }
    engine::Component& GetCellView(engine::ui::RecyclingList& list, int index) override;

private:
    void OnCreate() override;
    void UpdateScroller();

    KRGame::FossilList data;
};
