/*
 * Declares the component that owns the archive table and the one alert shared by its rows. The
 * scene builder must set the public references before OnStart, which uses the buttons unchecked.
 * Rows call back through NameChangedAndSave and the two Try methods, and both of those end in Ask.
 */
#pragma once

#include "devtools/archive/SingleArchiveCell.h"

/// Lists and renames the archives of saved games. It asks before replacing or deleting one, but never does either.
class ArchiveViewPresenter : public engine::Component {
public:
    using ModelPtr = SingleArchiveCell::ModelPtr;

    struct Keys {
        static constexpr auto ARCHIVE_MODELS = "KR.StorageKeys.ArchiveViewPresenter.ARCHIVE_MODELS";
    };

    enum class AlertPurpose { Delete, Replace, None };

    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::Object> alertView;
    engine::Ref<engine::ui::Button> alertConfirmButton;
    engine::Ref<engine::ui::Button> alertCancelButton;
    engine::Ref<engine::ui::Text> alertTitleText;
    engine::Ref<engine::ui::Text> alertContentText;
    // Filled from the top with the newest archives; their number limits how many are shown.
    std::vector<engine::Ref<SingleArchiveCell>> singleArchiveCells;

    AlertPurpose CurrentAlertPurpose() const { return currentAlertPurpose; }
    void RefreshUI();
    // The row has already changed the shared model when it calls this, so saving the table is
    // enough to keep the new name.
    void NameChangedAndSave();
    void TryReplaceSingleArchive(ModelPtr model)
    {
        Ask(AlertPurpose::Replace, std::move(model), "确认要替换存档?", "确认要替换掉");
    }
    void TryDeleteArchive(ModelPtr model)
    {
        Ask(AlertPurpose::Delete, std::move(model), "确认要删除存档?", "确认要删除掉");
    }
    void AddArchive() {}
    void DeleteArchive() {}
    void ReplaceSingleArchive() {}

private:
    void OnCreate() override { LoadData(); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { ForgetQuestion(); }

    void LoadData();
    void Save() const;
    /// The content is `question`, the archive's time and "的存档?".
    void Ask(AlertPurpose purpose, ModelPtr model, std::string_view title, std::string_view question);
    void ForgetQuestion();

    engine::OrderedMap<std::string, ModelPtr> singleArchiveModels;
    // Set only while a question is open, together with the purpose; ForgetQuestion clears both,
    // also when the viewer is disabled.
    ModelPtr chosenArchiveModel;
    AlertPurpose currentAlertPurpose = AlertPurpose::None;
};
