/*
 * Runs a visitor's reward box from the offer to the flight of the prizes to the counters. SetInfo
 * must come before Show: it stores the visitor, clears the last payment and puts fresh boxes in
 * place. Either button ends in Claim, which pays at once and then lets OpenBox play the prizes one
 * by one. The money is paid early but held back from the counters until Dismiss starts the
 * flights.
 */
#include "progression/rewards/TaskRewardDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/research/BackpackManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ModelInstance.h"
#include "playscreen/player/PlayerPresenter.h"
#include "services/ads/ADHelper.h"
#include "services/analytics/Tracker.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/director/NPCManager.h"

using namespace engine;
using namespace KRGame;

namespace {

constexpr float BOX_Y = -190;
constexpr Seconds BOX_OPENING = 5s;
/// For one whole turn of a prize's light.
constexpr Seconds LIGHT_TURN = 2s;
/// Where one, two or three prizes come to rest.
constexpr Vec2 PRIZE_POINTS[3][3] = {{{0, 204}}, {{-90, 153}, {90, 153}}, {{-151, 153}, {0, 204}, {151, 153}}};

void Report(const char* label)
{
    Tracker::Send(Tracker::Category::DIALOG, "task_reward", label);
}

/// Puts a fresh, closed box in its place.
void ReplaceBox(Ref<Object>& box, Object& parent, const std::string& name)
{
    DestroyImmediate(box);
    box = AddModel(parent.AddChild(name), "Models/Things/" + name).Self();
    box->Add<ClipPlayer>();
}

void BuildTaskRewardDialog(Object& root)
{
    using namespace kit;
    auto& dialog = root.Add<TaskRewardDialog>();
    auto& body = dialog.BuildFrame("task_reward");
    auto& reveal = RewardPresenter::Build(body.Self(), "Reveal", BOX_Y + 100);
    dialog.rewardPresenter = reveal;
    dialog.rewardBoxParent = CelebrationDialog::BuildPedestal(body.Self(), BOX_Y, false);
    dialog.adButton =
        Button(reveal, "SeniorButton", At(0, -400, 440, 110), Tone::Video, Key("bigger_reward"), VIDEO_ICON);
    // The presenter is given the button's canvas group, not the button itself.
    reveal.adButton = dialog.adButton->Self().Add<ui::CanvasGroup>().Self();
    dialog.normalButton = TextButton(body, "NormalButton", At(0, -520, 440, 80), Key("collect"), OUTLINED);

    auto& lights = Group(body, "Lights");
    const auto addPrize = [&](const char* name) {
        auto& icon = Icon(body, name, Sized(120, 120), name);
        // It starts to turn once its prize has come out.
        auto& light = Icon(lights, "LightBurst", Sized(260, 260), "LightBurst");
        light.SetTint(Palette::COIN);
        return TaskRewardDialog::Prize{icon, light.Self(),
                                       Label(icon, "Amount", At(0, -84, 170, 48), "", OUTLINED.Sized(38))};
    };
    dialog.coin = addPrize("Coin");
    dialog.diamond = addPrize("Diamond");
    dialog.fossil = addPrize("Fossil");
}

const Template TASK_REWARD_DIALOG("TaskRewardDialog", BuildTaskRewardDialog);

} // namespace

void TaskRewardDialog::OnCreate()
{
    BaseDialog::OnCreate();
    adButton->onClick.Add(*this, [this] { WatchVideo(); });
    normalButton->onClick.Add(*this, [this] { Claim(false); });
}

// Brings a reused dialog back to its unopened state. The endless spins are killed before the
// lights are turned back, or they would go on turning them, and each icon and light shrinks to
// nothing at the box, from where it later flies out.
TaskRewardDialog& TaskRewardDialog::SetInfo(std::shared_ptr<NPCModel> npcModel)
{
    visitor = std::move(npcModel);
    isClaimed = false;
    paidCoins = paidDiamonds = 0;
    paidFossilModel.clear();
    for (Prize* prize : {&coin, &diamond, &fossil}) {
        prize->spin.Kill();
        prize->light->SetLocalEulerAngles({0, 0, 0});
        for (Object* piece : {&prize->icon->Self(), &*prize->light})
            ui::RectOf(piece->SetLocalScale(0)).SetAnchoredPosition({0, BOX_Y});
    }
    ReplaceBox(bigBox, *rewardBoxParent, "BigTaskBox");
    ReplaceBox(smallBox, *rewardBoxParent, "SmallTaskBox");
    // Just the big box is seen during the offer. The small one appears if the normal reward is
    // taken.
    smallBox->SetActive(false);
    adButton->Self().SetActive(true);
    normalButton->Self().SetActive(true);
    return *this;
}

void TaskRewardDialog::Show()
{
    if (isShowing)
        return;
    TakeOverScreen();
    // The close button stays at zero scale until the prizes have come out, when the end of
    // OpenBox's sequence brings it back.
    closeButton->Self().SetLocalScale(0);
    normalButton->Self().SetLocalScale(0);
    BeginPopIn();
    AppendPedestalRise(*rewardBoxParent);
    rewardPresenter->AttachAnim(show).Join(ScaleTo(normalButton->Self(), 1, 0.2s).SetEase(Ease::OutBack)).Play();
    rewardPresenter->PlayLightRotationAnim();
    Report("show");
}

void TaskRewardDialog::Dismiss()
{
    if (!isShowing)
        return;
    // Stops a reveal that is still running, so that its later steps do not play on a closed
    // dialog.
    rewardAnim.Kill();
    GiveScreenBack();
    BaseDialog::Dismiss();
    FlyRewardsToHud();
}

void TaskRewardDialog::WatchVideo()
{
    // A video closed without a reward claims nothing, and both buttons stay usable.
    const auto onClosed = WhileAlive(*this, [this](bool rewarded) {
        if (rewarded)
            Claim(true);
    });
    const auto onDisplayed = [] {
        GameHelper::PlayClickSoundAndVibration();
        Report("click_sinior_display_ad");
    };
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, onClosed, onDisplayed, {},
                                 "task_reward_dialog_senior_reward");
}

// Pays the visitor's task once, in its normal or senior amounts, and prepares the prizes that show
// it. The payment does not wait for the animation.
void TaskRewardDialog::Claim(bool senior)
{
    // The exchange sets the flag and tests its old value in one step, so a second tap or a late
    // video result pays nothing more.
    if (std::exchange(isClaimed, true))
        return;
    // A copy, taken before the manager is told, so that the amounts below do not depend on what
    // that call does to the visitor's task.
    const auto task = *visitor->taskModel;
    NPCManager::Instance().ObtainedTaskReward(*visitor, senior);
    if (!senior)
        Report("click_normal");
    paidCoins = senior ? task.SeniorCoin : task.NormalCoin;
    paidDiamonds = senior ? task.SeniorDiamond : task.NormalDiamond;
    coin.label->SetText(KrHelper::DisplayCoin(paidCoins));
    diamond.label->SetText(KrHelper::DisplayCoin(paidDiamonds));
    // Both holds are taken before the balances rise, or the counters could show the money before
    // it has flown there.
    paidCoinsOnTheWay = MoneyOnTheWay::Hold(MoneyOnTheWay::Kind::Coin, paidCoins);
    paidDiamondsOnTheWay = MoneyOnTheWay::Hold(MoneyOnTheWay::Kind::Diamond, paidDiamonds);
    Hub().coinManage().IncreaseCoin(paidCoins);
    Hub().diamondManager().IncreaseDiamond(paidDiamonds);

    std::vector<Prize*> prizes{&coin};
    // The senior reward shows its diamonds even when they are zero; the normal one shows them just
    // when there are some.
    if (senior || paidDiamonds > 0)
        prizes.push_back(&diamond);
    // Stays null for the normal reward, for an empty ID and for an ID without a record. No fossil
    // is then paid or shown.
    const auto* record = senior && !task.SeniorFossilMetaID.empty()
                             ? Hub().RelicManager().FossilMetaModels().Find(task.SeniorFossilMetaID)
                             : nullptr;
    if (record) {
        fossil.icon->SetSprite(LoadSprite("Icon_" + record->Icon));
        paidFossilModel = record->Model;
        Hub().BackpackManager().Append(task.SeniorFossilMetaID);
        prizes.push_back(&fossil);
    }
    OpenBox(senior ? *bigBox : *smallBox, prizes);
}

void TaskRewardDialog::OpenBox(Object& box, const std::vector<Prize*>& prizes)
{
    adButton->Self().SetActive(false);
    normalButton->Self().SetActive(false);
    GameHelper::PlayClickSoundAndVibration();
    // Hidden first and then shown again if it is the one to open, so that the small box never
    // opens beside the big one.
    bigBox->SetActive(false);
    box.SetActive(true).Require<ClipPlayer>().Play("Open", ClipPlayer::Wrap::Once);
    After(*this, 50ms, [] { PlaySound("RewardBoxOpen"); });

    // The prizes wait for the box, then take a second each: half for the flight and half for the
    // light. With three prizes the close button starts to grow after 5 + 3 = 8 seconds.
    rewardAnim = Sequence(*this).AppendInterval(BOX_OPENING);
    for (std::size_t i = 0; i < prizes.size(); ++i)
        RewardAnim(*prizes[i], PRIZE_POINTS[prizes.size() - 1][i]);
    rewardAnim.Append(ScaleTo(closeButton->Self(), 1, 0.5s).SetEase(Ease::OutBack));
}

// Appends one prize's steps to the shared sequence, so the order of the calls is the order of
// appearance. The light travels unseen at zero scale, starts its endless turn on arrival and then
// grows. The prize is captured by reference, so it must be one of the dialog's own fields.
void TaskRewardDialog::RewardAnim(Prize& prize, Vec2 point)
{
    rewardAnim.AppendCallback([] { PlaySound("ShowReward"); })
        .Append(ui::AnchoredMoveTo(prize.icon->GetRect(), point, 0.5s).SetEase(Ease::OutBack))
        .Join(ScaleTo(prize.icon->Self(), 1, 0.5s))
        .Join(ui::AnchoredMoveTo(ui::RectOf(*prize.light), point, 0.5s).SetEase(Ease::OutBack))
        .AppendCallback([&prize] {
            prize.spin = LocalRotateTo(*prize.light, {0, 0, -360}, LIGHT_TURN, Turn::LocalAxisAdd)
                             .SetEase(Ease::Linear)
                             .SetLoops(ENDLESS);
        })
        .Append(ScaleTo(*prize.light, 1, 0.5s));
}

void TaskRewardDialog::FlyRewardsToHud()
{
    // The model is copied into the callback, since SetInfo may clear the field before the coins
    // and diamonds have flown.
    const auto flyFossil = [model = paidFossilModel] {
        if (!model.empty())
            Hub().PlayerPresenter()->PlayCollectionAnimation(model, CollectionInfoManager::Instance().FossilTarget(),
                                                             CollectionInfoManager::Type::Custom, 1);
    };
    Hub().PlayerPresenter()->PlayCollectCoinsThenDiamonds(paidCoins, paidDiamonds, flyFossil);
    // The flights hold them back from here on.
    paidCoinsOnTheWay.reset();
    paidDiamondsOnTheWay.reset();
}
