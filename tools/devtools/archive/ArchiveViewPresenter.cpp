/*
 * Loads the archive table, shows its newest entries in the rows and writes it back after a rename.
 * A row's request to replace or delete passes through Ask, which remembers the model and shows the
 * alert; either alert button forgets the question and hides it, leaving the table as it was.
 */
#include "devtools/archive/ArchiveViewPresenter.h"

#include "core/storage/SavedState.h"

void ArchiveViewPresenter::LoadData()
{
    if (auto stored = SavedState::Load<decltype(singleArchiveModels)>(Keys::ARCHIVE_MODELS, SavedState::Plain))
        singleArchiveModels = std::move(*stored);
}

void ArchiveViewPresenter::Save() const
{
    SavedState::Save(Keys::ARCHIVE_MODELS, singleArchiveModels, SavedState::Plain);
}

void ArchiveViewPresenter::OnStart()
{
    closeButton->onClick.Add(*this, [this] { Self().SetActive(false); });
    for (engine::ui::Button* button : {alertConfirmButton, alertCancelButton}) {
        button->onClick.Add(*this, [this] {
            ForgetQuestion();
            alertView->SetActive(false);
        });
    }
}

void ArchiveViewPresenter::OnEnable()
{
    ForgetQuestion();
    RefreshUI();
}

void ArchiveViewPresenter::RefreshUI()
{
    std::vector<ModelPtr> newestFirst;
    for (const auto& [name, model] : singleArchiveModels) {
        // The sort below reads `ts` through each pointer, so a null entry must not get in.
        if (model)
            newestFirst.push_back(model);
    }
    std::ranges::stable_sort(newestFirst, std::greater{}, &SingleArchiveCell::SingleArchiveModel::ts);
    // One entry for each row: 3 models and 20 rows leave 17 null entries, whose rows hide
    // themselves, while of 25 models the 5 oldest are cut.
    newestFirst.resize(singleArchiveCells.size());
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        singleArchiveCells[i]->archiveModel = newestFirst[i];
        singleArchiveCells[i]->Refresh();
    }
}

void ArchiveViewPresenter::NameChangedAndSave()
{
    Save();
    RefreshUI();
}

void ArchiveViewPresenter::Ask(AlertPurpose purpose, ModelPtr model, std::string_view title, std::string_view question)
{
    currentAlertPurpose = purpose;
    chosenArchiveModel = std::move(model);
    alertTitleText->SetText(title);
    // `model` has been moved from by now, so the time is read through the member, which must not
    // be null.
    alertContentText->SetText(fmt::format("{}{}的存档?", question, chosenArchiveModel->TimeText()));
    alertView->SetActive(true);
}

void ArchiveViewPresenter::ForgetQuestion()
{
    currentAlertPurpose = AlertPurpose::None;
    chosenArchiveModel = nullptr;
}
