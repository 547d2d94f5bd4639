#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Timer.h"

#include <map>

namespace ZOKM::KRGame::Model {
class ConstructionItemModel;
}

namespace KRGame {

class NPCModel;

/// The three wharves: how many ships each takes, the fare of those who leave, and the rafts where one is still to come.
class WharfManager : public engine::Owner {
public:
    enum class WharfTag { Wharf1, Wharf2, Wharf3, Unknown };

    static constexpr auto BASIC_WHARF_1 = "wharf_1";

    void Awake();
    void RefreshTotalNpcRate();
    /// Sizes the harbours.
    void RefreshWharfStatus();
    void InitializeWharfSegments();
    void WharfConstructionFinished(const ZOKM::KRGame::Model::ConstructionItemModel& constructionModel);

    /// `Unknown` when every harbour is full.
    WharfTag RandomUnlockedUnfullWharf() const;
    void DealNpcPaid(const NPCModel& npcModel, WharfTag wharfTag);

    /// Visitors a minute.
    float NPCTotalCountPerMin = 0;
    float NPCAvgRate = 0;
    engine::Event<WharfTag> OnNpcPaid;

private:
    /// By the wharf's function key.
    std::map<std::string, engine::Ref<engine::Object>> wharfSegmentObjectDictionary;
    engine::Timer t;
};

} // namespace KRGame
