/*
 * Declares a row of the archive list and the model it shows.
 */
#pragma once

#include "engine/data/Record.h"
#include "engine/ui/Ui.h"

// Declared only, since the viewer's header includes this one.
class ArchiveViewPresenter;

/// One row of the archive viewer.
class SingleArchiveCell : public engine::Component {
public:
    struct SingleArchiveModel {
        int Level = 0;
        int ConsCount = 0;
        // Empty until the archive is named; the row then shows a placeholder in its place.
        std::optional<std::string> Name;
        /// Unix milliseconds.
        std::int64_t ts = 0;
        std::string StorageKey;

        /// Local, as "12/31/2030 23:59:00" and "23:59:00".
        std::string DateTimeText() const;
        std::string TimeText() const;
        void Describe(engine::Record& record);
    };
    using ModelPtr = std::shared_ptr<SingleArchiveModel>;

    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::TextInput> nameField;
    engine::Ref<engine::ui::Button> replaceButton;
    engine::Ref<engine::ui::Button> deleteButton;
    // The same object as in the viewer's table, not a copy, so an edit here is what the viewer
    // saves. Null for a spare row.
    ModelPtr archiveModel;

    /// Without a model it hides.
    void Refresh();

private:
    void OnStart() override;
    ArchiveViewPresenter& Viewer() const;
};
