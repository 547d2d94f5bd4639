#pragma once

#include "economy/pickups/PropModel.h"
#include "playscreen/camera/CloseUpDialog.h"

/// Asks whether to keep a lost item or to give it back. Either way it leaves the park.
class EventItemDialog : public CloseUpDialog {
public:
    using PropModel = ZOKM::KRGame::Model::PropModel;

    /// Keeps the item, or rents the vehicle. The close button gives it back, or declines.
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Text> adButtonText;
    engine::Ref<engine::ui::Text> closeButtonText;
    engine::Ref<engine::Object> lostPropertyGroup;
    engine::Ref<engine::Object> vehicleGroup;
    engine::Ref<engine::ui::Text> lostText;
    engine::Ref<engine::ui::Text> coinText;

    EventItemDialog& Initialize(const PropModel& found);
    using CloseUpDialog::Show;
    void Show(const PropModel& found);
    /// What it asks about, or asked about last.
    const PropModel& Found() const { return prop; }

private:
    void OnCreate() override;
    void Answer(bool claim);
    bool IsVehicle() const;
    /// The analytics event of the kind; empty for a kind that is neither.
    const char* EventName() const;

    PropModel prop;
};
