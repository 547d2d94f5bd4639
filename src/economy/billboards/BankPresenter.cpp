/*
 * Shows when a bank has coins or diamonds to collect and opens the dialog for them. The amounts
 * are asked from BuffManager by groundPartType each time and not kept here. A timed check switches
 * the coin effect, the info zone shows and hides the title board, and the interaction zone opens
 * and closes the dialog. BankTriggerPresenter finds the bank two levels above itself and passes on
 * the player's entering and leaving.
 */
#include "economy/billboards/BankPresenter.h"

#include "core/Tags.h"
#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "economy/billboards/RevenueBillBord.h"
#include "economy/boosts/BuffManager.h"
#include "economy/effects/MoneyParticlePresenter.h"
#include "engine/physics/Collider.h"
#include "park/constructions/ConstructionManager.h"
#include "progression/rewards/OneTimeGainGoodsDialog.h"

using KRGame::Hub;

namespace {

/// Seconds.
constexpr float BUBBLE_REFRESH_INTERVAL = 5;
// The share of the capacity that the coins must exceed: with room for 1000, the effect starts
// above 50.
constexpr float BUBBLE_FILL = 0.05f;

void BuildBankBillboard(engine::Object& root)
{
    auto& presenter = root.Add<BankBillboardPresenter>();
    presenter.billBord = RevenueBillBord::Build(root, false);
    // Hidden until RefreshBubble finds enough coins.
    presenter.coinParticle = MoneyParticlePresenter::Build(root, engine::ZERO).SetActive(false);
}

const engine::Template BANK_BILLBOARD("Prefabs/BillBoard/BankBillboard", BuildBankBillboard);

} // namespace

bool BankPresenter::HasGoods() const
{
    const auto& boosts = Hub().BuffManager();
    return boosts.CurrentTotalNeedGainCoins(groundPartType) > 0 ||
           boosts.CurrentTotalNeedGainDiamonds(groundPartType) > 0;
}

void BankPresenter::OnFixedUpdate()
{
    // A negative time stamp skips the wait, so the check then runs at once.
    if (latestAutoRefreshTs >= 0 && engine::GameTime() - latestAutoRefreshTs <= BUBBLE_REFRESH_INTERVAL)
        return;
    latestAutoRefreshTs = engine::GameTime();
    const auto status = Constructions().GetSingleConstructionIDStatus(GameObjectName());
    // In any other status the effect stays as it was last set.
    if (status == ConstructionStatus::UnlockedAndDisplaying || status == ConstructionStatus::UnlockedAndReplaced)
        RefreshBubble();
}

void BankPresenter::RefreshBubble()
{
    const auto& boosts = Hub().BuffManager();
    // Only coins count here, so a bank that holds nothing but diamonds shows no effect although
    // HasGoods is true. The comparison is strict, so no coins and no capacity also give none.
    billBoardPresenter->coinParticle->SetActive(boosts.CurrentTotalNeedGainCoins(groundPartType) >
                                                boosts.CurrentTotalCoinCapacity(groundPartType) * BUBBLE_FILL);
}

void BankPresenter::OnInfoTriggerEntered()
{
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (HasGoods())
        billBoardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->Catalogue().DisplayKey).Show();
}

void BankPresenter::OnInfoTriggerExited()
{
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    // Dismissed without asking HasGoods, since the goods may have been collected while the board
    // was up.
    billBoardPresenter->billBord->Dismiss();
}

void BankPresenter::OnInteractionTriggerEntered()
{
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (HasGoods())
        Dialogs().GetOneTimeGainGoodsDialog().Show(groundPartType);
}

void BankPresenter::OnInteractionTriggerExited()
{
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    // The player may have entered while there was nothing to collect, so the dialog need not have
    // been loaded.
    if (Dialogs().OneTimeGainGoodsDialogLoaded())
        Dialogs().GetOneTimeGainGoodsDialog().Dismiss();
}

namespace ZOKA::Game::PlayRoom {

BankPresenter* BankTriggerPresenter::Bank()
{
    engine::Object* parent = Self().Parent();
    engine::Object* grandparent = parent ? parent->Parent() : nullptr;
    // Gives null when either ancestor is absent or the upper one is no bank, and the triggers
    // below then do nothing.
    return grandparent ? grandparent->Get<BankPresenter>() : nullptr;
}

void BankTriggerPresenter::OnTriggerEnter(engine::Collider& other)
{
    // Colliders without the player's tag are ignored, so nothing else that enters the zone opens
    // the dialog.
    if (BankPresenter* bank = Bank(); bank && other.HasTag(Tags::Player))
        bank->OnInteractionTriggerEntered();
}

void BankTriggerPresenter::OnTriggerExit(engine::Collider& other)
{
    if (BankPresenter* bank = Bank(); bank && other.HasTag(Tags::Player))
        bank->OnInteractionTriggerExited();
}

} // namespace ZOKA::Game::PlayRoom
