/*
 * Keeps one mission current at a time, pays it out when it is claimed and moves on through the
 * table. CurrentModel is the common way in: it loads a mission when none is held and refreshes it,
 * so saving, claiming and counting start from fresh progress. BringUp works out where the chain
 * stands from two stored values, the mission in progress and the id of the last one claimed. Awake
 * has to run first, since no mission is loaded until the table has been read.
 */
#include "progression/missions/MainMissionsManager.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/BaseUtilities.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/wallets/CoinManager.h"
#include "economy/wallets/DiamondManager.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/navigation/ArrowNavigationHelper.h"

namespace KRGame {

MainMissionsManager::Table MainMissionsManager::GetMetaData()
{
    // A table that cannot be read becomes an empty one, so the code below tests for empty rather
    // than for failure.
    return GameHelper::ReadTable<Table>("Data/MainMissionItems").value_or(Table{});
}

void MainMissionsManager::Awake()
{
    metaData = GetMetaData();
    latestFinishedID = GameHelper::GetPlayerPrefForString(Keys::LATEST_FINISHED_ID);
    // Has to come before CurrentModel, which loads nothing while this flag is false.
    metaDataFinished = true;
    CurrentModel();
}

bool MainMissionsManager::Save()
{
    // Null once the chain has ended, so the mission text that AdvancePast deleted is not written
    // again.
    if (const MainMissionSingleModel* mission = CurrentModel())
        SavedState::Save(Keys::SAVED_MISSION_MODEL, *mission);
    if (!latestFinishedID.empty())
        GameHelper::SetPlayerPrefForString(Keys::LATEST_FINISHED_ID, latestFinishedID);
    return true;
}

MainMissionsManager::MainMissionSingleModel* MainMissionsManager::CurrentModel()
{
    if (metaDataFinished && !isMainMissionFinished && !_currentModel)
        BringUp();
    if (!_currentModel)
        return nullptr;
    _currentModel->RefreshStatus();
    return &*_currentModel;
}

void MainMissionsManager::BringUp()
{
    _currentModel = SavedState::Load<MainMissionSingleModel>(Keys::SAVED_MISSION_MODEL);
    if (_currentModel) {
        // Progress saved by an older version, or of a kind that is gone, starts again from the table.
        const bool outdated = ZOKA::Utility::BaseUtilities::IsVersionBelow(GameHelper::LatestLaunchVersion(), "4.0");
        // The row replaces the saved mission whole, its count included. A saved "m7" becomes the
        // table's "m7" if there is one, otherwise the first row. With an empty table the saved
        // mission stays as it was.
        if ((outdated || !_currentModel->IsDefined()) && !metaData.empty())
            _currentModel = metaData.ValueOr(_currentModel->ID, metaData.begin()->second);
        return;
    }
    latestFinishedID = GameHelper::GetPlayerPrefForString(Keys::LATEST_FINISHED_ID);
    if (latestFinishedID.empty()) {
        if (!metaData.empty())
            _currentModel = metaData.begin()->second;
    } else if (!GameHelper::GetPlayerPrefForString(Keys::SAVED_MISSION_MODEL).empty()) {
        // There is a text that cannot be read: it is damaged, not deleted, so the chain goes on.
        AdvancePast(latestFinishedID);
    } else {
        // A claimed id without any saved mission is the state that AdvancePast leaves behind at
        // the end of the chain.
        isMainMissionFinished = true;
    }
}

void MainMissionsManager::AdvancePast(const std::string& id)
{
    const auto last = std::ranges::find(metaData, id, &Table::value_type::first);
    // An id that is no longer in the table starts the search at the first row. With rows A, B and
    // C, where B is not defined, going past A gives C, and going past C ends the chain.
    const auto next = std::find_if(last == metaData.end() ? metaData.begin() : std::next(last), metaData.end(),
                                   [](const auto& row) { return row.second.IsDefined(); });
    isMainMissionFinished = next == metaData.end();
    if (isMainMissionFinished) {
        _currentModel.reset();
        GameHelper::DeletePlayerPrefKey(Keys::SAVED_MISSION_MODEL);
        // Together with the deletion, or a crash before the next save could start the chain over.
        GameHelper::SetPlayerPrefForString(Keys::LATEST_FINISHED_ID, id);
    } else {
        _currentModel = next->second;
    }
}

void MainMissionsManager::GetRewards()
{
    const MainMissionSingleModel* mission = CurrentModel();
    if (!mission || !mission->HasFinished)
        return;
    // A copy, because AdvancePast overwrites or resets the model that `mission` points into, and
    // still reads the id after that.
    const MainMissionSingleModel claimed = *mission;
    ArrowNavigationHelper::TryDismissGuideToMainTask();
    if (claimed.RewardDiamond > 0)
        Hub().diamondManager().IncreaseDiamond(claimed.RewardDiamond);
    if (claimed.RewardGold > 0)
        Hub().coinManage().IncreaseCoinForMainMissionReward(claimed.RewardGold);
    if (auto* avatar = Hub().PlayerPresenter())
        avatar->PlayCollectCoinsThenDiamonds(claimed.RewardGold, claimed.RewardDiamond);

    latestFinishedID = claimed.ID;
    AdvancePast(claimed.ID);
    // Refreshes the next mission before the listeners hear of the change.
    CurrentModel();
    Bus().PostNotification(EventName::MainMissionsStatusChanged);
}

void MainMissionsManager::RefreshIf(MissionConditionType type)
{
    // Reads the field and not CurrentModel, so that a change in the park neither loads a mission
    // nor refreshes one of another type.
    if (_currentModel && _currentModel->ConditionType == type)
        _currentModel->RefreshStatus();
}

void MainMissionsManager::CountServedVisitor(const std::string& constructionId)
{
    Count(MissionConditionType::ConsServeNpcCount, &constructionId, 1);
}

void MainMissionsManager::CountNestVisitor(const std::string& nestID)
{
    Count(MissionConditionType::NestServeNpcCount, &nestID, 1);
}

void MainMissionsManager::CountEarnedCoins(double amount)
{
    if (amount > 0)
        Count(MissionConditionType::TotalEarnGold, nullptr, amount);
}

void MainMissionsManager::Count(MissionConditionType type, const std::string* targetID, double amount)
{
    MainMissionSingleModel* mission = GetCurrentModel();
    // A null target matches a mission whatever its TargetID; coins are counted that way.
    if (!mission || mission->ConditionType != type || (targetID && *targetID != mission->TargetID))
        return;
    // A negative count is taken as zero first: -1 with an amount of 1 gives 1, not 0.
    mission->FinishedCount = std::max(mission->FinishedCount, 0.0) + amount;
    Bus().PostNotification(EventName::MainMissionsStatusChanged);
}

} // namespace KRGame
