/*
 * Holds the costume dialog's widgets and state, and the calls that drive it. The area is set
 * first, then Show fills in the offers and starts the timer, and Dismiss stops the timer and
 * clears the area.
 */
#pragma once

#include "core/GroundPartType.h"
#include "core/dialogs/BaseDialog.h"
#include "engine/time/Timer.h"
#include "engine/ui/Image.h"

/// Offers an area's two costumes, and counts down the one that is worn.
class CosplayDialog : public BaseDialog {
public:
    // These are names in storage: if one is changed, its count starts again from nothing.
    struct Keys {
        // Daily counters of the first free senior costume: areas 1, 2 and 3.
        static constexpr auto TODAY_COSPLAY_COUNT_KEY = "KR.StorageKeys.CosplayDialog.TODAY_COSPLAY_COUNT_KEY";
        static constexpr auto TODAY_COSPLAY_COUNT_KEY_2 = "KR.StorageKeys.CosplayDialog.TODAY_COSPLAY_COUNT_KEY_2";
        static constexpr auto TODAY_COSPLAY_COUNT_KEY_3 = "KR.StorageKeys.CosplayDialog.TODAY_COSPLAY_COUNT_KEY_3";
    };

    engine::Ref<engine::Object> seniorGroup;
    engine::Ref<engine::ui::Button> SeniorButton;
    engine::Ref<engine::ui::Image> seniorButtonImage;
    engine::Ref<engine::ui::Image> seniorProgressBar;
    // ShowOffers shows at most one of this and freeCountText.
    engine::Ref<engine::Object> adIcon;
    /// For the day's second free senior costume.
    engine::Ref<engine::ui::Text> freeCountText;

    engine::Ref<engine::Object> normalGroup;
    engine::Ref<engine::ui::Button> normalButton;
    engine::Ref<engine::ui::Image> normalButtonImage;
    engine::Ref<engine::ui::Image> normalProgressBar;
    // Marks the normal button once the area's daily limit is reached.
    engine::Ref<engine::ui::Image> disableImage;
    engine::Ref<engine::ui::Text> timeLimitText;
    engine::Ref<engine::ui::Text> coolDownText;

    // Active while a costume runs, which UpdateCoolDown takes as its cue to do nothing.
    engine::Ref<engine::ui::Button> finishButton;

    void Show() override;
    void Dismiss() override;
    // Call it before Show; it does not redraw a dialog that is already open.
    void SetGroundPartType(KRGame::GroundPartType area) { currentGroundPartType = area; }
    /// Shows that area's costumes.
    void ChangePart(KRGame::GroundPartType area);
    void UpdateProgressBar();
    void UpdateCoolDown();
    static void SetProgressBar(engine::ui::Image& bar, float cur, float max);
    /// Whether a costume has time left.
    static bool IsCosplay();

private:
    void OnCreate() override;

    std::string DayKey() const;
    bool IsFirstSeniorFree() const;
    bool IsSecondSeniorFree() const;
    void ShowOffers();
    void OnSeniorTapped();
    void OnNormalTapped();
    void OnFinishTapped();
    void StartFreeSenior();
    void Start(KRGame::GroundPartType area, bool isSenior);

    KRGame::GroundPartType currentGroundPartType = KRGame::GroundPartType::Unknown;
    // ChangePart loads this and coolDownSprite, and UpdateCoolDown swaps the normal button between
    // them.
    engine::SpritePtr normalSprite;
    engine::SpritePtr coolDownSprite;
    // Ticks once a second between Show and Dismiss.
    engine::Timer timer;
};
