/*
 * Matches the wharves to the harbours where ships berth. Awake sets the harbours up and sizes them
 * from the wharves' models, and half a second later lays a raft where wharf 2 or 3 is not built.
 * When a wharf is finished, the berths are counted again and its raft is hidden. Fares are booked
 * by construction id, then announced by tag.
 */
#include "visitors/places/WharfManager.h"

#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/scene/ParkScenePresenter.h"
#include "visitors/director/NPCManager.h"
#include "visitors/places/ParkingLotManager.h"

namespace KRGame {
namespace {

using Tag = WharfManager::WharfTag;

constexpr int STARTER_WHARF_SPACES = 12;

/// Null unless it is built.
ConstructionItemModel* BuiltWharf(Tag tag)
{
    ConstructionItemModel* wharf = Constructions().ItemModel(ParkingLotManager::ConstructionIdOf(tag));
    return wharf && wharf->IsUnlocked() ? wharf : nullptr;
}

} // namespace

void WharfManager::Awake()
{
    RefreshTotalNpcRate();
    t.Stop();
    t = engine::After(*this, 0.5s, [this] { InitializeWharfSegments(); });
    ParkingLotManager::Instance().Initialize();
    RefreshWharfStatus();
}

void WharfManager::RefreshTotalNpcRate()
{
    NPCTotalCountPerMin = static_cast<float>(NPCManager::Instance().genNPCCountPerMin);
    NPCAvgRate = 1;
}

void WharfManager::RefreshWharfStatus()
{
    auto& harbours = ParkingLotManager::Instance();
    for (auto& [tag, lot] : harbours.ParkingLots) {
        if (ConstructionItemModel* wharf = BuiltWharf(tag)) {
            lot.IsUnlocked = true;
            lot.ParkingSpaceCount = wharf->MaxQueueCount();
        } else {
            // Without a built wharf the lock flag keeps its earlier value. Wharf1 still takes 12
            // ships; the others take none.
            lot.ParkingSpaceCount = tag == Tag::Wharf1 ? STARTER_WHARF_SPACES : 0;
        }
    }
    harbours.RefreshParkingSpaceCount();
}

void WharfManager::InitializeWharfSegments()
{
    wharfSegmentObjectDictionary.clear();
    const ParkScenePresenter* scene = Constructions().ObjManager().ParkScenePresenter();
    if (!scene) {
        // Without a scene there is no parent for the rafts, so this tries again every 0.1 s until
        // there is one.
        t = engine::After(*this, 0.1s, [this] { InitializeWharfSegments(); });
        return;
    }
    const auto standIn = [&](Tag tag, const char* functionKey, float x) {
        if (!BuiltWharf(tag))
            wharfSegmentObjectDictionary[functionKey] =
                engine::Instantiate("Prefabs/Constructions/Objects/WharfSegmentObj", {x, 0, -17.78f}, engine::UNROTATED,
                                    scene->constructions);
    };
    standIn(Tag::Wharf2, "wharf_2", 17.78f);
    standIn(Tag::Wharf3, "wharf_3", -17.78f);
}

void WharfManager::WharfConstructionFinished(const ConstructionItemModel& constructionModel)
{
    RefreshWharfStatus();
    // Taking the entry out means a second call for the same wharf finds nothing, and a wharf that
    // has no raft is passed over.
    engine::After(*this, 2s, [this, key = constructionModel.FunctionKey()] {
        if (const auto segment = wharfSegmentObjectDictionary.extract(key); segment && segment.mapped())
            segment.mapped()->SetActive(false);
    });
}

Tag WharfManager::RandomUnlockedUnfullWharf() const
{
    return ParkingLotManager::Instance().RandomUnlockedUnfullParkingLot();
}

void WharfManager::DealNpcPaid(const NPCModel& npcModel, Tag wharfTag)
{
    // Booked before the event is raised, because WharfPresenter redraws its billboard on hearing
    // it.
    ConsFunctions().OnNPCPayForConsID(ParkingLotManager::ConstructionIdOf(wharfTag), npcModel, false);
    OnNpcPaid(wharfTag);
}

} // namespace KRGame
