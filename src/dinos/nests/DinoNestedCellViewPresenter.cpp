/*
 * Feeds the nest dialog's scrolling list. UpdateScroller fetches and sorts the dinosaurs, sizes
 * the two group backgrounds, has the dialog fit its height and reloads the rows, and the list then
 * asks for sizes and cells by index. The backgrounds and the rows are laid out separately, so
 * GetCellViewSize has to leave the same room for headers and spacing as the groups do. While the
 * list is dragged, the character's touch control is switched off.
 */
#include "dinos/nests/DinoNestedCellViewPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/merging/DinoMergeManager.h"
#include "dinos/nests/DinoInfoCellView.h"
#include "dinos/nests/DinoNestedDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "playscreen/player/CharacterManager.h"

using KRGame::Nests;

void DinoNestedCellViewPresenter::OnCreate()
{
    scroller->onDraggingChanged.Add(*this, [this](bool dragging) { SetScrolling(dragging); });
}

void DinoNestedCellViewPresenter::OnDestroy()
{
    // Closing in the middle of a drag would otherwise leave touch switched off. The game centre
    // may already be gone by then.
    if (!KRGame::GameCenter::IsNull())
        SetScrolling(false);
}

void DinoNestedCellViewPresenter::SetScrolling(bool scrolling)
{
    // Passes on changes only, so a repeated value makes no second call.
    if (std::exchange(isScrolling, scrolling) != scrolling)
        KRGame::Hub().CharacterManager().TryChangeTouchActiveStatus(!scrolling);
}

void DinoNestedCellViewPresenter::SortDinosByRarityAndLevel(KRGame::DinoList& dinos)
{
    // Highest first, with rarity before level: rarity 2 at level 1 precedes rarity 1 at level 9.
    // Equal ones keep their order.
    std::ranges::stable_sort(dinos, std::greater{},
                             [](const auto& dino) { return std::pair(dino->metadata->rarity, dino->Level); });
}

void DinoNestedCellViewPresenter::UpdateScroller()
{
    dinoModels = nestPresenter->UnNestedDinoModelsWithNestID();
    auto settled = nestPresenter->NestedDinoModelsWithNestID();
    SortDinosByRarityAndLevel(dinoModels);
    SortDinosByRarityAndLevel(settled);
    unNestedDinoModelsCount = static_cast<int>(dinoModels.size());
    // Three residents in five places give five rows, two of them free. The maximum keeps every
    // resident listed even if there are fewer places.
    nestedDinoModelsCount =
        std::max(static_cast<int>(settled.size()), Nests().DinoPlaceCurrentCount(nestPresenter->nestID));
    dinoModels.insert(dinoModels.end(), settled.begin(), settled.end());

    const auto fit = [this](engine::ui::Rect& group, int rows) {
        group.SetHeight((scroller->Spacing() + CELL_HIGHT) * static_cast<float>(rows) + HEADER_HIGHT);
        group.Self().SetActive(rows > 0);
    };
    // A group without rows is hidden, and GetHeight then leaves it out.
    fit(*bgSedentaryOrganisms, unNestedDinoModelsCount);
    fit(*bgSettledCreatures, nestedDinoModelsCount);
    // The button comes before UpdateHeight, which reads whether it is active to reserve room for
    // it.
    dialog->dinoMergeButton->Self().SetActive(OffersMerging());
    dialog->UpdateHeight();
    scroller->ReloadData();
}

bool DinoNestedCellViewPresenter::OffersMerging() const
{
    const auto& nest = nestPresenter->NestModel();
    // Duplicates are looked for among the homeless and the residents together.
    return (nest.metadataModel.dedicated || nest.CurrentStorageModel.SettledDinoType != 0) &&
           DinoMergeManager::IsDinosHaveAnyDuplicates(dinoModels);
}

float DinoNestedCellViewPresenter::GetHeight() const
{
    float height = 0;
    for (const auto& group : {bgSedentaryOrganisms, bgSettledCreatures}) {
        if (group->Self().IsActiveSelf())
            height += group->Height() + verticalLayoutGroup->Spacing();
    }
    return height;
}

float DinoNestedCellViewPresenter::GetCellViewSize(int index)
{
    if (index == 0)
        return HEADER_HIGHT + CELL_HIGHT;
    // With two homeless dinosaurs, row 2 is the first resident and makes room for the gap and the
    // second header. With none, row 0 has been handled above and needs no gap.
    return index == unNestedDinoModelsCount ? verticalLayoutGroup->Spacing() + HEADER_HIGHT + CELL_HIGHT : CELL_HIGHT;
}

engine::Component& DinoNestedCellViewPresenter::GetCellView(engine::ui::RecyclingList& list, int index)
{
    if (index >= std::ssize(dinoModels))
        return list.GetCellView<EmptyDinoCellView>(EmptyDinoCellView::ADDRESS).SetUnlockState(true);

    // The listeners keep their own copy of this pointer, because UpdateScroller replaces the
    // contents of dinoModels.
    const KRGame::DinoPtr dino = dinoModels[index];
    auto& cell = list.GetCellView<DinoInfoCellView>(DinoInfoCellView::ADDRESS).SetModel(*dino);
    if (!dino->HaveNest())
        return cell.SetSettleButtonListener([this, dino] { OnSettleButtonClicked(dino, nestPresenter->nestID); });
    cell.SetTakeOutButtonListener([this, dino] {
        Nests().TakeOutDinoFromNest(dino);
        // The figures in the head depend on the residents, so they are refreshed along with the
        // rows.
        dialog->Initialize(*nestPresenter);
        UpdateScroller();
    });
    if (!DinoMergeManager::IsDinoUpgradeable(*dino, dinoModels))
        return cell.SetUpgradeable(false);
    return cell.SetUpgradeable(true).SetUpgradeButtonListener(
        [this, dino] { dialog->StartMerging("click_merge_entrance2", dino); });
}

void DinoNestedCellViewPresenter::OnSettleButtonClicked(const KRGame::DinoPtr& dino, const std::string& nestID)
{
    if (std::ssize(Nests().NestedDinoModelsWithNestID(nestID)) < Nests().DinoPlaceCurrentCount(nestID)) {
        dialog->DismissImmediately();
        Nests().SettleDinoToNest(dino, nestID);
        return;
    }
    ShowToast("error_dino_space_not_enough");
    // A full nest has no free rows, so this scrolls to the last resident.
    scroller->JumpToDataIndex(GetNumberOfCells() - 1);
}
