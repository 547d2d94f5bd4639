/*
 * Reads the live park models and scene objects and turns them into places the avatar can walk to.
 * A zone counts only while its scene object exists and is active, so what the models allow but the
 * park does not show is left out. Each call builds its list afresh and nothing is cached here.
 * Prices in the offers stay live through callbacks, whereas positions and till amounts are
 * snapshots from the moment of the call.
 */
#include "playtest/player/Sights.h"

#include "core/hub/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/relics/RelicPresenter.h"
#include "economy/wallets/CoinManager.h"
#include "park/constructions/ConstructionItemPresenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/constructions/ConstructionObjManager.h"
#include "park/ground/GroundItemPresenter.h"
#include "park/ground/GroundManager.h"
#include "park/ground/GroundObjManager.h"
#include "park/revenue/ConsFunctionManager.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Hands.h"
#include "playtest/Route.h"

namespace playtest {
namespace {

using namespace KRGame;
using engine::Object;
using engine::Vec3;

// Takes null so that the result of a failed lookup can be passed straight in; null and inactive
// both come out as no place.
std::optional<Vec3> PlaceOf(const Object* zone)
{
    return zone && zone->IsActive() ? std::optional(zone->Position()) : std::nullopt;
}

// The callbacks keep pointers to the plot models, so an offer must not outlive them.
void AddPlotOffers(std::vector<Offer>& offers, const GroundItemModel& plot, GroundItemPresenter& presenter)
{
    auto& grounds = Hub().groundManager();
    for (const GroundSide side : GROUND_SIDES) {
        // A locked plot is sold from the boards of its unlocked neighbours, so one that borders
        // two of them can be listed twice, with the same name and landmark but different zones.
        const GroundItemModel* next = plot.TriggerDirection.Has(side) ? grounds.Neighbour(plot, side) : nullptr;
        const auto zone = PlaceOf(presenter.Self().Find(fmt::format("PriceBoards/{}/PriceBoard", SideName(side))));
        if (next && zone && grounds.IsForSale(*next))
            offers.push_back({next->GroundID, *zone, next->GridOffset(), [next] { return next->UnlockPriceLeft(); }});
    }
    // The holder can be there while its trigger is missing or inactive; then there is no offer.
    if (const Object* holder = plot.NeedsUpgrade() ? presenter.UnlockToLv2Obj() : nullptr) {
        if (const auto zone = PlaceOf(holder->Find("Trigger")))
            offers.push_back(
                {"the pen on " + plot.GroundID, *zone, *zone, [&plot] { return plot.UpgradeL2PriceLeft(); }});
    }
}

} // namespace

std::vector<Offer> Offers()
{
    std::vector<Offer> offers;
    for (const auto& [id, plot] : Hub().groundManager().GroundItemModels()) {
        if (auto* presenter = plot.IsUnlocked() ? Hub().groundObjManage().GroundItemPresenterForGID(id) : nullptr)
            AddPlotOffers(offers, plot, *presenter);
    }
    for (auto& [id, building] : Constructions().ConstructionItemModels()) {
        if (const auto zone =
                building.IsUnlocked() ? std::nullopt : PlaceOf(Constructions().PriceBoardObjectForItemModel(building)))
            offers.push_back({id, *zone, *zone, [model = &building] { return model->PriceLeft(); }});
    }
    // `BuyOrEarn` relies on this order: without an arrow all offers tie at 0 and it takes the
    // first, hence the cheapest. Equal prices keep plots ahead of constructions.
    std::ranges::stable_sort(offers, {}, [](const Offer& offer) { return offer.priceLeft(); });
    return offers;
}

std::vector<Till> Tills()
{
    std::vector<Till> tills;
    for (const NestModel* nest : Nests().UnlockedNestModels()) {
        if (const auto zone = NestZone(nest->nestID))
            tills.push_back({*zone, nest->CurrentStorageModel.StoredCoin});
    }
    for (const auto& [id, building] : Constructions().DisplayedConstructionDict()) {
        // A construction without a goods store has no till; an empty till is still listed, with
        // its coins as stored.
        const auto* store = ConsFunctions().GoodsStoredModel(id);
        if (const auto zone = store ? CounterZone(id) : std::nullopt)
            tills.push_back({*zone, store->coin});
    }
    return tills;
}

std::vector<Vec3> DigSites()
{
    std::vector<Vec3> sites;
    for (const auto* site : engine::SceneTree().GetAllInChildren<RelicTrigger>(engine::Inactive::Skip))
        sites.push_back(site->Self().Position());
    // Measured from where the avatar stands now, so the order goes stale once he moves.
    std::ranges::sort(sites, {}, std::bind_front(LevelDistance, Hands::AvatarPosition()));
    return sites;
}

std::optional<Vec3> NestZone(const std::string& nestID)
{
    const std::string& plotID = Nests().MetaModels().at(nestID).initGroundID;
    const auto* plot = Hub().groundObjManage().GroundItemPresenterForGID(plotID);
    return PlaceOf(plot ? plot->Self().Find("Surface/Level2/NestTrigger") : nullptr);
}

// The id must belong to a known construction, as its model is dereferenced unchecked.
std::optional<Vec3> CounterZone(const std::string& constructionId)
{
    return PlaceOf(Constructions().InteractionTriggerForItemModel(*Constructions().ItemModel(constructionId)));
}

std::optional<Vec3> CheckInZone(const std::string& constructionId)
{
    const auto* building = Constructions().ObjManager().ConstructionItemPresenterForConstructionID(constructionId);
    return PlaceOf(building ? building->CheckInTrigger() : nullptr);
}

const ConstructionItemModel::AbilityModel* AttendantOnOffer(const std::string& constructionId)
{
    using enum ConstructionItemModel::AbilityImpactType;
    ConstructionItemModel& building = *Constructions().ItemModel(constructionId);
    if (building.IsTellerUnlocked())
        return nullptr;
    // A ticket gate's attendant is a different kind of ability from that of other buildings.
    const auto type =
        building.Function() == ConstructionItemModel::FunctionType::TicketGate ? WicketIndex1 : CashingTime;
    // The first match wins. The price is left to the caller, which compares `CostCount()` with
    // `Coins()`.
    for (const auto* ability : building.PreAbilityUnlockedAbilityModels()) {
        if (ability->ImpactType == type && building.IsAbilityModelUnlockable(*ability))
            return ability;
    }
    return nullptr;
}

double Coins()
{
    return Hub().coinManage().CurrentCoin();
}

bool CanSteer()
{
    // A count, not a flag: at 0 he can be steered, at -1 he cannot.
    return Hub().CharacterManager().EnableTouchCount() >= 0;
}

} // namespace playtest
