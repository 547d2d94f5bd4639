/*
 * Gives visitor tests a common base: short names for the visitor types, a few fixed ids, and
 * static helpers that ask the game's singletons. The helpers look up their manager at every call
 * and keep nothing, so each answer is the state at that moment. OpenGate is the one that acts on
 * the playthrough.
 */
#pragma once

#include "core/hub/GameCenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/Visitors.h"
#include "support/GameTest.h"
#include "visitors/actor/NPCPresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/ParkingLotManager.h"
#include "visitors/places/TicketGateManager.h"

class VisitorsTest : public GameTest {
protected:
    using NPCModel = KRGame::NPCModel;
    using Purpose = NPCModel::Purpose;
    using Status = NPCModel::PurposeStatus;
    using Wharf = KRGame::WharfManager::WharfTag;

    static constexpr auto GATE = KRGame::TicketGateManager::GateKeys::GATE_1_ID;
    static constexpr auto SHOP = "Constructions_3_dian1";
    static constexpr auto CAT = "Cat_B_Casual_C";

    static NPCManager& Director() { return NPCManager::Instance(); }
    static ParkingLotManager& Harbours() { return ParkingLotManager::Instance(); }
    // The lookup's result is dereferenced at once, so the id has to name a construction that
    // exists.
    static ConstructionItemModel& Construction(const std::string& id) { return *Constructions().ItemModel(id); }
    static double Takings(const std::string& id) { return ConsFunctions().GoodsStoredModel(id)->coin; }
    static bool IsInPark(const std::string& id) { return Director().ActiveNPCPresenters.contains(id); }

    // Searches the lots one by one for the id among their ParkedSpace keys; with no lots the
    // answer is false.
    static bool HasBerth(const std::string& id)
    {
        return std::ranges::any_of(Harbours().ParkingLots,
                                   [&](const auto& entry) { return entry.second.ParkedSpace.contains(id); });
    }

    // The test is given each active visitor's model, not its id.
    static int CountVisitors(const std::function<bool(const NPCModel&)>& matches)
    {
        return static_cast<int>(std::ranges::count_if(
            Director().ActiveNPCPresenters, [&](const auto& entry) { return matches(*entry.second->NpcModel); }));
    }

    /// The park with its main gate and nothing else, past the tutorial.
    void OpenGate()
    {
        playtest::SetLevel(play, 7);
        playtest::Build(play, {GATE});
    }
};
