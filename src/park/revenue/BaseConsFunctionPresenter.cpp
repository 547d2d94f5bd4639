/*
 * Looks up a construction's state by its object's name, and listens for revenue changes only
 * between entering and leaving the info zone. No model is cached, so each call sees what the
 * managers hold at that moment.
 */
#include "park/revenue/BaseConsFunctionPresenter.h"

#include "core/events/NotificationCenter.h"
#include "park/constructions/ConstructionManager.h"
#include "park/revenue/ConsFunctionManager.h"

using KRGame::Bus;
using KRGame::EventName;

namespace ZOKA::Game::PlayRoom {

ConstructionItemModel* BaseConsFunctionPresenter::CurrentItemModel() const
{
    return Constructions().ItemModel(GameObjectName());
}

ConsFunctionStoredModel* BaseConsFunctionPresenter::CurrentFunctionModel() const
{
    return ConsFunctions().GoodsStoredModel(GameObjectName());
}

bool BaseConsFunctionPresenter::IsDisplaying() const
{
    return Constructions().IsDisplaying(GameObjectName());
}

void BaseConsFunctionPresenter::OnInfoTriggerEntered()
{
    // The exchange yields the old flag, so entering twice without leaving still adds one observer,
    // which the exit then removes.
    if (!std::exchange(addedNotification, true))
        Bus().AddObserver(*this, EventName::ConsFunctionCoinChanged, [this] { ReceivedConsFunctionCoinChanged(); });
}

void BaseConsFunctionPresenter::OnInfoTriggerExited()
{
    if (std::exchange(addedNotification, false))
        Bus().RemoveObserver(*this, EventName::ConsFunctionCoinChanged);
}

void BaseConsFunctionPresenter::DealGainGoods()
{
    // Without a store there is nothing to collect.
    if (CurrentFunctionModel())
        ConsFunctions().GainSingleGoodsFor(GameObjectName(), true);
}

} // namespace ZOKA::Game::PlayRoom
