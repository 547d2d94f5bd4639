/*
 * Presents the reward of a new level as coins, diamonds or a dinosaur, and queues further rewards
 * while one is on screen. Offer fills the queue, SetInfo prepares the buttons and the pending
 * payout, and Show animates whatever SetInfo chose, so SetInfo has to come first. Closing pays the
 * plain reward, while the money buttons pay it times the sliding bar's zone. Both ways take the
 * same pending action, which keeps a reward from being paid twice. Once the closing animation is
 * over, Dismiss moves on to the next in the queue.
 */
#include "economy/level/LevelUpDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/widgets/Pulse.h"
#include "dinos/nests/NestManager.h"
#include "dinos/roster/DinoManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "progression/navigation/ArrowNavigationHelper.h"
#include "progression/tutorial/GuideManager.h"
#include "services/backend/AppConfigManager.h"
#include "services/rating/ScoringDialog.h"

using namespace KRGame;

namespace {

/// At this level the bar is a lesson, and needs no video.
constexpr int FREE_MULTIPLIER_LEVEL = 2;

struct MoneyPieces {
    RewardPresenter& presenter;
    engine::ui::Text& count;
    engine::ui::Button& button;
    engine::ui::Text& buttonText;
    engine::Object& adIcon;
};

// Builds one currency's picture, amount and button. The currency's name is also the prefix of the
// object names and of the pile icon, so it has to match the names of the pictures.
MoneyPieces BuildMoneyReward(engine::Object& body, const std::string& currency)
{
    using namespace kit;
    auto& presenter = RewardPresenter::Build(body, currency + "Reward", 40);
    presenter.icon = Icon(presenter, "Icon", At(0, 50, 290, 290), currency + "Pile3").Self();
    auto& count = Label(presenter.icon, "Count", Bottom(0, -84, 460, 90), "", BANNER);
    presenter.adButton = Group(presenter, "AdButton", At(0, -450, 400, 108)).Self();
    auto& button = Button(presenter.adButton, currency + "RewardButton", Fill(), Tone::Video, "", currency);
    return {presenter, count, button, LabelOf(button), Icon(button, "Video", Left(26, 4, 58, 58), VIDEO_ICON).Self()};
}

void BuildLevelUpDialog(engine::Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<LevelUpDialog>();
    engine::Object& body = dialog.BuildFrame("level_up").Self();
    const MoneyPieces coins = BuildMoneyReward(body, "Coin");
    dialog.coinRewardGroup = coins.presenter.Self();
    dialog.coinRewardPresenter = coins.presenter;
    dialog.coinCount = coins.count;
    dialog.coinRewardButton = coins.button;
    dialog.coinRewardButtonText = coins.buttonText;
    dialog.coinRewardButtonAdIcon = coins.adIcon;
    const MoneyPieces diamonds = BuildMoneyReward(body, "Diamond");
    dialog.diamondRewardGroup = diamonds.presenter.Self();
    dialog.diamondRewardPresenter = diamonds.presenter;
    dialog.diamondCount = diamonds.count;
    dialog.diamondRewardButton = diamonds.button;
    dialog.diamondRewardButtonText = diamonds.buttonText;
    dialog.diamondRewardButtonAdIcon = diamonds.adIcon;
    dialog.BuildDinoPrize(body, "merge_hint");
    // Pressing a money button holds the cursor, so the zone cannot slide on between the press and
    // the click.
    for (engine::ui::Button* button : {&coins.button, &diamonds.button})
        dialog.slidingRewardBarPresenter->HoldWhilePressed(*button);
    dialog.dinoRewardGroup = dialog.dinoRewardPresenter->Self();
    dialog.dinoRewardButtonAdIcon = IconOf(dialog.dinoRewardButton).Self();
    dialog.level = Icon(body, "Level", At(0, 340, 170, 170), "Level").Self();
    dialog.levelLabel = Label(dialog.level, "Label", Sized(110, 90), "", OUTLINED.Sized(66));
    dialog.guiderHand = PointingHand(body).SetAnchoredPosition({130, -470}).Self();
}

const engine::Template LEVEL_UP_DIALOG("LevelUpDialog", BuildLevelUpDialog);

} // namespace

void LevelUpDialog::Offer(const LevelInfoModel& levelInfoModel)
{
    waiting.push_back(&levelInfoModel);
    // While the dialog is open or still closing, the row just stays in the queue, and the callback
    // set up in Dismiss fetches it.
    if (!isShowing && !dismiss.IsActive())
        ShowNext();
}

void LevelUpDialog::ShowNext()
{
    if (waiting.empty())
        return;
    // The queue holds pointers to rows, so removing the entry afterwards leaves the row itself
    // untouched.
    SetInfo(*waiting.front()).Show();
    waiting.pop_front();
}

LevelUpDialog& LevelUpDialog::SetLevel(int newLevel)
{
    levelLabel->SetText(std::to_string(newLevel));
    return *this;
}

LevelUpDialog& LevelUpDialog::SetCoinCount(double amount, int rate)
{
    coinCount->SetText(KrHelper::DisplayCoin(amount));
    // For an amount of 500 and a rate of 4 the button shows 2000, while the label above keeps 500.
    coinRewardButtonText->SetText(KrHelper::DisplayCoin(rate * amount));
    return *this;
}

LevelUpDialog& LevelUpDialog::SetDiamondCount(double amount, int rate)
{
    diamondCount->SetText(KrHelper::DisplayCoin(amount));
    diamondRewardButtonText->SetText(KrHelper::DisplayCoin(rate * amount));
    return *this;
}

LevelUpDialog& LevelUpDialog::SetInfo(const LevelInfoModel& row)
{
    // The dialog is reused for every reward, so traces of the last one go first: its pieces, its
    // pending payout and its listener on the bar, which would otherwise go on writing the old
    // amount.
    ResetDinoPrize();
    coinRewardPresenter->ResetObjs();
    diamondRewardPresenter->ResetObjs();
    shownReward = nullptr;
    plainReward = nullptr;
    zoneListener.Reset();
    SetLevel(row.level);
    closeButton->onClick.Clear();
    closeButton->onClick.Add(*this, [this] {
        // Taking the action out before closing means that a second click finds nothing to pay. It
        // is also empty when the multiplied reward has been paid, and then the dialog just closes.
        const engine::Action pay = std::exchange(plainReward, nullptr);
        Dismiss();
        if (!pay)
            return;
        GameHelper::PlayClickSoundAndVibration();
        pay();
    });

    const bool isFree = row.level == FREE_MULTIPLIER_LEVEL;
    dinoRewardButtonAdIcon->SetActive(!isFree);
    // A row without a reward leaves shownReward null, and Show then animates no prize.
    switch (row.CurrentLevelRewardType()) {
    case LevelInfoModel::RewardType::Coin:
        SetMoney({coinRewardPresenter, coinRewardButton, coinRewardButtonAdIcon, &LevelUpDialog::SetCoinCount},
                 row.rewardCoin, isFree, "level_up_dialog_double_money",
                 [](double amount) { Hub().coinManage().Reward(amount); });
        break;
    case LevelInfoModel::RewardType::Diamond:
        SetMoney(
            {diamondRewardPresenter, diamondRewardButton, diamondRewardButtonAdIcon, &LevelUpDialog::SetDiamondCount},
            row.rewardDiamond, isFree, "level_up_dialog_double_diamond",
            [](double amount) { Hub().diamondManager().Reward(amount); });
        break;
    case LevelInfoModel::RewardType::Dino: SetDino(row.rewardDinoID); break;
    case LevelInfoModel::RewardType::None: break;
    }
    SetHandPulsing(*guiderHand, guiderHandAnim, isFree);
    return *this;
}

void LevelUpDialog::SetMoney(const MoneyReward& reward, double amount, bool isFree, const char* refer,
                             std::function<void(double)> pay)
{
    shownReward = reward.presenter;
    // Captures the amount and the payout by value, as the action runs long after this call has
    // returned.
    plainReward = [=] { pay(amount); };
    reward.adIcon->SetActive(!isFree);
    // Orange promises a video; the free multiplier is a plain confirmation.
    kit::SetTone(*reward.button, isFree ? kit::Tone::Confirm : kit::Tone::Video);
    auto& zone = slidingRewardBarPresenter->CurrentRewardType;
    // Rewrites the button's amount when the cursor enters another zone, so the button shows what a
    // click would pay.
    zone.Subscribe(zoneListener, [this, setCount = reward.setCount, amount](Bar::RewardType now) {
        (this->*setCount)(amount, Bar::MultiplierOf(now));
    });

    const auto payMultiplied = [=, this](Bar::RewardType chosen) {
        // An empty action means the reward is already paid, for instance when the dialog was
        // closed before the video reported back. Otherwise 100 coins in the X4 zone pay 400, and
        // the plain 100 are dropped.
        if (!std::exchange(plainReward, nullptr))
            return;
        pay(amount * Bar::MultiplierOf(chosen));
        Dismiss();
    };
    // The button outlives the reward, so an old handler left here would pay the previous amount
    // too.
    reward.button->onClick.Clear();
    reward.button->onClick.Add(
        *this, [=, this, &zone] { isFree ? payMultiplied(zone.Value()) : WatchVideoForZone(refer, payMultiplied); });
}

void LevelUpDialog::SetDino(const std::string& dinoID)
{
    auto& roster = Hub().DinoManager();
    const DinoMetadataModel* species = roster.SelectMetadataModelFor(dinoID);
    // An unknown id leaves no reward on show and nothing to pay on closing.
    if (!species)
        return;
    shownReward = dinoRewardPresenter;
    newDinoTip->SetActive(!roster.IsNewSpecies(dinoID));
    plainReward = [&roster, dinoID] { roster.UnlockDino(roster.GenDinoModel(dinoID)); };
    // The callback drops the plain reward, so that closing afterwards does not unlock a second
    // dinosaur.
    OfferDino(*species, "level_up_dialog_get_rare_dino", [this] { plainReward = nullptr; });

    auto& nests = Hub().NestManager();
    // The arrow needs a nest to point to: one already unlocked for this type, or an empty one that
    // is unlocked. From the beginner level on it is left out.
    if ((nests.UnlockedNestForDinoType(species->type) || !nests.UnlockedEmptyNests().empty()) &&
        Hub().levelManager().Level() < GuideManager::beginnerLevel)
        ArrowNavigationHelper::GuideToNest(species->nestID);
}

void LevelUpDialog::Show()
{
    if (isShowing)
        return;
    TakeOverScreen();
    SetCloseButtonShown(false);
    BeginPopIn(level);
    if (shownReward == dinoRewardPresenter) {
        AppendDinoReveal();
    } else if (shownReward) {
        shownReward->AttachAnim(show);
        shownReward->PlayLightRotationAnim();
    }
    AppendBar();
    // The close button, which pays the plain reward, appears two seconds after the last piece.
    show.AppendInterval(2s).OnComplete([this] { SetCloseButtonShown(true); });
}

void LevelUpDialog::Dismiss()
{
    // Payout and close button both end up here, so a repeated call must do nothing; it would give
    // the screen back twice.
    if (!isShowing)
        return;
    slidingRewardBarPresenter->Self().SetActive(false);
    SetHandPulsing(*guiderHand, guiderHandAnim, false);
    GiveScreenBack();
    BaseDialog::Dismiss();
    engine::When(
        *this, [this] { return !dismiss.IsActive(); },
        [this] {
            // Offer may have opened the dialog between the end of the animation and this callback.
            // Showing the next row then would replace a reward that has not been claimed.
            if (!isShowing)
                ShowNext();
        });
    if (!ZOKA::Global::AppConfigManager::Instance().SHMS() && ScoringDialog::NeedDisplay())
        Dialogs().GetScoringDialog().Show();
}
