/*
 * Shows the work benches and a scrolling grid of fossils not yet researched. Tapping a fossil
 * opens FossilDialog, which asks Research() to put it on a bench and then has ResearchCenterDialog
 * refresh both parts. The grid draws from data, a list fetched again on each refresh.
 */
#include "dinos/research/ResearchCenterDialog.h"

#include "core/helpers/GameHelper.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "dinos/research/WorkBenchPresenter.h"

using namespace KRGame;

void FossilDialog::OnCreate()
{
    BaseDialog::OnCreate();
    // Drops any handler already on the button, so that a tap runs only the one added next.
    closeButton->onClick.Clear();
    closeButton->onClick.Add(*this, [this] { DismissWithScale(); });
    button->onClick.Add(*this, [this] { PutOnBench(); });
}

FossilDialog& FossilDialog::SetModel(const FossilModel& fossil)
{
    fossilModel = fossil;
    if (const FossilMetaModel* kind = Research().KindOf(fossil)) {
        countdownText->SetText(engine::ClockText(std::chrono::seconds(kind->Duration)));
        fossilIcon->SetSprite(kind->IconSprite());
    }
    return *this;
}

void FossilDialog::PutOnBench()
{
    // When the bench refuses the fossil, the dialog stays open and nothing is refreshed.
    if (!Research().PutFossilIntoWorkbench(fossilModel)) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    DismissWithScale();
    researchCenterDialog->RefreshInfo();
}

void FossilRowCellView::SetData(const FossilModel& fossil, FossilDialog& fossilDialog)
{
    const FossilMetaModel* kind = Research().KindOf(fossil);
    fossilIcon->SetSprite(kind ? kind->IconSprite() : nullptr);
    // Rows are reused while scrolling; without this a tap would also open the fossils shown here
    // earlier.
    button->onClick.Clear();
    // The fossil is captured by value, because the list it came from is replaced on the next
    // refresh.
    button->onClick.Add(fossilDialog, [fossil, &fossilDialog] {
        GameHelper::PlayClickSoundAndVibration();
        fossilDialog.SetModel(fossil).Show();
    });
}

void FossilCellView::SetData(const FossilList& fossils, std::size_t first, FossilDialog& fossilDialog)
{
    for (std::size_t index = first; const auto& cell : fossiRowCellViews) {
        // The last row may be only partly filled, so cells past the end are hidden.
        cell->Self().SetActive(index < fossils.size());
        if (index < fossils.size())
            cell->SetData(fossils[index], fossilDialog);
        ++index;
    }
}

void ResearchCenterDialog::OnCreate()
{
    BaseDialog::OnCreate();
    closeButton->onClick.Clear();
    OnTap(*closeButton, [this] { DismissWithDestroy(); });
    HoldTouchGateWhileDragged(*scroller);
}

void ResearchCenterDialog::Show()
{
    if (isShowing)
        return;
    fossilDialog->Dismiss();
    ShowWithScale();
    // Has to follow ShowWithScale, since RefreshInfo does nothing while isShowing is false.
    RefreshInfo();
}

void ResearchCenterDialog::Dismiss()
{
    DismissAfterLingering([this] { Release(); });
}

void ResearchCenterDialog::RefreshInfo()
{
    if (!isShowing)
        return;
    for (std::size_t index = 0; index < workBenches.size(); ++index)
        workBenches[index]->SetModel(Research().CurrentWorkbenchModels().at(index));
    UpdateScroller();
}

void ResearchCenterDialog::UpdateScroller()
{
    // Fetched before ReloadData, as the list's callbacks below count and fill rows from it.
    data = Research().CurrentNotClonedFossilModels();
    emptyHint->SetActive(data.empty());
    scroller->ReloadData();
}

int ResearchCenterDialog::GetNumberOfCells()
{
    // Rounds up: with 3 columns, 7 fossils would need (7 + 2) / 3 = 3 rows, the third starting at
    // index 6.
    return (static_cast<int>(data.size()) + FossilCellView::COLUMNS - 1) / FossilCellView::COLUMNS;
}

engine::Component& ResearchCenterDialog::GetCellView(engine::ui::RecyclingList& list, int index)
{
    auto& row = list.GetCellView<FossilCellView>(FossilCellView::ADDRESS);
    row.SetData(data, static_cast<std::size_t>(index) * FossilCellView::COLUMNS, *fossilDialog);
    return row;
}
