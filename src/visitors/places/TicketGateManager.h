#pragma once

#include "engine/base/Event.h"
#include "engine/data/OrderedMap.h"
#include "park/constructions/ConstructionItemModel.h"
#include "visitors/actor/NPCModel.h"
#include "visitors/places/WharfManager.h"

class NPCPresenter;
class NPCQueue;

namespace KRGame {

/// The three ticket gates: which wickets are open, who queues where, the check-in with its fare, and the way out.
class TicketGateManager : public engine::Owner {
public:
    enum class TicketGateTag { Gate1, Gate2, Gate3, Unknown };

    struct GateKeys {
        static constexpr auto GATE_1_ID = "Constructions_1_damen1";
        static constexpr auto GATE_2_ID = "Constructions_7_damen2";
        static constexpr auto GATE_3_ID = "Constructions_7_damen3";
    };

    using WicketType = ConstructionItemModel::AbilityImpactType;

    static TicketGateTag SelectGateTagForConsID(std::string_view constructionId);
    static int TotalWicketCountForGate(TicketGateTag gateTag);
    /// Where a visitor begins to walk out, somewhere across the exit lane.
    static engine::Vec3 LeaveStartPosition();

    void Awake() { RefreshWicketsStatus(); }
    /// Visitors who are in a line already stay there.
    void RefreshWicketsStatus();

    // A visitor's way through, in order.

    /// The check-in stop of those who land at a wharf.
    static std::optional<NPCModel::DestinationModel>
    OnJudgeNpcPrepareQueueDestinationModel(WharfManager::WharfTag wharfTag);
    /// A visitor who finds no room at any gate goes home.
    void NPCGoToMostSuitableWicket(NPCPresenter& visitor);
    /// Null when the gate has no room.
    NPCQueue* MostRemainingCapacityWicket(TicketGateTag gateTag) const;
    /// `servingTime` is in seconds.
    void OnCheckInNpcEnter(TicketGateTag gateTag, NPCPresenter& visitor, NPCQueue& wicketLine, float servingTime,
                           WicketType wicketType);
    static void DealNPCPaid(NPCPresenter& visitor);
    static void DealOnNpcPaidAndMoved(NPCPresenter& visitor);
    static void OnNPCNeedExit(NPCPresenter& visitor);
    static void OnNPCExitedGate(NPCPresenter& visitor);

    // Figures.

    int TotalCheckInCount() const { return static_cast<int>(unlockedWickets.size()); }
    int CurrentTotalLength(TicketGateTag gateTag) const;
    int CurrentTotalMaxLength(TicketGateTag gateTag) const;
    /// A wicket that nobody serves does not count.
    int CurrentUnlockedWicketCountForGate(TicketGateTag gateTag) const;
    float CurrentServeNpcPerMin(TicketGateTag gateTag) const;
    /// With allowance, a gate that has no attendant yet counts as if it had one.
    float CurrentTotalServeNpcPerMin(bool withAllowance) const;

    /// With the gate's construction id, after each fare.
    engine::Event<const std::string&> OnNpcPaid;

private:
    /// A gate's open lines, each with its serving time in seconds.
    using Wickets = engine::OrderedMap<NPCQueue*, float>;
    struct CheckIn;

    Wickets OpenWickets(TicketGateTag gateTag);
    const Wickets& WicketsOf(TicketGateTag gateTag) const;
    bool IsUnattended(TicketGateTag gateTag) const;
    void WaitForService(const CheckIn& checkIn);
    void Serve(const CheckIn& checkIn);
    void TakeFare(const CheckIn& checkIn, bool inPerson);
    static void LetThrough(const CheckIn& checkIn);

    std::vector<NPCQueue*> unlockedWickets;
    Wickets gate1UnlockedWickets;
    Wickets gate2UnlockedWickets;
    Wickets gate3UnlockedWickets;
    engine::Timer grumbling;
};

/// "TicketGateTag.Gate1": the name of that gate's stop in a visitor's route.
std::string DescriptionOf(TicketGateManager::TicketGateTag gateTag);

} // namespace KRGame
