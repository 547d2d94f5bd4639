#pragma once

#include "engine/time/Timer.h"
#include "engine/ui/Ui.h"
#include "playscreen/player/CollectionInfoManager.h"

class CommercialButtonPresenter;
class HidableButtonPresenter;
class ShowFPS_OnGUI;

/// The HUD. It sits on the parent of the object tagged "MainUICanvas", and keeps no state of the game.
class UIPanelPresenter : public engine::Component {
public:
    /// The template, which goes on the interface's canvas below the dialogs.
    static constexpr std::string_view ADDRESS = "Prefabs/UIPanel";

    using Text = engine::Ref<engine::ui::Text>;
    using Button = engine::Ref<engine::ui::Button>;
    using Image = engine::Ref<engine::ui::Image>;
    using Object = engine::Ref<engine::Object>;

    // Counters.
    Text coinText;
    Text diamondText;
    Button coinPanelButton;
    Button diamondPanelButton;
    Text lvText;
    Text expText;
    engine::Ref<engine::ui::Slider> expSlider;
    Object lvIcon;
    Image lvFillShiny;
    Text touristCount;
    Text touristIncremental;
    Image touristUIShiny;

    // Buttons that open something.
    Button dinoMapButton;
    Text dinoButtonLable;
    Image dinoMapUIShiny;
    Button npcButton;
    Text npcButtonLable;
    Button settingButton;
    Button mapButton;
    Button overviewButton;
    Button iAPButton;
    Object iApRedDot;
    Button dailyTaskButton;
    Object dailyTaskTick;
    Object exclamationPoint;
    Button mainTaskButton;
    Object mainTaskTick;
    Object mainTaskBubble;
    Text mainTaskText;
    Object mainTaskHand;

    Text guiderText;
    /// The swipe hint, with the hand as its first child.
    Image guideHand;
    Button rideButton;
    Object walkPicture;
    Object ridePicture;
    /// Video vouchers are never given, so this stays hidden.
    Object adVoucherPanel;
    Text adVoucherText;
    Button adVoucherButton;
    /// For developers. They are switched off at start.
    std::vector<Object> developerElements;

    // Side buttons.
    Button gainExtraCoinButton;
    engine::Ref<CommercialButtonPresenter> gainExtraCoinCommercialButton;
    // The boosts that these offered run for good, so the buttons stay hidden.
    Button doubleCoinButton;
    engine::Ref<CommercialButtonPresenter> doubleCoinCommercialButton;
    Button doubleNPCButton;
    engine::Ref<CommercialButtonPresenter> doubleNPCCommercialButton;
    /// The avatar never drives, so nothing counts down.
    engine::Ref<HidableButtonPresenter> vehicleButtonPresenter;
    engine::Ref<HidableButtonPresenter> completeTasksImmediatelyButton;
    Object manyTouristComingTip;
    engine::Ref<ShowFPS_OnGUI> showFPS_OnGUI;

    /// Null while the park is not there.
    static UIPanelPresenter* Find();

    /// Each shows the balance but for what is still on its way to the counter.
    void UpdateCoin(double coin);
    void UpdateDiamond(double diamond);
    void UpdateLevel(int level);
    void UpdateExp(double exp, double maxExp);
    /// For experience that has just flown in.
    void IncreaseExp(double exp);
    void UpdateDinoButton(int unlockedCount, int maxCount);
    void PlayTouristIncreaseAnim(int count);
    void TouristPanelShiny();

    /// Shows that text on the guide line, or without one the tutorial's tip.
    void RefreshGuiderText(const std::optional<std::string>& text = {});
    void ShowMainTaskHand();
    void HideMainTaskHand();
    void MapButtonClicked();
    void DebugButtonClicked() {}

    /// `callback` runs after a video that was watched to its end.
    void ShowCompleteTasksImmediatelyButton(engine::Action callback);
    void HideCompleteTasksImmediatelyButton();
    void ShowManyTouristComingTip();

private:
    friend class MoneyOnTheWay;

    /// What a counter leaves out of the balance.
    struct HeldBack {
        double count = 0;
        int holds = 0;

        double Shown(double balance) const { return std::max(balance - count, 0.0); }
    };

    /// The counter of that kind leaves out `count` more (less, when negative), for `holds` more holds.
    void HoldBack(CollectionInfoManager::Type kind, double count, int holds);

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void ObserveBus();
    void ObserveManagers();
    void WireButtons();
    void HideWhatIsNotEarnedYet();
    void ShowFromLevel(int level, std::vector<Button> buttons);
    void RefreshTouristCount();
    void RefreshNpcLabel();
    void RefreshShopDot();
    void RefreshMainTask();
    void FollowDailyTasks();
    void ShowSwipeHint();
    /// Of the pointing hands, only one shows at a time, and the swipe hint none while a dialog holds the screen.
    void ShowOneHand();
    bool IsSwipeHintCovered();
    void SetGuiderText(const std::string& text);
    /// How far a new tip swells as it comes in: twice its size where the screen has room for that.
    float GuiderPopScale() const;
    void FadeOutGuiderText();
    void ShowRidePicture(bool isRiding);
    void ToggleRiding();

    void StartSideButtons();
    void RefreshExtraCoinButton();
    void OfferExtraCoins();
    bool IsLinerDue() const;
    void SampleFrameRate();

    HeldBack coinsOnTheWay;
    HeldBack diamondsOnTheWay;
    /// The swipe hint has gone for good.
    bool hasWalked = false;
    /// The swipe hint's middle on the screen.
    engine::Vec2 swipeHintSpot{};
    double currentExp = 0;
    double currentMaxExp = 0;
    engine::Tween lvShakeAnim;
    engine::Tween guiderBreathAnim;
    engine::Tween guiderFadeAnim;
    engine::Tween touristIncreaseAnim;
    engine::Tween mainTaskHandAnim;
    /// Run time.
    float latestUnpauseTime = -1;
    std::vector<float> fpsList;
    int reportCount = 1;
};
