/*
 * Holds the diamond balance in memory from the load in Awake to an explicit Save, and moves it
 * through the turnover counter, after which the change event and analytics hear of it. Awake comes
 * first, because it overwrites the balance with the stored one.
 */
#include "economy/wallets/DiamondManager.h"

#include "core/dialogs/DialogManager.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "playscreen/player/PlayerPresenter.h"
#include "services/analytics/Tracker.h"

using Parameter = Tracker::Parameter;

void DiamondManager::Awake()
{
    // A missing entry gives InitialDiamond, and a negative one is raised to 0.
    diamond =
        std::max(0.0, static_cast<double>(SavedState::Load<std::int64_t>(Keys::DIAMOND_KEY).value_or(InitialDiamond)));
    OnDiamondChanged(diamond);
    isAwaked = true;
    OnAwaked();
}

void DiamondManager::Save()
{
    SavedState::Save(Keys::DIAMOND_KEY, engine::TruncateToInt64(diamond));
}

void DiamondManager::IncreaseDiamond(double count)
{
    turnover.Gain(diamond, count);
    OnDiamondChanged(diamond);
    Tracker::SendEventAnalytics(Tracker::StandardEvent::EARN_CURRENCY,
                                {{Parameter::VALUE, count}, {Parameter::CURRENCY_NAME, "Diamond"}});
}

void DiamondManager::Reward(double count)
{
    IncreaseDiamond(count);
    // The diamonds are credited already, so without a presenter only the animation is missing.
    if (auto* avatar = KRGame::Hub().PlayerPresenter())
        avatar->PlayCollectDiamondAnimation(count);
}

void DiamondManager::ConsumeDiamond(double count, std::string_view itemName)
{
    turnover.Spend(diamond, count);
    // A free or unnamed purchase sends no event, but the listeners below still hear of it.
    if (count > 0 && !itemName.empty())
        Tracker::SendEventAnalytics(Tracker::StandardEvent::SPEND_CURRENCY,
                                    {{Parameter::ITEM_NAME, std::string(itemName)},
                                     {Parameter::VALUE, count},
                                     {Parameter::CURRENCY_NAME, "Diamond"}});
    OnDiamondChanged(diamond);
}

bool DiamondManager::CanAffordOrComplain(double price) const
{
    if (diamond >= price)
        return true;
    KRGame::GameHelper::PlayClickErrorSoundAndVibration();
    ShowToast("error_diamond_not_enough");
    return false;
}
