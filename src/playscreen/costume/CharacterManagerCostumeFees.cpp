/*
 * Makes visitors who walk near the costumed character stop, watch and pay. One tick of
 * DealNPCsStatus puts each active visitor through TryAttract, adds up the fees of those it catches
 * and pays the sum out once, two seconds later. Meanwhile each caught visitor plays its own chain
 * of timed steps from StopToWatch to PayAndWalkOn. The chain and the payment run on separate
 * timers, so a change to one delay has to be matched in the other. hasPaidNPCIDs carries over from
 * tick to tick and keeps a walking visitor from paying twice.
 */
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/director/NPCManager.h"

namespace KRGame {
namespace {

constexpr float normalPayRate = 0.6f;
constexpr float seniorPayRate = 1.5f;
// How many visitors pay coins in one tick. The others only go through the motions.
constexpr int NORMAL_PAYER_LIMIT = 20;
constexpr int SENIOR_PAYER_LIMIT = 50;
/// Of a minute's income.
constexpr double FEE_SHARE = 0.1;

void PayAndWalkOn(NPCPresenter& visitor)
{
    visitor.PlayAnim(NPCPresenter::AnimationState::Pay);
    visitor.NpcDropMoneyPresenter->PlayOnce(0.5s);
    engine::After(visitor, 1s, [&visitor] {
        visitor.PlayAnim(NPCPresenter::AnimationState::Walk);
        // Ends the interruption that StopToWatch began.
        visitor.SetIsInterrupted(false);
    });
}

void StopToWatch(NPCPresenter& visitor, engine::Vec3 mascot)
{
    visitor.SetIsInterrupted(true);
    engine::TurnToFace(visitor.Self(), mascot, 1s, true);
    visitor.PlayAnim(NPCPresenter::AnimationState::Idle);
    engine::After(visitor, 0.5s, [&visitor] {
        visitor.PlayAnim(NPCPresenter::AnimationState::Idle);
        visitor.NpcUIPresenter->ShowProgressBar(1s, [&visitor] { PayAndWalkOn(visitor); });
    });
}

double DiamondFee(const NPCMetaData& type)
{
    // The casts drop fractions, so a range of 0.2 to 0.8 becomes 0 to 0; the floor of 1 still
    // yields a diamond.
    return std::max(GameHelper::random().Next(static_cast<int>(type.MinDiamond), static_cast<int>(type.MaxDiamond)), 1);
}

double CoinFee(const NPCMetaData& type, float payRate, std::int64_t coinsPerPerson)
{
    const float boost = Hub().BuffManager().CurrentRateFor(BuffManager::GrowthType::DoubleCoin);
    // With a rate of 1, a boost of 1 and 100 coins per person, a normal costume earns 60 and a
    // senior one 150.
    return std::nearbyint(type.CurrentRate() * payRate * static_cast<float>(coinsPerPerson) * boost);
}

void PayOut(double coins, double diamonds)
{
    if (coins > 0)
        Hub().coinManage().IncreaseCoin(coins);
    if (diamonds > 0)
        Hub().diamondManager().IncreaseDiamond(diamonds);
    if (auto* player = Hub().PlayerPresenter())
        player->PlayCollectCoinsThenDiamonds(coins, diamonds);
}

} // namespace

std::int64_t CharacterManager::CreateCoinsPerPersonPerMin()
{
    // The cast drops the fraction: an income of 1234 gives 123, and one below 10 gives 0, which
    // makes the coin fees 0 too.
    return static_cast<std::int64_t>(BuffManager::IncomeWithBoosts() * FEE_SHARE);
}

bool CharacterManager::TryAttract(NPCPresenter& visitor)
{
    const NPCModel& model = *visitor.NpcModel;
    if (visitor.IsTaskNPC)
        return false;
    const bool isWalking = model.CurrentPurposeStatus == NPCModel::PurposeStatus::Move;
    // Tested before the distance and without touching the interruption, so that a later tick does
    // not release a visitor who is still being held to watch.
    if (isWalking && hasPaidNPCIDs.contains(model.ID))
        return false;
    const engine::Vec3 mascot = CurrentCharacterObjTransform().Position();
    // The edge is out of reach: a visitor at exactly CosplayDistance() is let go.
    if (!isWalking || glm::distance(visitor.Self().Position(), mascot) >= static_cast<float>(CosplayDistance())) {
        visitor.SetIsInterrupted(false);
        return false;
    }
    hasPaidNPCIDs.insert(model.ID);
    StopToWatch(visitor, mascot);
    return true;
}

void CharacterManager::DealNPCsStatus()
{
    const std::int64_t coinsPerPerson = CreateCoinsPerPersonPerMin();
    // Counts down for common visitors alone. If a normal costume catches 25 of them, 20 pay and 5
    // just act, yet all 25 are entered in hasPaidNPCIDs.
    int payersLeft = isCosplaySeniorType ? SENIOR_PAYER_LIMIT : NORMAL_PAYER_LIMIT;
    double coins = 0;
    double diamonds = 0;
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters) {
        if (!TryAttract(*visitor))
            continue;
        const NPCModel& model = *visitor->NpcModel;
        if (model.level == NPCModel::Level::Important)
            diamonds += DiamondFee(model.MetaData);
        else if (payersLeft-- > 0)
            coins += CoinFee(model.MetaData, isCosplaySeniorType ? seniorPayRate : normalPayRate, coinsPerPerson);
    }
    if (coins <= 0 && diamonds <= 0)
        return;
    ClearCostumeTip();
    // Two seconds span the half-second pause and the one-second bar of StopToWatch, so the money
    // arrives during the paying step. The sums are captured by value, as the locals are gone by
    // then.
    engine::After(*this, 2s, [coins, diamonds] { PayOut(coins, diamonds); });
}

// Lifts the interruption from each active visitor, task visitors included; hasPaidNPCIDs keeps its
// entries.
void CharacterManager::RecoverNPCsStatus()
{
    for (const auto& [id, visitor] : NPCManager::Instance().ActiveNPCPresenters)
        visitor->SetIsInterrupted(false);
}

} // namespace KRGame
