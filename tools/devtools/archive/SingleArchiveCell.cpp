/*
 * Shows one archive in a row and turns the row's input into calls on the viewer above it. A rename
 * is written straight into the shared model before the viewer saves; replace and delete only pass
 * the model on. Each handler ignores a row that has no model.
 */
#include "devtools/archive/SingleArchiveCell.h"

#include "devtools/archive/ArchiveViewPresenter.h"

std::string SingleArchiveCell::SingleArchiveModel::DateTimeText() const
{
    const engine::DateTime time = engine::LocalTime(ts);
    return fmt::format("{:02}/{:02}/{} {}", time.month, time.day, time.year, TimeText());
}

std::string SingleArchiveCell::SingleArchiveModel::TimeText() const
{
    const engine::DateTime time = engine::LocalTime(ts);
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

void SingleArchiveCell::SingleArchiveModel::Describe(engine::Record& record)
{
    // These strings are the stored names, such as "time" for `ts`; changing one would cut off the
    // value in archives already saved.
    record("level", Level)("cons_count", ConsCount)("name", Name)("time", ts)("storage_key", StorageKey);
}

ArchiveViewPresenter& SingleArchiveCell::Viewer() const
{
    // Searches up through the parents and dereferences the result unchecked, so a row must stand
    // below a viewer.
    return *Self().GetInParent<ArchiveViewPresenter>();
}

void SingleArchiveCell::OnStart()
{
    nameField->onEndEdit.Add(*this, [this](const std::string& name) {
        if (!archiveModel)
            return;
        archiveModel->Name = name;
        Viewer().NameChangedAndSave();
    });
    replaceButton->onClick.Add(*this, [this] {
        if (archiveModel)
            Viewer().TryReplaceSingleArchive(archiveModel);
    });
    deleteButton->onClick.Add(*this, [this] {
        if (archiveModel)
            Viewer().TryDeleteArchive(archiveModel);
    });
    // The viewer may have assigned a model before this ran.
    if (archiveModel)
        Refresh();
}

void SingleArchiveCell::Refresh()
{
    Self().SetActive(archiveModel != nullptr);
    if (!archiveModel)
        return;
    levelText->SetText(std::to_string(archiveModel->Level));
    nameField->SetText(archiveModel->Name.value_or("未命名"));
    timeText->SetText(archiveModel->DateTimeText());
}
