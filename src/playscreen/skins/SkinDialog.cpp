/*
 * Runs the skin page, where the centred skin decides which buttons are on offer. The gallery's
 * callback leads to ShowOffersFor, which clears the buttons and turns on the fitting ones; their
 * taps unlock, buy or wear. Locks are kept in the character manager's skin map, the number of
 * boxes bought in the player preferences, and the worn skin in the SkinPresenter of the player's
 * body. Without that presenter the callback is not set and no offers appear.
 */
#include "playscreen/skins/SkinDialog.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/skins/BlindBox.h"
#include "playscreen/skins/NewSkinDialog.h"
#include "playscreen/skins/SkinPresenter.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

/// Diamonds, for each blind box bought before.
constexpr std::int64_t PRICE_RISE = 5;

CharacterManager::SkinModelMap& Skins()
{
    return Hub().CharacterManager().SkinModels();
}

int BlindBoxesBought()
{
    return GameHelper::GetPlayerPrefForInt(SkinDialog::Keys::UNLOCK_SKIN_WITH_DIAMOND_TIMES);
}

void BuildSkinDialog(engine::Object& root)
{
    using namespace kit;
    auto& page = root.Add<SkinDialog>();
    // The stage takes whatever height the window gives the page; the hint and the buttons keep to its foot.
    auto& stage = Panel(Put(root, Fill()), "Stage", Fill({0, 48, 0, 208}), Surface::Blue);
    LightBurst(stage, At(0, 10, 620, 620), engine::WHITE);
    page.galleryPresenter = Group(stage, "Gallery", Fill({6, 40, 6, 0})).Self().Add<GalleryPresenter>();
    page.indexText = Badge(stage, "Index", Top(0, -24, 150, 48), "", Palette::SEA);
    Label(root, "Hint", Bottom(0, 156, 660, 44), Key("skin_swipe"), NOTE);

    auto& buttons = Row(root, "Buttons", Bottom(0, 28, 690, 116));
    const auto add = [&](const char* name, Tone tone, const Words& words, std::string_view icon) -> ui::Button& {
        auto& button = Button(buttons, name, Sized(330, 116), tone, words, icon);
        // Stays hidden, and without a handler, until Offer turns it on.
        button.Self().SetActive(false);
        return button;
    };
    page.useButton = add("UseButton", Tone::Confirm, Key("skin_wear"), "");
    page.unlockButton = add("UnlockButton", Tone::Confirm, Key("skin_unlock"), "");
    page.diamondButton = add("DiamondButton", Tone::Diamond, "", "Diamond");
    // This button and the next show progress only, and a tap on them just gives the error sound,
    // hence the disabled tone.
    page.adButton = add("AdButton", Tone::Disabled, "", VIDEO_ICON);
    page.onlineButton = add("OnlineButton", Tone::Disabled, "", "Clock");
    page.diamondButtonText = LabelOf(page.diamondButton);
    page.adButtonText = LabelOf(page.adButton);
    page.onlineButtonText = LabelOf(page.onlineButton);
    AddCaption(*page.diamondButton, Key("skin_blind_box"));
    AddCaption(*page.adButton, Key("skin_videos"));
    AddCaption(*page.onlineButton, Key("skin_days"));
}

const engine::Template SKIN_DIALOG("SkinDialog", BuildSkinDialog);

} // namespace

void SkinDialog::OnStart()
{
    const auto* body = Hub().CharacterManager().CurrentNormalCharacterController();
    characterSkinPresenter = body ? body->Self().Get<SkinPresenter>() : nullptr;
    if (!characterSkinPresenter)
        return;
    // Scrolling has to wait for the cells. CentreCell then calls back into ShowOffersFor, which
    // brings up the first offers.
    galleryPresenter->OnCellsLoaded.Add(*this, [this] {
        galleryPresenter->ScrollToCell(WornSkin());
        galleryPresenter->RefreshScale();
    });
    galleryPresenter->onScrollToCell = [this](SkinType skin) { ShowOffersFor(skin); };
}

void SkinDialog::OnShown()
{
    // Until the cells are loaded, scrolling is left to the OnCellsLoaded handler.
    if (galleryPresenter->IsCellsLoaded() && characterSkinPresenter)
        galleryPresenter->ScrollToCell(WornSkin());
    Tracker::Send(Tracker::Category::DIALOG, "store", "skin_page_open");
}

void SkinDialog::DestroyAllCells()
{
    // The shop can still be touched while it fades.
    ClearOffers();
    galleryPresenter->DestroyAllCell();
}

SkinDialog::SkinType SkinDialog::WornSkin() const
{
    // The presenter has no skin until its first ChangeSkin, and that counts as Classic. Callers
    // must have checked characterSkinPresenter.
    return characterSkinPresenter->CurrentSkinType().value_or(SkinType::Classic);
}

void SkinDialog::ClearOffers()
{
    for (engine::ui::Button* button : {unlockButton, diamondButton, adButton, onlineButton, useButton}) {
        button->Self().SetActive(false);
        // Offer adds a handler and does not replace one. Without this, each scroll would leave
        // another behind, and a single tap could buy several boxes.
        button->onClick.Clear();
    }
}

void SkinDialog::Offer(engine::ui::Button& button, engine::Action action)
{
    button.Self().SetActive(true);
    button.onClick.Add(*this, std::move(action));
}

void SkinDialog::ShowOffersFor(SkinType skin)
{
    const SkinModel* model = Skins().Find(skin);
    if (!model)
        return;
    ClearOffers();
    // Places count from 0, so the first of 12 skins reads "1/12".
    indexText->SetText(fmt::format("{}/{}", galleryPresenter->PlaceOf(skin) + 1, Skins().size()));

    if (model->IsUnlocked) {
        const SkinModel* worn = Skins().Find(WornSkin());
        if (!worn)
            return;
        // The skin already worn gets no use button.
        if (worn->Name != model->Name)
            Offer(*useButton, [this] { Use(); });
    }
    // A locked skin with Rate 0 has its own way to be unlocked. A locked one with Rate 5, or one
    // that is already unlocked, brings up the blind box, which can then stand beside the use
    // button.
    model->IsUnlocked || model->Rate != 0 ? OfferBlindBox() : OfferFreeUnlock(skin);
}

void SkinDialog::OfferFreeUnlock(SkinType skin)
{
    const SkinModel& model = Skins().at(skin);
    if (model.ShouldBeUnlocked()) {
        Offer(*unlockButton, [this, skin] { UnlockForFree(skin); });
    } else if (model.NeedADCount > 0) {
        // Videos go before days, so a skin that asks for both shows its videos here. With 3
        // watched of 5 it reads "3/5".
        adButtonText->SetText(fmt::format("{}/{}", GameHelper::TotalWatchedADCount(), model.NeedADCount));
        Offer(*adButton, GameHelper::PlayClickErrorSoundAndVibration);
    } else if (model.NeedOnlineDaysCount > 0) {
        onlineButtonText->SetText(fmt::format("{}/{}", GameHelper::TotalLoginDayCount(), model.NeedOnlineDaysCount));
        Offer(*onlineButton, GameHelper::PlayClickErrorSoundAndVibration);
    }
}

void SkinDialog::OfferBlindBox()
{
    // Once no weighted skin is left to win, the button stays hidden, which also keeps BuyBlindBox
    // from drawing out of nothing.
    if (BlindBox::TotalWeight(Skins()) == 0)
        return;
    // The first box costs 30, the second 35, and the fourth 30 + 5 * 3 = 45.
    const std::int64_t price = unlockDiamondCount + PRICE_RISE * BlindBoxesBought();
    diamondButtonText->SetText(std::to_string(price));
    // The handler keeps the price that is on the label, so that is the one charged.
    Offer(*diamondButton, [this, price] { BuyBlindBox(price); });
}

void SkinDialog::UnlockForFree(SkinType skin)
{
    GameHelper::PlayClickSoundAndVibration();
    SkinModel& model = Skins().at(skin);
    // The model is a reference into the shared map, so the skin counts as unlocked everywhere from
    // here on.
    model.IsUnlocked = true;
    unlockButton->Self().SetActive(false);
    galleryPresenter->HideLockMark(skin);
    Dialogs().GetNewSkinDialog().SetInfo(skin).Show();
    // A skin that asked for both videos and days sends both events.
    if (model.NeedADCount != 0)
        Tracker::Send(Tracker::Category::DIALOG, "skin", "unlock_with_ad");
    if (model.NeedOnlineDaysCount != 0)
        Tracker::Send(Tracker::Category::DIALOG, "skin", "unlock_with_login");
}

void SkinDialog::BuyBlindBox(std::int64_t price)
{
    auto& wallet = Hub().diamondManager();
    // Leaves before the count, the wallet or a lock has changed.
    if (!wallet.CanAffordOrComplain(static_cast<double>(price)))
        return;
    // Raised before ScrollToCell rebuilds the offers below, so after a box for 30 the button reads
    // 35.
    GameHelper::SetPlayerPrefForInt(Keys::UNLOCK_SKIN_WITH_DIAMOND_TIMES, BlindBoxesBought() + 1);
    GameHelper::PlayClickSoundAndVibration();
    wallet.ConsumeDiamond(static_cast<double>(price), "unlock_single_skin");

    // The total and the draw must see the same map, as PrizeAt throws for a place beyond the
    // weights. The prize is therefore marked as unlocked only afterwards, when its weight becomes
    // 0.
    const SkinType won = BlindBox::PrizeAt(Skins(), GameHelper::random().Next(BlindBox::TotalWeight(Skins())));
    Skins().at(won).IsUnlocked = true;
    galleryPresenter->HideLockMark(won);
    galleryPresenter->ScrollToCell(won);

    NewSkinDialog& dialog = Dialogs().GetNewSkinDialog().SetInfo(won);
    // The action uses this page, which may be gone by the time the dialog is dismissed.
    dialog.onDismiss = engine::WhileAlive(*this, [this, won] { galleryPresenter->ScrollToCell(won); });
    dialog.Show();
    Tracker::Send(Tracker::Category::DIALOG, "skin", "unlock_with_diamond");
}

void SkinDialog::Use()
{
    GameHelper::PlayClickSoundAndVibration();
    // The button stays up during a drag, when another cell may already be in the middle. The skin
    // is therefore read at the tap, and worn only if it is unlocked.
    if (const SkinType skin = galleryPresenter->CenterSkinType(); Skins().at(skin).IsUnlocked) {
        characterSkinPresenter->ChangeSkin(skin, true);
        useButton->Self().SetActive(false);
    }
    OnUseButtonClicked();
}
