#pragma once

#include "core/dialogs/BaseDialog.h"
#include "progression/missions/MainMissionsManager.h"

/// The current main mission, to claim or to be led to.
class MainTaskDialog : public BaseDialog {
public:
    using Mission = KRGame::MainMissionsManager::MainMissionSingleModel;

    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> guideButton;
    /// Each is shown and hidden with its parent.
    engine::Ref<engine::ui::Text> diamondRewardText;
    engine::Ref<engine::ui::Text> coinRewardText;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> description1;
    engine::Ref<engine::Object> hand;
    /// Where the hand points: over the claim or trace button, or over the close button for a mission that has neither.
    engine::Ref<engine::Object> buttonsHandSpot;
    engine::Ref<engine::Object> closeHandSpot;

    /// Not after the last mission.
    void Show() override;
    void Dismiss() override;
    void SetModel(Mission& mission);

private:
    void Claim(const std::string& missionID);
    void Trace(const Mission& mission);
    void PointHandAt(engine::Object& spot);

    engine::Tween handAnim;
};
