#pragma once

#include "core/dialogs/BaseDialog.h"
#include "engine/ui/Image.h"

/// Tells who the helicopter brings next, and offers to call it at once for a video.
class ApronDialog : public BaseDialog {
public:
    engine::Ref<engine::ui::Text> helicopterLabel;
    engine::Ref<engine::ui::Button> inviteButton;
    engine::SpritePtr normalInviteButtonBg;
    engine::SpritePtr limitedInviteButtonBg;
    engine::Ref<engine::ui::Image> touristIcon;
    engine::Ref<engine::ui::Text> touristName;
    engine::Ref<engine::ui::Text> touristRarnings;
    engine::Ref<engine::ui::Image> touristBg;
    engine::SpritePtr normalTouristBg;
    engine::SpritePtr limitedTouristBg;

    ApronDialog& Initilaze(const std::string& constructionId);
    /// Whether it is up, for the helipad `constructionId`.
    bool IsShowingFor(std::string_view constructionId) const { return IsShowing() && ApronName == constructionId; }
    void RefreshInfo();
    void RefreshTourist();

    void Refresh() override;
    /// Not without a pending tourist.
    void Show() override;
    /// Lingers for a moment.
    void Dismiss() override;

private:
    void OnCreate() override;

    std::string ApronName;
};
