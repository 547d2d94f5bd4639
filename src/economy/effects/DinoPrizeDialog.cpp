/*
 * Presents a dinosaur on a pedestal and lets the player multiply it by stopping a sliding bar and
 * watching a video. A derived dialog calls ResetDinoPrize, then OfferDino to place the figure and
 * arm the button, and appends the reveal and the bar to the sequence begun by BeginPopIn. A press
 * goes through WatchVideoForZone; once rewarded, RevealMultiplied restarts the show and
 * GrantMultiplied hands out the dinosaurs.
 */
#include "economy/effects/DinoPrizeDialog.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "core/sound/SEPlayer.h"
#include "dinos/actor/DinoRendererPresenter.h"
#include "dinos/roster/DinoManager.h"
#include "services/ads/ADHelper.h"

using namespace KRGame;
using engine::Object;

namespace {

constexpr auto DINO_OBJECT = "Dino";

} // namespace

void DinoPrizeDialog::BuildDinoPrize(Object& body, std::string_view tipKey)
{
    using namespace kit;
    dinoRewardPresenter = RewardPresenter::Build(body, "DinoReward", 60);
    dinoPedestal = BuildPedestal(dinoRewardPresenter->Self(), -40);
    // The enlargement sits on the parent because the pedestal's own scale is animated from 0 to
    // 30; together they give 39.
    dinoPedestal->Parent()->SetLocalScale(DINO_STAGE_SCALE);
    dinoRewardPresenter->tip = Group(dinoRewardPresenter, "Tip", At(0, -180, 460, 56)).Self();
    // The qualification is needed: inside this class a plain Badge would find the virtual method
    // of that name.
    newDinoTip = kit::Badge(dinoRewardPresenter->tip, "NewDinoTip", Fill(), Key(tipKey), Palette::RARE).Self().Parent();
    dinoRewardPresenter->adButton = Group(dinoRewardPresenter, "AdButton", At(0, -450, 400, 108)).Self();
    dinoRewardButton =
        Button(dinoRewardPresenter->adButton, "DinoRewardButton", Fill(), Tone::Video, Key("get_more"), VIDEO_ICON);

    slidingRewardBarPresenter = engine::Instantiate(Bar::ADDRESS, &body).SetActive(false).Require<Bar>();
    slidingRewardBarPresenter->HoldWhilePressed(*dinoRewardButton);
    numberText = Label(body, "Number", At(220, -40, 170, 100), "", BANNER.Sized(80));
    claimButton = Button(body, "ClaimButton", At(0, -330, 380, 108), Tone::Confirm, Key("claim"));
}

Object& DinoPrizeDialog::PutOnPedestal(Object& pedestal, const DinoMetadataModel& species, int level)
{
    auto& look = StandOnPedestal(pedestal, species, level).Require<DinoRendererPresenter>();
    engine::After(look, 1s, [&look] { look.GrowlCloseUp(); });
    return look.Self();
}

Object& DinoPrizeDialog::StandOnPedestal(Object& pedestal, const DinoMetadataModel& species, int level)
{
    // Canvas units to a unit of the model, by body size, so that all fill the same room.
    constexpr std::array ZOOMS{90.0f, 50.0f, 40.0f, 30.0f, 15.0f};
    // The old figure has to be gone at once, not later, because the new one takes the same name
    // and the next call finds it by that name.
    engine::DestroyImmediate(pedestal.Find(DINO_OBJECT));
    auto& look = DinoRendererPresenter::InstantiateFigure(species, level, pedestal);
    // The body type is the index, so a type outside the five entries throws. The first type, at
    // 90, ends up with a local scale of 3 on the pedestal, the last, at 15, with 0.5.
    StandOn(look.Self().SetName(DINO_OBJECT), ZOOMS.at(static_cast<std::size_t>(species.bodyType)));
    return look.Self();
}

// Must run before OfferDino, which adds a click handler without removing earlier ones; otherwise
// one press would start a video for each past offer.
void DinoPrizeDialog::ResetDinoPrize()
{
    claimButton->Self().SetActive(false);
    claimButton->onClick.Clear();
    claimButton->onClick.Add(*this, [this] { Dismiss(); });
    // The text stays empty if the prize turns into a special species, since GrantMultiplied then
    // writes no multiplier.
    numberText->SetText("");
    dinoRewardButton->onClick.Clear();
    dinoRewardButton->Self().SetActive(true);
    dinoRewardPresenter->ResetObjs();
    dinoPedestal->SetLocalScale(0);
    slidingRewardBarPresenter->Self().SetActive(false);
    slidingRewardBarPresenter->SetCenterText("x5");
}

void DinoPrizeDialog::OfferDino(const DinoMetadataModel& species, std::string refer, engine::Action onRewarded,
                                engine::Action onDisplayed)
{
    // An ordinary species can become a special one at the bar's centre; one that already has a
    // rarity is multiplied there instead.
    slidingRewardBarPresenter->SetCenterText(species.rarity ? "x5" : "SP");
    PutOnPedestal(*dinoPedestal, species);
    // The species is captured by reference and read after the video, so it must outlive the offer.
    const auto grant = [this, &species, onRewarded](Bar::RewardType zone) {
        if (onRewarded)
            onRewarded();
        RevealMultiplied();
        // Granted right after the reveal starts, not when it ends, so closing the dialog during
        // the animation loses nothing.
        GrantMultiplied(species, zone);
    };
    dinoRewardButton->onClick.Add(*this, [=, this] { WatchVideoForZone(refer, grant, onDisplayed); });
}

void DinoPrizeDialog::WatchVideoForZone(std::string refer, std::function<void(Bar::RewardType)> onRewarded,
                                        engine::Action onDisplayed)
{
    if (!isShowing)
        return;
    slidingRewardBarPresenter->PauseAnimation();
    // The zone is read once the bar is paused and is kept with the callback, so the prize is the
    // one under the cursor at the press.
    const auto onClosed = [this, onRewarded,
                           zone = slidingRewardBarPresenter->CurrentRewardType.Value()](bool rewarded) {
        // The prize needs both a finished video and a dialog that is still showing; otherwise the
        // bar moves on.
        rewarded&& isShowing ? onRewarded(zone) : slidingRewardBarPresenter->PlayAnimation();
    };
    ZOKA::Ads::ADHelper::TryShow(ZOKA::Ads::ADPlacement::manual, engine::WhileAlive(*this, onClosed),
                                 onDisplayed ? onDisplayed : GameHelper::PlayClickSoundAndVibration, {},
                                 std::move(refer));
}

// Needs a `show` already begun by BeginPopIn. The pedestal and the presenter's animation join that
// sequence, while the light starts turning at once.
void DinoPrizeDialog::AppendDinoReveal()
{
    AppendPedestalRise(*dinoPedestal);
    dinoRewardPresenter->AttachAnim(show);
    dinoRewardPresenter->PlayLightRotationAnim();
}

void DinoPrizeDialog::AppendBar()
{
    Object& bar = slidingRewardBarPresenter->Self().SetLocalScale(0);
    // Activated by the sequence itself, so the bar stays hidden until the steps before it are
    // done.
    show.AppendCallback([&bar] { bar.SetActive(true); })
        .Append(engine::ScaleTo(bar, 1, 0.2s).SetEase(engine::Ease::OutBack));
}

void DinoPrizeDialog::RevealMultiplied()
{
    slidingRewardBarPresenter->Self().SetActive(false);
    SetCloseButtonShown(false);
    dinoRewardButton->Self().SetActive(false);
    // The offer is used up: with the button hidden and its handlers cleared, it cannot be taken
    // twice.
    dinoRewardButton->onClick.Clear();
    numberText->Self().SetActive(false);
    PlaySound("Upgrade");

    BeginPopIn(Badge());
    AppendDinoReveal();
    // The claim button and the number return when the sequence ends, so the player sees the prize
    // before being offered the way out.
    show.OnComplete([this] {
        claimButton->Self().SetActive(true);
        numberText->Self().SetActive(true);
    });
}

void DinoPrizeDialog::GrantMultiplied(const DinoMetadataModel& species, Bar::RewardType zone)
{
    auto& roster = Hub().DinoManager();
    // At the centre an ordinary species is exchanged for a single special dinosaur, on the
    // pedestal and in the roster, and no multiplied copies are added.
    if (zone == Bar::RewardType::Max && !species.rarity) {
        const DinoMetadataModel& special = roster.SelectSPModel(species);
        PutOnPedestal(*dinoPedestal, special);
        OnPrizeReplaced(special);
        roster.UnlockDino(roster.GenDinoModel(special.metaID));
        return;
    }
    numberText->SetText(fmt::format("x{}", Bar::MultiplierOf(zone)));
    // Each copy is generated and unlocked separately, so a multiplier of 3 shows "x3" and adds
    // three individual dinosaurs.
    for (int i = 0; i < Bar::MultiplierOf(zone); ++i)
        roster.UnlockDino(roster.GenDinoModel(species.metaID));
}
