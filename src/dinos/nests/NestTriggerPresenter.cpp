/*
 * Drives what a nest displays and does as the player walks through its two zones. The outer zone
 * swaps the bubbles for the billboard; the inner one collects what is stored and then opens the
 * dialog, or opens it at once when nothing is stored. The zone components merely filter for the
 * player and forward to the trigger above them. Fare, bubble and fountain follow events and a
 * one-second timer.
 */
#include "dinos/nests/NestTriggerPresenter.h"

#include "core/Tags.h"
#include "core/catalogues/SpriteManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "economy/billboards/RevenueBillBord.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "progression/tutorial/GuideManager.h"

using KRGame::Bus;
using KRGame::EventName;

namespace {

// Takes the reaction as a member pointer, so one tag check serves all four callbacks. The zone
// must sit below an object with a NestTriggerPresenter, as the parent is used unchecked.
void Forward(const engine::Component& zone, const engine::Collider& other, void (NestTriggerPresenter::*reaction)())
{
    if (other.HasTag(Tags::Player))
        (zone.Self().GetInParent<NestTriggerPresenter>()->*reaction)();
}

} // namespace

void NestTriggerPresenter::OnStart()
{
    const auto onRosterChanged = [this] {
        RefreshDinoBubble();
        RefreshFare();
    };
    for (const auto event :
         {EventName::DinoUnlocked, EventName::RemoveDino, EventName::DinoSettledNest, EventName::DinoRemoveFromNest})
        Bus().AddObserver(*this, event, onRosterChanged);
    Bus().AddObserver(*this, EventName::BuffStatusChanged, [this] { RefreshFare(); });
    // Catches changes that none of the events above announce, such as the stored coins that decide
    // on the fountain.
    engine::Every(*this, 100ms, 1s, [this] {
        UpdateTimerFired();
        RefreshDinoBubble();
        RefreshFare();
    });
    // What comes in is seen coming in, the tutorial's gift too, so that the board always says what stepping on pays.
    KRGame::Nests().OnGoodsStored.Add(*this, [this](const std::string& nestID) {
        // A hidden board can be left stale, because PlayerEnterBigTrigger fills it before showing
        // it.
        if (nestID == nestPresenter->nestID && billBoard->IsShowing())
            RefreshBillboard();
    });
    RefreshFare();
}

void NestTriggerPresenter::PlayerEnterBigTrigger()
{
    bubbles->SetActive(false);
    RefreshBillboard();
    billBoard->Show();
}

void NestTriggerPresenter::PlayerExitBigTrigger()
{
    billBoard->Dismiss();
    bubbles->SetActive(true);
}

// Each entry begins a new visit with a fresh number and no collecting under way. With goods
// stored, the board animates first and the dialog waits for its end.
void NestTriggerPresenter::PlayerEnterSmallTrigger()
{
    playerIsInInteractionTrigger = true;
    ++visits;
    collecting = false;
    if (nestPresenter->CurrentStoredCoin() <= 0 && nestPresenter->CurrentStoredDiamond() <= 0) {
        nestPresenter->PlayerEnterManagerTrigger();
        return;
    }
    // Comes before DealGainGoods, so the board starts from the amounts that are about to be
    // collected.
    RefreshBillboard();
    // Only for this visit: had he stepped off and on again meanwhile, the dialog opened then, and he may have gone on
    // from it, to the merge game say, which a dialog opened now would cover.
    const auto openDialog = [this, visit = visits] {
        if (!playerIsInInteractionTrigger || visit != visits)
            return;
        collecting = false;
        nestPresenter->PlayerEnterManagerTrigger();
    };
    // Raised before the animation starts, since openDialog clears it again; set afterwards, it
    // could stay up if the callback came at once.
    collecting = true;
    billBoard->PlayDealGoodsAnim([this] { UpdateTimerFired(); }, openDialog);
    nestPresenter->DealGainGoods();

    // The tutorial is moved on just for the first nest, and just while its guide is at the step
    // that asks for this collecting.
    auto& guide = KRGame::Hub().GuideManager();
    if (nestPresenter->nestID == KRGame::NestManager::NEST_1_ID &&
        guide.CurrentGuideID() == KRGame::GuideManager::Guide::Beginner_Guide_Deal_Nest_1_Goods)
        guide.RefreshGuide();
}

// Counts as a new visit, so a dialog still pending from the earlier one is dropped by its number.
void NestTriggerPresenter::PlayerStaysOnSmallTrigger()
{
    if (playerIsInInteractionTrigger)
        PlayerEnterSmallTrigger();
}

void NestTriggerPresenter::PlayerExitSmallTrigger()
{
    // Makes a pending openDialog return without effect, so no dialog opens after the player has
    // left.
    playerIsInInteractionTrigger = false;
    collecting = false;
    nestPresenter->PlayerExitManagerTrigger();
}

void NestTriggerPresenter::RefreshBillboard()
{
    const double diamonds = nestPresenter->CurrentStoredDiamond();
    billBoard->SetTitle(KRGame::Nests().TitleOf(nestPresenter->NestModel()));
    billBoard->SetCoinCapacity(nestPresenter->CurrentStoredCoin(), nestPresenter->CoinCapacity());
    billBoard->SetDiamondCapacityActive(diamonds > 0);
    // Diamonds are shown against their own amount, so that part always reads as full; it is hidden
    // at zero.
    billBoard->SetDiamondCapacity(diamonds, diamonds);
    RefreshFare();
}

// The empty hint needs an unlocked nest as well as a zero price, so a nest that isn't built yet
// doesn't ask for dinosaurs.
void NestTriggerPresenter::RefreshFare()
{
    const double price = nestPresenter->DinoVisitPrice();
    SettleDino->SetActive(price == 0 && nestPresenter->NestModel().IsUnlocked());
    fareText->SetText(KRGame::KrHelper::DisplayCoin(price));
}

void NestTriggerPresenter::RefreshDinoBubble()
{
    const auto candidates = nestPresenter->UnNestedDinoModelsWithNestID();
    dinoBubble->SetActive(!candidates.empty());
    if (candidates.empty())
        return;
    // Shows the first candidate only. If its icon can't be had, the former sprite stays.
    if (auto icon = SpriteManager::Instance().DinoIcons().ValueOr(candidates.front()->metadata->path))
        dinoIcon->SetSprite(std::move(icon));
}

void NestTriggerPresenter::UpdateTimerFired()
{
    constexpr float SHARE_WORTH_SHOWING = 0.05f;
    const auto capacity = static_cast<float>(nestPresenter->CoinCapacity());
    // With a capacity of 1000 the fountain runs from 50 coins up. The check for a positive
    // capacity comes first and keeps the division from a zero.
    coinParticle->SetActive(capacity > 0 &&
                            static_cast<float>(nestPresenter->CurrentStoredCoin()) / capacity >= SHARE_WORTH_SHOWING);
}

void NestBigTriggerPresenter::OnTriggerEnter(engine::Collider& other)
{
    Forward(*this, other, &NestTriggerPresenter::PlayerEnterBigTrigger);
}

void NestBigTriggerPresenter::OnTriggerExit(engine::Collider& other)
{
    Forward(*this, other, &NestTriggerPresenter::PlayerExitBigTrigger);
}

void NestSmallTriggerPresenter::OnTriggerEnter(engine::Collider& other)
{
    Forward(*this, other, &NestTriggerPresenter::PlayerEnterSmallTrigger);
}

void NestSmallTriggerPresenter::OnTriggerExit(engine::Collider& other)
{
    Forward(*this, other, &NestTriggerPresenter::PlayerExitSmallTrigger);
}
