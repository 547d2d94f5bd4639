#pragma once

#include "economy/pickups/PropModel.h"
#include "playscreen/camera/CloseUpDialog.h"

/// Asks whether to keep a lost item or to give it back. Either way it leaves the park.
class EventItemDialog : public CloseUpDialog {
public:
    using PropModel = ZOKM::KRGame::Model::PropModel;

    /// Keeps the item. The close button gives it back.
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Text> lostText;
    engine::Ref<engine::ui::Text> coinText;

    EventItemDialog& Initialize(const PropModel& found);
    using CloseUpDialog::Show;
    void Show(const PropModel& found);

private:
    void OnCreate() override;
    void Answer(bool keep);

    PropModel prop;
};
