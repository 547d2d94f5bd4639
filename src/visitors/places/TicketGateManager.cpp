/*
 * Serves visitors at the wickets of three ticket gates, from choosing a line to walking them
 * through. RefreshWicketsStatus works out which lines are open and gives them a behaviour that
 * calls OnCheckInNpcEnter; from there a visit passes through Serve, TakeFare and LetThrough, after
 * a wait if check-in at the main gate is not enabled. A CheckIn carries the facts of one visit
 * through the delayed callbacks. The wicket tables also feed the choice of a line and the
 * throughput figures, so both reflect the latest refresh.
 */
#include "visitors/places/TicketGateManager.h"

#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "progression/missions/MainMissionsManager.h"
#include "visitors/actor/NPCDropMoneyPresenter.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/actor/NPCUIPresenter.h"
#include "visitors/lines/NPCQueue.h"
#include "visitors/lines/NPCTourManager.h"

namespace KRGame {
namespace {

using Tag = TicketGateManager::TicketGateTag;
using Anim = NPCPresenter::AnimationState;

constexpr std::array GATES{Tag::Gate1, Tag::Gate2, Tag::Gate3};
/// Seconds. The main gate's first wicket is open before it has an attendant, for the player to serve.
constexpr float DEFAULT_SERVING_TIME = 1;
/// The last part of every serving time, after the bar has filled.
constexpr engine::Seconds PAYING_TIME = 1s;
constexpr engine::Seconds BURST_DELAY = 0.5s;
constexpr engine::Seconds SULKING_TIME = 2s;
constexpr float INSIDE_Z = 15;
constexpr float OUTSIDE_Z = 8;
constexpr float SECONDS_PER_MINUTE = 60;

const char* IdOf(Tag tag)
{
    using Keys = TicketGateManager::GateKeys;
    return tag == Tag::Gate2 ? Keys::GATE_2_ID : tag == Tag::Gate3 ? Keys::GATE_3_ID : Keys::GATE_1_ID;
}

/// Null unless it is built.
ConstructionItemModel* BuiltGate(Tag tag)
{
    ConstructionItemModel* gate = Constructions().ItemModel(IdOf(tag));
    return gate && gate->IsUnlocked() ? gate : nullptr;
}

auto& LinesOf(Tag tag)
{
    auto& tour = NPCTourManager::Instance();
    return tag == Tag::Gate2 ? tour.gate2NPCQueues : tag == Tag::Gate3 ? tour.gate3NPCQueues : tour.gate1NPCQueues;
}

float ServingTime(ConstructionItemModel& gate, const ConstructionItemModel::AbilityModel* wicket)
{
    // ImpactValue is a percentage of extra speed: a CashingTime of 6 with an impact of 100 gives 6
    // / 2 = 3 seconds.
    return wicket ? static_cast<float>(gate.CashingTime() / (1 + wicket->ImpactValue / 100)) : DEFAULT_SERVING_TIME;
}

// A gate is recognised by the exact text of DescriptionOf, which destinations carry as their name.
// With no current stop, or another name, the order is that of GATES.
std::array<Tag, 3> GatesByPreference(const NPCPresenter& visitor)
{
    const auto* stop = visitor.NpcModel->CurrentPurposeModel();
    const std::string name = stop ? stop->Destination.Name : "";
    if (name == DescriptionOf(Tag::Gate2))
        return {Tag::Gate2, Tag::Gate1, Tag::Gate3};
    if (name == DescriptionOf(Tag::Gate3))
        return {Tag::Gate3, Tag::Gate1, Tag::Gate2};
    return GATES;
}

/// Sends the visitor straight north or south from its current stop.
void WalkThrough(NPCPresenter& visitor, float z, void (*onArrived)(NPCPresenter&))
{
    // Without a current stop nothing happens, and onArrived is not called.
    const auto* stop = visitor.CurrentPurposeModel();
    if (!stop)
        return;
    const engine::Vec3 goal{stop->Destination.Position.x, stop->Destination.Position.y, z};
    visitor.PlayAnim(Anim::Walk);
    visitor.SetAgentDestination(goal);
    visitor.SetDoSomethingFinishedMoving(goal, onArrived);
}

void GoHomeAngrily(NPCPresenter& visitor)
{
    visitor.PlayAnim(Anim::Angry);
    visitor.NpcUIPresenter->ShowExpression(Anim::Angry);
    engine::After(visitor, SULKING_TIME, [&visitor] {
        // The model can be gone after the two seconds of sulking, and then there is nobody to send
        // home.
        if (!visitor.NpcModel)
            return;
        visitor.SetAgentIsStopped(false);
        visitor.NpcModel->ForceChangeToOverStatus();
        visitor.MoveToCurrentDestination();
    });
}

} // namespace

/// One visitor at the head of one wicket's line.
struct TicketGateManager::CheckIn {
    ConstructionItemModel* gate;
    engine::Ref<NPCPresenter> visitor;
    NPCQueue* line;
    float servingTime;
    WicketType wicketType;
    /// The wicket's ability when the visitor got there; null for the default wicket.
    const ConstructionItemModel::AbilityModel* ability;

    // Serving in person cuts the bar short. So does an upgrade of this wicket, noticed by
    // comparing its level now with the one at the visitor's arrival; the default wicket has no
    // ability to compare.
    bool IsCutShort() const
    {
        const auto* now = ability ? gate->UnlockedAbilityModel(wicketType) : nullptr;
        return gate->IsArtificialCheckin() || (now && now->Level() > ability->Level());
    }
};

std::string DescriptionOf(Tag gateTag)
{
    return "TicketGateTag." + engine::NameOf(gateTag);
}

Tag TicketGateManager::SelectGateTagForConsID(std::string_view constructionId)
{
    const auto found = std::ranges::find(GATES, constructionId, IdOf);
    return found == GATES.end() ? Tag::Unknown : *found;
}

int TicketGateManager::TotalWicketCountForGate(Tag gateTag)
{
    if (gateTag == Tag::Gate1)
        return 3;
    return gateTag == Tag::Gate2 || gateTag == Tag::Gate3 ? 4 : 0;
}

engine::Vec3 TicketGateManager::LeaveStartPosition()
{
    constexpr double LANE_EAST_X = -1.2;
    constexpr double LANE_WIDTH = 4.4;
    // x lies between -1.2 and -5.6: a draw of 0.5 gives -1.2 - 2.2 = -3.4.
    return {static_cast<float>(LANE_EAST_X - GameHelper::random().NextDouble() * LANE_WIDTH), 3.0927f, 17};
}

void TicketGateManager::RefreshWicketsStatus()
{
    // Reading a gate's abilities can grant the automatic ones, which comes back here. So the tables are set last.
    Wickets first = OpenWickets(Tag::Gate1);
    Wickets second = OpenWickets(Tag::Gate2);
    gate3UnlockedWickets = OpenWickets(Tag::Gate3);
    gate2UnlockedWickets = std::move(second);
    gate1UnlockedWickets = std::move(first);

    unlockedWickets.clear();
    for (const Tag tag : GATES) {
        for (const auto& [line, servingTime] : WicketsOf(tag))
            unlockedWickets.push_back(line);
    }
}

// Empty for a gate that is not built. Relies on the wicket types having consecutive values from
// WicketIndex1 on, in the order of the gate's lines.
TicketGateManager::Wickets TicketGateManager::OpenWickets(Tag gateTag)
{
    Wickets open;
    ConstructionItemModel* gate = BuiltGate(gateTag);
    for (int i = 0; gate && i < TotalWicketCountForGate(gateTag); ++i) {
        const auto type = static_cast<WicketType>(static_cast<int>(WicketType::WicketIndex1) + i);
        const auto* ability = gate->UnlockedAbilityModel(type);
        if (!ability && (gateTag != Tag::Gate1 || i > 0))
            continue;
        NPCQueue& line = *LinesOf(gateTag).at(i);
        // The ability is fixed when the wicket opens, while the gate's CashingTime is read anew
        // for each visitor. A better ability therefore shortens the serving time only after a
        // refresh.
        line.NPCBehavior = [=, this, &line](NPCPresenter& visitor) {
            OnCheckInNpcEnter(gateTag, visitor, line, ServingTime(*gate, ability), type);
        };
        line.SetMaxLength(gate->MaxQueueCount());
        open[&line] = ServingTime(*gate, ability);
    }
    return open;
}

const TicketGateManager::Wickets& TicketGateManager::WicketsOf(Tag gateTag) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const Wickets NONE;
    switch (gateTag) {
    case Tag::Gate1: return gate1UnlockedWickets;
    case Tag::Gate2: return gate2UnlockedWickets;
    case Tag::Gate3: return gate3UnlockedWickets;
    default: return NONE;
    }
}

std::optional<NPCModel::DestinationModel>
TicketGateManager::OnJudgeNpcPrepareQueueDestinationModel(WharfManager::WharfTag wharfTag)
{
    using enum WharfManager::WharfTag;
    switch (wharfTag) {
    case Wharf1: return NPCModel::DestinationModel{DescriptionOf(Tag::Gate1), {3.4f, 3, 3.54f}};
    case Wharf2: return NPCModel::DestinationModel{DescriptionOf(Tag::Gate2), {15.53f, 3, -3.27f}};
    case Wharf3: return NPCModel::DestinationModel{DescriptionOf(Tag::Gate3), {-15.53f, 3, -3.27f}};
    default: return std::nullopt;
    }
}

// Moves on to the next gate when the preferred one is shut or full, and sends the visitor home
// when all three are.
void TicketGateManager::NPCGoToMostSuitableWicket(NPCPresenter& visitor)
{
    for (const Tag tag : GatesByPreference(visitor)) {
        if (NPCQueue* line = MostRemainingCapacityWicket(tag)) {
            line->Enqueue(visitor);
            visitor.PlayAnim(Anim::Walk);
            return;
        }
    }
    GoHomeAngrily(visitor);
}

NPCQueue* TicketGateManager::MostRemainingCapacityWicket(Tag gateTag) const
{
    const auto status = Constructions().GetSingleConstructionIDStatus(IdOf(gateTag));
    if (status == ConstructionStatus::TriggerEnabled || status == ConstructionStatus::None)
        return nullptr;
    NPCQueue* roomiest = nullptr;
    for (const auto& [line, servingTime] : WicketsOf(gateTag)) {
        // Starting from 0 with a strict comparison leaves out full lines and keeps the earlier of
        // two equal ones: capacities of 0, 3 and 3 pick the second line. The result stays null
        // when all are full.
        if (line->RemainingCapacity() > (roomiest ? roomiest->RemainingCapacity() : 0))
            roomiest = line;
    }
    return roomiest;
}

void TicketGateManager::OnCheckInNpcEnter(Tag gateTag, NPCPresenter& visitor, NPCQueue& wicketLine, float servingTime,
                                          WicketType wicketType)
{
    visitor.PlayAnim(Anim::Idle);
    ConstructionItemModel* gate = Constructions().ItemModel(IdOf(gateTag));
    // The ability is looked up again here, so that IsCutShort compares with the level on arrival.
    const CheckIn checkIn{gate, visitor, &wicketLine, servingTime, wicketType, gate->UnlockedAbilityModel(wicketType)};
    if (gateTag == Tag::Gate2 || gateTag == Tag::Gate3 || gate->IsCheckInEnable())
        Serve(checkIn);
    else
        WaitForService(checkIn);
}

void TicketGateManager::WaitForService(const CheckIn& checkIn)
{
    // There is one grumbling timer and one callback on the gate, so a new wait replaces the one
    // before.
    grumbling.Stop();
    grumbling = engine::Every(*this, 10s, [line = checkIn.line] { line->MaybeGrumble(); });
    // This can run much later, so it keeps its own copy of the check-in and makes sure that the
    // visitor is still there.
    checkIn.gate->OnCheckinEnabled = [this, checkIn] {
        grumbling.Stop();
        if (checkIn.visitor)
            Serve(checkIn);
    };
}

void TicketGateManager::Serve(const CheckIn& checkIn)
{
    checkIn.gate->OnNpcCheckIn();
    // Read once, so the fare is booked in the way the service began, even if the player takes over
    // while the bar fills.
    const bool inPerson = checkIn.gate->IsArtificialCheckin();
    // The bar takes what paying leaves of the serving time: 4 s make 3 s of bar and 1 s of paying,
    // and the default 1 s leaves no bar. In person there is no bar either, yet paying still takes
    // its second.
    const engine::Seconds duration = inPerson ? 0s : engine::Seconds(checkIn.servingTime) - PAYING_TIME;
    const auto pay = [this, checkIn, inPerson] {
        NPCPresenter& visitor = *checkIn.visitor;
        visitor.PlayAnim(Anim::Pay);
        visitor.NpcDropMoneyPresenter->PlayOnce(BURST_DELAY,
                                                [this, checkIn, inPerson] { TakeFare(checkIn, inPerson); });
        visitor.PlayPaySound();
        engine::After(visitor, PAYING_TIME, [checkIn] { LetThrough(checkIn); });
    };
    checkIn.visitor->NpcUIPresenter->ShowProgressBar(duration, pay, [checkIn] { return checkIn.IsCutShort(); });
}

void TicketGateManager::TakeFare(const CheckIn& checkIn, bool inPerson)
{
    const std::string& gateId = checkIn.gate->ConstructionID;
    ConsFunctions().OnNPCPayForConsID(gateId, *checkIn.visitor->NpcModel, inPerson);
    OnNpcPaid(gateId);
    Hub().MainMissionsManager().CountServedVisitor(gateId);
}

void TicketGateManager::LetThrough(const CheckIn& checkIn)
{
    NPCPresenter& visitor = *checkIn.visitor;
    DealNPCPaid(visitor);
    visitor.DisableAnimationAudioSource();
    checkIn.line->Dequeue();
    DealOnNpcPaidAndMoved(visitor);
    ++visitor.visitedCount;
    visitor.MaybeCheer();
    // Closes what OnNpcCheckIn opened at the start of Serve.
    checkIn.gate->OnNpcCheckInFinish();
}

void TicketGateManager::DealNPCPaid(NPCPresenter& visitor)
{
    WalkThrough(visitor, INSIDE_Z, DealOnNpcPaidAndMoved);
}

void TicketGateManager::DealOnNpcPaidAndMoved(NPCPresenter& visitor)
{
    // The status changes first, since the walk that follows goes by the visitor's current
    // destination.
    visitor.NpcModel->ChangeStatus(NPCModel::PurposeStatus::Done);
    visitor.MoveToCurrentDestination();
}

// The counterpart of DealNPCPaid on the way out, to z 8 instead of 15. The agent is switched on
// and released first, as WalkThrough gives it a destination straight away.
void TicketGateManager::OnNPCNeedExit(NPCPresenter& visitor)
{
    visitor.SetAgentEnable(true);
    visitor.SetAgentIsStopped(false);
    WalkThrough(visitor, OUTSIDE_Z, OnNPCExitedGate);
}

void TicketGateManager::OnNPCExitedGate(NPCPresenter& visitor)
{
    DealOnNpcPaidAndMoved(visitor);
    visitor.PlayLeaveGateExpression();
}

int TicketGateManager::CurrentTotalLength(Tag gateTag) const
{
    int total = 0;
    for (const auto& [line, servingTime] : WicketsOf(gateTag))
        total += line->CurrentLength();
    return total;
}

int TicketGateManager::CurrentTotalMaxLength(Tag gateTag) const
{
    int total = 0;
    for (const auto& [line, servingTime] : WicketsOf(gateTag))
        total += line->MaxLength();
    return total;
}

// A gate that is not built counts as unattended. So does the main gate while it has a single open
// wicket and check-in is not enabled; with a second wicket open it no longer does.
bool TicketGateManager::IsUnattended(Tag gateTag) const
{
    ConstructionItemModel* gate = BuiltGate(gateTag);
    return !gate || (gateTag == Tag::Gate1 && gate1UnlockedWickets.size() == 1 && !gate->IsCheckInEnable());
}

int TicketGateManager::CurrentUnlockedWicketCountForGate(Tag gateTag) const
{
    return IsUnattended(gateTag) ? 0 : static_cast<int>(WicketsOf(gateTag).size());
}

float TicketGateManager::CurrentServeNpcPerMin(Tag gateTag) const
{
    if (IsUnattended(gateTag))
        return 0;
    float total = 0;
    // Serving times of 4 and 6 s give 15 + 10 = 25 visitors a minute. A time of 0 adds nothing,
    // which avoids a division by zero.
    for (const auto& [line, servingTime] : WicketsOf(gateTag))
        total += servingTime == 0 ? 0 : SECONDS_PER_MINUTE / servingTime;
    return total;
}

float TicketGateManager::CurrentTotalServeNpcPerMin(bool withAllowance) const
{
    float total = 0;
    for (const Tag tag : GATES) {
        ConstructionItemModel* gate = BuiltGate(tag);
        if (!gate)
            continue;
        // With the allowance, a built gate whose basic rate is 0 still counts by its cashing time:
        // 6 s add 10 a minute. Without it, an unattended gate adds 0.
        const float rate = withAllowance ? gate->BasicServeNpcPerMin() : CurrentServeNpcPerMin(tag);
        total +=
            withAllowance && rate == 0 && gate->CashingTime() != 0 ? SECONDS_PER_MINUTE / gate->CashingTime() : rate;
    }
    return total;
}

} // namespace KRGame
