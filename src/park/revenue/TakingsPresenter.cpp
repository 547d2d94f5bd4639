#include "park/revenue/TakingsPresenter.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/KrHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/billboards/RevenueConstructionBillboardPresenter.h"
#include "economy/boosts/BuffManager.h"
#include "park/constructions/ConstructionDialog.h"
#include "park/constructions/ConstructionManager.h"

namespace ZOKA::Game::PlayRoom {
namespace {

/// Seconds.
constexpr float BUBBLE_REFRESH_INTERVAL = 5;
constexpr float BUBBLE_FILL = 0.05f;
/// A ring beside another, such as a coin ring beside a check-in ring, may take the avatar for a few frames as he steps
/// onto its neighbour. Its dialog opens once he has stayed, so that it never fades in only to close half seen.
constexpr engine::Seconds STAY_BEFORE_OPENING = 0.2s;

} // namespace

bool TakingsPresenter::IsBuilt() const
{
    const auto status = Constructions().GetSingleConstructionIDStatus(GameObjectName());
    return status == ConstructionStatus::UnlockedAndDisplaying || status == ConstructionStatus::UnlockedAndReplaced;
}

double TakingsPresenter::ShownFare() const
{
    using Boost = ::KRGame::BuffManager::GrowthType;
    auto& boosts = ::KRGame::Hub().BuffManager();
    return double{boosts.CurrentRateFor(Boost::DoubleNPC)} * boosts.CurrentRateFor(Boost::DoubleCoin) *
           CurrentItemModel()->PanelUnitGains();
}

void TakingsPresenter::OnFixedUpdate()
{
    if (latestAutoRefreshTs >= 0 && engine::GameTime() - latestAutoRefreshTs <= BUBBLE_REFRESH_INTERVAL)
        return;
    // A building that has just been paid for is still rising, and gets its store only once it stands: its bubble
    // starts then, at once, rather than looking for a store that is not there yet.
    if (!IsBuilt() || !IsOpen())
        return;
    latestAutoRefreshTs = engine::GameTime();
    RefreshResidentBubble();
}

bool TakingsPresenter::IsOpen() const
{
    return Constructions().DisplayedConstructionDict().contains(GameObjectName());
}

void TakingsPresenter::RefreshResidentBubble()
{
    const ConsFunctionStoredModel* store = CurrentFunctionModel();
    if (billboardPresenter)
        billboardPresenter->coinParticle->SetActive(store &&
                                                    store->coin >= CurrentItemModel()->MaxGain() * BUBBLE_FILL);
}

void TakingsPresenter::RefreshBillboard(const ConsFunctionStoredModel* store)
{
    if (!store || !billboardPresenter)
        return;
    billboardPresenter->fareText->SetText(::KRGame::KrHelper::DisplayCoin(ShownFare()));
    auto& board = *billboardPresenter->billBord;
    board.SetCoinCapacity(store->coin, CurrentItemModel()->MaxGain());
    board.SetDiamondCapacityActive(store->Diamond > 0);
    board.SetDiamondCapacity(store->Diamond, store->Diamond);
}

void TakingsPresenter::OnInfoTriggerEntered()
{
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!IsDisplaying() || !billboardPresenter)
        return;
    RefreshBillboard(CurrentFunctionModel());
    billboardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->Catalogue().DisplayKey).Show();
}

void TakingsPresenter::OnInfoTriggerExited()
{
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    if (IsDisplaying() && billboardPresenter)
        billboardPresenter->billBord->Dismiss();
}

bool TakingsPresenter::HasWorkAtRing() const
{
    // Until its coins have landed and its dialog opens, it is still collecting.
    const ConsFunctionStoredModel* store = IsBuilt() ? CurrentFunctionModel() : nullptr;
    return collecting || (store && store->HasMoney());
}

bool TakingsPresenter::ShowsRingDialog() const
{
    const ConstructionItemModel* model = CurrentItemModel();
    return model && Dialogs().ConstructionDialogLoaded() && Dialogs().GetConstructionDialog().IsShowingFor(*model);
}

void TakingsPresenter::OnInteractionTriggerEntered()
{
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    ++visits;
    collecting = false;
    if (!IsBuilt())
        return;
    const ConsFunctionStoredModel* store = CurrentFunctionModel();
    if (!store || !store->HasMoney()) {
        opening = engine::After(*this, STAY_BEFORE_OPENING, [this] {
            if (PlayerIsInInteractionTrigger())
                OpenDialog();
        });
        return;
    }
    RefreshBillboard(store);
    DealGainGoods();
    // Only for this visit, as for a nest.
    const auto onCollected = [this, visit = visits] {
        if (!PlayerIsInInteractionTrigger() || visit != visits)
            return;
        collecting = false;
        OpenDialog();
    };
    collecting = true;
    if (billboardPresenter)
        billboardPresenter->billBord->PlayDealGoodsAnim([this] { RefreshResidentBubble(); }, onCollected);
    else
        onCollected();
}

void TakingsPresenter::OnInteractionTriggerExited()
{
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    opening.Stop();
    collecting = false;
    if (IsDisplaying())
        Dialogs().GetConstructionDialog().Dismiss();
}

void TakingsPresenter::OpenDialog()
{
    Dialogs().GetConstructionDialog().Initialize(CurrentItemModel()).Show();
}

} // namespace ZOKA::Game::PlayRoom
