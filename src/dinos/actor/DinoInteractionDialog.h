#pragma once

#include "core/dialogs/BaseDialog.h"

/// Offers to feed or stroke the dinosaur that the avatar faces.
class DinoInteractionDialog : public BaseDialog {
public:
    struct keys {
        static constexpr std::string_view FEED_DINO_FREE_TIMES = "DinoInteractionDialog.FEED_DINO_FREE_TIMES";
    };
    static constexpr int WATCH_AD_GET_FEED_DINO_TIMES = 5;

    engine::Ref<engine::ui::Button> feedingButton;
    /// Its parent holds nothing else.
    engine::Ref<engine::ui::Button> strokeButton;
    engine::Ref<engine::Object> adIcon;
    /// Its parent is its badge.
    engine::Ref<engine::ui::Text> countText;

    static int FeedDinoFreeTimes();
    static void SetFeedDinoFreeTimes(int count);

    DinoInteractionDialog& SetFeedingButtonListener(engine::Action action);
    DinoInteractionDialog& SetStrokeButtonListener(engine::Action action);
    void Show(int emotion);
    void Refresh() override;

private:
    /// It cannot be shown without a mood.
    void Show() override {}
    void Bind(engine::ui::Button& button, engine::Action action);
};
