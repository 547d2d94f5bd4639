/*
 * Runs the HUD: it fills the counters, labels, side buttons and hints from the managers and keeps
 * them current through their callbacks and the event bus. Creation subscribes, wires the buttons
 * and hides what the player has not reached; the start then writes the first values. Coins and
 * diamonds pass through the amounts held back by HoldBack before they are shown. The mission's
 * hand, the swipe hint and the hands in dialogs share one rule, applied in every late frame, so
 * that they don't compete.
 */
#include "playscreen/hud/UIPanelPresenter.h"

#include "core/Tags.h"

#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/localization/I18N.h"
#include "core/settings/SettingDialog.h"
#include "core/sound/SEPlayer.h"
#include "core/widgets/Pulse.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/DinoNestedStarDialog.h"
#include "dinos/riding/DinoMountManager.h"
#include "dinos/riding/DinoMountPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "economy/level/LevelUpDialog.h"
#include "economy/overview/BusinessOverviewDialog.h"
#include "economy/shop/IAPDialog.h"
#include "economy/shop/StoreManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touching.h"
#include "playscreen/player/CharacterManager.h"
#include "progression/daily/DailyTaskDialog.h"
#include "progression/daily/DailyTaskManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "progression/missions/MainTaskDialog.h"
#include "progression/tutorial/GuideManager.h"
#include "services/device/VibrateHelper.h"

#include "visitors/dialogs/NPCDialog.h"
#include "visitors/director/NPCManager.h"
#include <set>

using namespace KRGame;
using engine::ScaleTo;
using engine::Sequence;

namespace {

constexpr std::size_t STARTING_VISITOR_TYPES = 3;

// Null when there is no normal character controller or it has no mount presenter, so callers check
// before they use it.
DinoMountPresenter* Mount()
{
    const auto* body = Hub().CharacterManager().CurrentNormalCharacterController();
    return body ? body->dinoMountPresenter.Get() : nullptr;
}

} // namespace

// Starts at the main canvas and looks upwards for the panel; null while there is no main canvas.
UIPanelPresenter* UIPanelPresenter::Find()
{
    const engine::Object* canvas = Dialogs().MainUI();
    return canvas ? canvas->GetInParent<UIPanelPresenter>() : nullptr;
}

void UIPanelPresenter::OnCreate()
{
    // Both are looked up by what is active, and wanted later while a dialog hides the HUD.
    Dialogs().MainUI();
    Dialogs().GetLevelUpDialog();
    ObserveBus();
    ObserveManagers();
    RefreshNpcLabel();
    WireButtons();
    HideWhatIsNotEarnedYet();
}

void UIPanelPresenter::OnStart()
{
    StartSideButtons();
    RefreshTouristCount();
    // The callbacks report changes, so the values that are already there are written once here.
    auto& levels = Hub().levelManager();
    UpdateCoin(Hub().coinManage().CurrentCoin());
    UpdateLevel(levels.Level());
    UpdateExp(levels.Exp(), levels.CurrentLvMaxExp());
    UpdateDiamond(Hub().diamondManager().Diamond());
    RefreshGuiderText();
    ShowSwipeHint();
    RefreshMainTask();
    Bus().AddObserver(*this, EventName::MainMissionsStatusChanged, [this] { RefreshMainTask(); });
    // Without a mount the player counts as walking.
    ShowRidePicture(Mount() && Mount()->IsRiding());
    RefreshShopDot();
    adVoucherPanel->SetActive(false);
    for (const Object& element : developerElements)
        element->SetActive(false);
}

void UIPanelPresenter::OnApplicationPause(bool paused)
{
    if (!paused)
        latestUnpauseTime = engine::RunTime();
}

void UIPanelPresenter::ObserveBus()
{
    const auto showStars = [](const EventArgs& args) { Dialogs().GetDinoNestedStarDialog().Show(args.at(0).Text()); };
    // An event without a count is ignored, as there would be no number to show in the pop-up.
    Bus().AddObserver(*this, EventName::NewGenerateNPC, [this](const EventArgs& args) {
        if (!args.empty())
            PlayTouristIncreaseAnim(args[0].As<int>());
    });
    Bus().AddObserver(*this, EventName::NPCLeft, [this] { RefreshTouristCount(); });
    Bus().AddObserver(*this, EventName::DinoUnlocked, [this] { dinoMapUIShiny->Shine(); });
    Bus().AddObserver(*this, EventName::NestStarIncrease, showStars);
    Bus().AddObserver(*this, EventName::NestCompleted, showStars);
    // An event without a text leaves the choice of the line to the guide's current step.
    Bus().AddObserver(*this, EventName::GuideTipUpdated, [this](const EventArgs& args) {
        RefreshGuiderText(args.empty() ? std::nullopt : std::optional(args[0].Text()));
    });
    Bus().AddObserver(*this, EventName::ConstructionUnlockFinished, [this] { TouristPanelShiny(); });
    Bus().AddObserver(*this, EventName::NPCUnlocked, [this] { RefreshNpcLabel(); });
}

void UIPanelPresenter::ObserveManagers()
{
    auto& levels = Hub().levelManager();
    Hub().coinManage().OnCoinChanged.Add(*this, [this](double coin) { UpdateCoin(coin); });
    levels.OnLevelChanged.Add(*this, [this](int level) { UpdateLevel(level); });
    // The callback brings just the experience; the maximum is asked for anew because it goes with
    // the current level.
    levels.OnExpChanged.Add(*this, [this, &levels](double exp) { UpdateExp(exp, levels.CurrentLvMaxExp()); });
    Hub().diamondManager().OnDiamondChanged.Add(*this, [this](double diamond) { UpdateDiamond(diamond); });

    auto& dinos = Hub().DinoManager();
    // The label needs both counts whichever of them changed, so the value passed in is ignored and
    // both are read.
    const auto refreshDinos = [this, &dinos](int) {
        UpdateDinoButton(dinos.UnlockedDinoTypeCount.Value(), dinos.DinoTypeCount.Value());
    };
    dinos.UnlockedDinoTypeCount.Subscribe(*this, refreshDinos);
    dinos.DinoTypeCount.Subscribe(*this, refreshDinos);

    auto& store = StoreManager::Instance();
    store.OnBanknoteBoxStatusChanged.Add(*this, [this](auto...) { RefreshShopDot(); });
    store.OnDailyDiamondStatusChanged.Add(*this, [this](auto...) { RefreshShopDot(); });
    // The daily tasks' manager can come later than the HUD; its button stays hidden until this
    // call.
    Hub().onDailyTaskManagerAwaked.Add(*this, [this] { FollowDailyTasks(); });
}

void UIPanelPresenter::WireButtons()
{
    // Gives a button two listeners, the click's sound and vibration first and then what it opens.
    const auto opens = [this](const Button& button, engine::Action open) {
        button->onClick.Add(*this, GameHelper::PlayClickSoundAndVibration);
        button->onClick.Add(*this, std::move(open));
    };
    opens(settingButton, [] { Dialogs().GetSettingDialog().Show(); });
    opens(dinoMapButton, [] { Dialogs().GetDinoMapDialog().Show(); });
    opens(npcButton, [] { Dialogs().GetNPCDialog().Show(); });
    opens(dailyTaskButton, [] { Dialogs().GetDailyTaskDialog().Show(); });
    opens(diamondPanelButton, [] { Dialogs().GetIAPDialog().Show(IAPDialog::PageType::Diamond); });
    opens(coinPanelButton, [] { Dialogs().GetIAPDialog().Show(IAPDialog::PageType::Coin); });
    opens(overviewButton, [] { Dialogs().GetBusinessOverviewDialog().Show(); });
    opens(mainTaskButton, [this] {
        Dialogs().GetMainTaskDialog().Show();
        HideMainTaskHand();
    });
    // The shop, the map and the ride button don't go through the helper above because they choose
    // their own sounds.
    iAPButton->onClick.Add(*this, [] {
        PlaySound("OpenStoreDialog");
        VibrateHelper::Vibrate();
        Dialogs().GetIAPDialog().Show();
    });
    mapButton->onClick.Add(*this, [this] { MapButtonClicked(); });
    rideButton->onClick.Add(*this, [this] { ToggleRiding(); });
}

void UIPanelPresenter::HideWhatIsNotEarnedYet()
{
    dailyTaskButton->Self().SetActive(false);
    // RefreshMainTask, called at the start, also asks for a current mission before it shows this
    // button.
    mainTaskButton->Self().SetActive(Hub().GuideManager().IsBeginnerGuideFinished());
    ShowFromLevel(GuideManager::iapButtonShowLevel, {coinPanelButton, diamondPanelButton, adVoucherButton, iAPButton});
    ShowFromLevel(GuideManager::overviewButtonShowLevel, {overviewButton});

    auto& visitors = NPCManager::Instance();
    // With three kinds unlocked and none on offer the button stays hidden; a fourth kind, or one
    // that can be unlocked, brings it out.
    npcButton->Self().SetActive(!visitors.UnlockEnableNpcMetaData().empty() ||
                                visitors.UnlockedNPCMetaData().size() > STARTING_VISITOR_TYPES);
    // This is a plain assignment, which replaces a callback set earlier. The lambda uses the
    // panel, so the call is tied to the panel's life.
    visitors.OnNPCCluesShow = engine::WhileAlive(*this, [this] { npcButton->Self().SetActive(true); });
}

// Applies the rule at once and again at every change of level: for level 5 the buttons are off at
// 4 and on from 5. The callback keeps its own copy of the list.
void UIPanelPresenter::ShowFromLevel(int level, std::vector<Button> buttons)
{
    const auto apply = [level, buttons = std::move(buttons)](int reached) {
        for (const Button& button : buttons)
            button->Self().SetActive(reached >= level);
    };
    apply(Hub().levelManager().Level());
    Hub().levelManager().OnLevelChanged.Add(*this, apply);
}

void UIPanelPresenter::UpdateCoin(double coin)
{
    coinText->SetText(KrHelper::DisplayCoin(coinsOnTheWay.Shown(coin)));
}

void UIPanelPresenter::UpdateDiamond(double diamond)
{
    diamondText->SetText(KrHelper::DisplayCoin(diamondsOnTheWay.Shown(diamond)));
}

// Adds to what is held back; a negative count releases. Holds of 50 and 30 make 80 with two holds,
// and landing the 50 in full leaves 30 with one. A kind other than coins is treated as diamonds,
// so the caller must filter the kinds, as MoneyOnTheWay::Hold does.
void UIPanelPresenter::HoldBack(CollectionInfoManager::Type kind, double count, int holds)
{
    const bool coins = kind == CollectionInfoManager::Type::Coin;
    HeldBack& held = coins ? coinsOnTheWay : diamondsOnTheWay;
    held.holds += holds;
    // With none on the way the counter shows the balance exactly, whatever the rounding of the shares.
    held.count = held.holds > 0 ? std::max(held.count + count, 0.0) : 0;
    // The balance itself has not changed, so the counter is redrawn here from the manager's
    // current value.
    if (coins)
        UpdateCoin(Hub().coinManage().CurrentCoin());
    else
        UpdateDiamond(Hub().diamondManager().Diamond());
}

void UIPanelPresenter::UpdateLevel(int level)
{
    lvText->SetText(std::to_string(level));
}

void UIPanelPresenter::UpdateExp(double exp, double maxExp)
{
    // Kept for IncreaseExp, which counts on from what is shown.
    currentExp = exp;
    currentMaxExp = maxExp;
    // The largest double marks the last level: the text then leaves out the maximum and the bar is
    // full.
    const bool isLastLevel = maxExp == std::numeric_limits<double>::max();
    expText->SetText(KrHelper::DisplayCoin(exp) + (isLastLevel ? "" : "/" + KrHelper::DisplayCoin(maxExp)));
    // 30 of 120 fills a quarter of the bar. A maximum of zero gives a full bar instead of a
    // division by zero.
    expSlider->SetValue(maxExp > 0 && !isLastLevel ? static_cast<float>(exp / maxExp) : 1);
}

// Raises just the figure on the HUD; the level manager is not told, and its next report overwrites
// the sum.
void UIPanelPresenter::IncreaseExp(double exp)
{
    UpdateExp(currentExp + exp, currentMaxExp);
    lvShakeAnim.Kill();
    // The scale goes back to 1 first, otherwise a punch cut short would leave the icon at a wrong
    // size for the next one.
    lvShakeAnim = engine::PunchScale(lvIcon->SetLocalScale(1), engine::Vec3(0.2f), 0.1s, 1, 1);
    // A sweep that is under way, at 0.5 for example, is left to finish; a new one starts only near
    // either end.
    if (lvFillShiny->ShinePosition() > 0.9f || lvFillShiny->ShinePosition() < 0.1f)
        lvFillShiny->Shine();
}

void UIPanelPresenter::UpdateDinoButton(int unlockedCount, int maxCount)
{
    dinoMapButton->Self().SetActive(unlockedCount != 0);
    dinoButtonLable->SetText(fmt::format("{}/{}", unlockedCount, maxCount));
}

void UIPanelPresenter::RefreshTouristCount()
{
    touristCount->SetText(std::to_string(NPCManager::Instance().TotalNPCCount()));
}

void UIPanelPresenter::PlayTouristIncreaseAnim(int count)
{
    // The earlier pop-up is stopped before the text is reset, or its fade would go on working on
    // the new number.
    touristIncreaseAnim.Kill();
    RefreshTouristCount();
    // The last pop-up ended faded out, so the alpha is restored; the scale starts at zero for the
    // growth below.
    touristIncremental->SetText(fmt::format("+{}", count)).SetAlpha(1);
    engine::Object& popUp = touristIncremental->Self().SetLocalScale(0);
    touristIncreaseAnim = Sequence(*this)
                              .Append(ScaleTo(popUp, 1, 0.2s))
                              .AppendInterval(0.3s)
                              .Append(FadeTo(*touristIncremental, 0, 0.2s));
}

void UIPanelPresenter::TouristPanelShiny()
{
    touristUIShiny->Shine();
}

void UIPanelPresenter::RefreshNpcLabel()
{
    auto& visitors = NPCManager::Instance();
    // Out of the kinds that the visitor list shows: the senior tourists, who only come by helicopter, are never
    // unlocked, and counting them would leave a finished park short of kinds that nothing offers.
    // A kind just bought may still be on offer too while its announcement goes round.
    std::set<std::string_view> listed;
    // The set counts a kind once even if two lists hold it: 5 unlocked, 2 on offer with one of
    // them shared, and 4 out of reach show 5/10.
    for (const auto& kinds :
         {visitors.UnlockedNPCMetaData(), visitors.UnlockEnableNpcMetaData(), visitors.UnlockUnableNPCMetaData()}) {
        for (const NPCMetaData* kind : kinds)
            listed.insert(kind->ID);
    }
    npcButtonLable->SetText(fmt::format("{}/{}", visitors.UnlockedNPCMetaData().size(), listed.size()));
}

void UIPanelPresenter::RefreshShopDot()
{
    auto& store = StoreManager::Instance();
    iApRedDot->SetActive(store.BanknoteBoxCanBeOpened() || store.IsDailyDiamondEnable());
}

void UIPanelPresenter::FollowDailyTasks()
{
    DailyTaskManager* tasks = Hub().DailyTaskManager();
    // Without a manager the button stays as it is, hidden since creation.
    if (!tasks)
        return;
    // A reward that is ready shows the tick and suppresses the exclamation mark; the mark is left
    // for unfinished tasks, and with neither both are off.
    const auto apply = [this](DailyTaskManager::Status status) {
        dailyTaskTick->SetActive(status.readyToGetRewards);
        exclamationPoint->SetActive(!status.readyToGetRewards && status.unFinished);
    };
    dailyTaskButton->Self().SetActive(true);
    apply(tasks->CheckStatus());
    tasks->onStateChange.Add(*this, apply);
}

void UIPanelPresenter::RefreshMainTask()
{
    auto* mission = Hub().MainMissionsManager().GetCurrentModel();
    const bool finished = mission && mission->IsFinished();
    // This has to come before the hand is dealt with below, because ShowMainTaskHand does nothing
    // while the button is inactive.
    mainTaskButton->Self().SetActive(mission && Hub().GuideManager().IsBeginnerGuideFinished());
    mainTaskTick->SetActive(finished);
    mainTaskBubble->SetActive(mission && !finished);
    mainTaskText->SetText(mission ? mission->Description() + "\n" + mission->ProgressDescription() : "");
    // The hand points at a finished mission just below the beginner level; in other cases it is
    // taken away.
    finished&& Hub().levelManager().Level() < GuideManager::beginnerLevel ? ShowMainTaskHand() : HideMainTaskHand();
}

void UIPanelPresenter::ShowMainTaskHand()
{
    if (mainTaskButton->Self().IsActive())
        SetHandPulsing(*mainTaskHand, mainTaskHandAnim, true);
}

void UIPanelPresenter::HideMainTaskHand()
{
    SetHandPulsing(*mainTaskHand, mainTaskHandAnim, false);
}

void UIPanelPresenter::ShowSwipeHint()
{
    // The flag is set before the fade starts, so that ShowOneHand, which runs in every late frame,
    // no longer switches the hint on or off. The object is switched off after the half second that
    // the fade takes.
    const auto fadeOut = [this] {
        hasWalked = true;
        for (engine::ui::Image* image : guideHand->Self().GetAllInChildren<engine::ui::Image>())
            FadeTo(*image, 0, 0.5s);
        engine::After(*this, 0.5s, [this] { guideHand->Self().SetActive(false); });
    };
    engine::When(
        *this, [] { return Hub().CharacterManager().IsCurrentCharacterMoving(); }, fadeOut);
    // Called once at once, so the hands are right before the first late frame.
    ShowOneHand();
    engine::EveryLateFrame(*this, [this] { ShowOneHand(); });
}

void UIPanelPresenter::ShowOneHand()
{
    // A hand in a dialog says what to tap there; the mission's hand waits beneath it, and the swipe hint, which says
    // to walk, waits for both.
    const auto hands = engine::FindAllWithTag(Tags::PointingHand);
    // The mission's own hand carries the same tag and must not count as a dialog's, or it would
    // hide itself.
    const bool isDialogHandShowing =
        std::ranges::any_of(hands, [this](const engine::Object* hand) { return hand != mainTaskHand.Get(); });
    // The child is switched, which leaves alone the hand object that SetHandPulsing works on.
    mainTaskHand->Child(0).SetActive(!isDialogHandShowing);
    // Here the mission's hand counts too: one tagged hand is enough to keep the hint away.
    if (!hasWalked)
        guideHand->Self().SetActive(hands.empty() && !IsSwipeHintCovered());
}

bool UIPanelPresenter::IsSwipeHintCovered()
{
    // Whatever would take a finger where the hint is, on a canvas above the HUD's, is a dialog, a sheet or a page that
    // holds the screen; a toast takes no fingers. The hint stays where it was put, so its place is known while hidden.
    if (const auto middle = engine::ui::ScreenPositionOf(guideHand->Self()))
        swipeHintSpot = *middle;
    const auto* hud = guideHand->Self().GetInParent<engine::ui::Canvas>();
    if (!hud)
        return false;
    // In every frame until he walks: what lies on the HUD itself, or under it, is not looked through.
    const engine::ui::Widget* over = engine::ui::WidgetAbove(swipeHintSpot, *hud);
    // With nothing above the spot there is no canvas to compare, and the hint counts as uncovered.
    const auto* cover = over ? over->Self().GetInParent<engine::ui::Canvas>() : nullptr;
    // Strictly higher, so a widget on a canvas of the same order doesn't hide the hint.
    return cover && cover->SortingOrder() > hud->SortingOrder();
}

// A given text is shown as it is. Without one the line comes from the name of the current guide
// step, or fades out when all guides are finished.
void UIPanelPresenter::RefreshGuiderText(const std::optional<std::string>& text)
{
    const auto& guide = Hub().GuideManager();
    // News from the guide can mean that the beginner's part has just ended, so the mission button
    // is brought out here too. It is not hidden here.
    if (guide.IsBeginnerGuideFinished() && Hub().MainMissionsManager().GetCurrentModel())
        mainTaskButton->Self().SetActive(true);
    if (!text && guide.IsAllGuideFinished())
        FadeOutGuiderText();
    else
        SetGuiderText(text ? *text : I18N::Text(engine::NameOf(guide.CurrentGuideID()), ""));
}

void UIPanelPresenter::SetGuiderText(const std::string& text)
{
    // A running fade is ended first: its last step clears the text, and if it came later it would
    // wipe the new line.
    guiderFadeAnim.Complete();
    // The same text again leaves the breathing undisturbed.
    if (guiderText->GetText() == text)
        return;
    // Read before the text is replaced, because it decides below between the pop and a quiet
    // start.
    const bool wasShowing = !guiderText->GetText().empty();
    guiderBreathAnim.Kill();
    engine::Object& line = guiderText->SetText(text).Self().SetLocalScale(1);
    if (text.empty())
        return;

    // The reference is to the text's own object, not to a local copy, so it still holds when this
    // runs after the pop.
    const auto breathe = [this, &line] {
        const auto swell = [&](float scale) { return ScaleTo(line, scale, 1s).SetEase(engine::Ease::InOutQuad); };
        guiderBreathAnim = Sequence(line).Append(swell(1.05f)).Append(swell(1)).SetLoops(engine::ENDLESS);
    };
    // A line that replaces another shrinks, pops and settles within 0.525 seconds before it
    // breathes; a line after silence breathes at once. The pop's size is measured here, with the
    // new text already set and the scale at 1.
    if (wasShowing)
        guiderBreathAnim = Sequence(line)
                               .Append(ScaleTo(line, 0, 0.15s))
                               .Append(ScaleTo(line, GuiderPopScale(), 0.075s))
                               .Append(ScaleTo(line, 1, 0.3s))
                               .OnComplete(breathe);
    else
        breathe();
}

float UIPanelPresenter::GuiderPopScale() const
{
    constexpr float POP = 2;
    // The screen's edges would cut a long line that swelled to twice its size.
    constexpr float EDGE = 10;
    const auto painted = guiderText->PaintedBox();
    const float room = engine::ui::RectOf(*guiderText->Self().Parent()).Width() - 2 * EDGE;
    // Nothing painted means no width to divide by, so the full pop is used.
    if (!painted || painted->Size().x <= 0)
        return POP;
    // In a parent 620 wide the room is 600: a line of 400 pops to 1.5, one of 250 is held at 2,
    // and one of 700 stays at 1 instead of shrinking.
    return std::clamp(room / painted->Size().x, 1.0f, POP);
}

void UIPanelPresenter::FadeOutGuiderText()
{
    guiderBreathAnim.Kill();
    guiderText->Self().SetLocalScale(1);
    // The check for a running fade keeps repeated refreshes from starting it over. At the end the
    // text is emptied, which SetGuiderText reads as nothing showing, and the alpha is restored for
    // the next line.
    if (!guiderText->GetText().empty() && !guiderFadeAnim.IsActive())
        guiderFadeAnim = FadeTo(*guiderText, 0, 0.5s).OnComplete([this] { guiderText->SetText("").SetAlpha(1); });
}

// The picture shows what a press will do: walk while riding, ride while walking.
void UIPanelPresenter::ShowRidePicture(bool isRiding)
{
    walkPicture->SetActive(isRiding);
    ridePicture->SetActive(!isRiding);
}

void UIPanelPresenter::ToggleRiding()
{
    DinoMountPresenter* mount = Mount();
    if (!mount)
        return;
    // In cosplay the press is refused with the error sound, and neither the picture nor the mount
    // changes.
    if (Hub().CharacterManager().CurrentCharacterStatus() == CharacterManager::CharacterStatus::Cosplay) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    // Must come before the switch below: here the negated state is the one to come, afterwards it
    // would be the old one.
    ShowRidePicture(!mount->IsRiding());
    mount->IsRiding() ? mount->StopRiding() : mount->RideMount(DinoMountPresenter::LatestDinoMountModel());
}

void UIPanelPresenter::MapButtonClicked()
{
    // No reference is kept, because the map sets itself up and handles its own closing.
    engine::Instantiate("Prefabs/MiniMap/MiniMap");
    PlaySound("MapOpening");
}
