/*
 * Keeps the player's level and experience, loads and saves them, and turns spent coins into
 * experience. A gain is booked at once, with a level-up if the goal is reached, but the reward
 * dialog and the experience event wait until the collection animation has landed. Level,
 * experience and gain ratio are cached, and they are filled on first use so that they can be read
 * before Awake.
 */
#include "economy/level/LevelManager.h"

#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/storage/SavedState.h"
#include "economy/level/LevelUpDialog.h"
#include "playscreen/player/PlayerPresenter.h"
#include "progression/missions/MainMissionsManager.h"
#include "services/analytics/Tracker.h"

using namespace KRGame;

namespace {

constexpr double COINS_PER_EXP = 25;

struct Tier {
    int fromLevel;
    double ratio;
};

// Sorted from the highest level down, because the search takes the first match: level 17 skips 21
// and stops at 16, for a ratio of 4. The last entry catches the rest, as Level() is at least 1, so
// the search finds an entry for any level.
constexpr Tier TIERS[] = {{41, 20}, {36, 15}, {31, 12}, {26, 9}, {21, 6}, {16, 4}, {12, 3}, {7, 2}, {1, 1}};

void ReportLevel(int level)
{
    Tracker::SendSocial("fb_mobile_level_achieved", {{"fb_level", std::to_string(level)}});
    Tracker::SendAttribution(fmt::format("level_{}_reached", level));
    Tracker::SendEventAnalytics(Tracker::StandardEvent::LEVEL_UP,
                                {{Tracker::Parameter::CHARACTER, "default"}, {Tracker::Parameter::LEVEL, level}});
    if (level % 5 == 0)
        Tracker::SendEventAnalytics(fmt::format("level_up_[{0}]", level));
    Tracker::Send(Tracker::Category::ATTRIBUTE, "level", "up", {}, {}, {{"level", level}});
}

} // namespace

LevelInfoModel::RewardType LevelInfoModel::CurrentLevelRewardType() const
{
    using enum RewardType;
    return _rewardType == "dino" ? Dino : _rewardType == "coin" ? Coin : _rewardType == "diamond" ? Diamond : None;
}

void LevelInfoModel::Describe(engine::Record& record)
{
    record("id", id)("level", level)("exp", exp)("reward_type", _rewardType);
    record("reward_dino_id", rewardDinoID)("reward_coin", rewardCoin)("reward_diamond", rewardDiamond);
}

void LevelManager::Awake()
{
    tmpExp = std::max(0.0, SavedState::Load<double>(Keys::EXP_KEY).value_or(0));
    // The table must be read before the goal is refreshed, since the goal comes from the current
    // level's row. If reading fails, the rows already held are kept.
    levelInfos = GameHelper::ReadTable<decltype(levelInfos)>("Data/Level").value_or(levelInfos);
    RefreshCurrentLvMaxExp();
    OnLevelChanged(Level());
    OnExpChanged(Exp());
}

bool LevelManager::Save()
{
    GameHelper::SetPlayerPrefForInt(Keys::LEVEL_KEY, Level());
    SavedState::SaveText(Keys::EXP_KEY, engine::NumberText(Exp()));
    return true;
}

int LevelManager::Level() const
{
    if (tmpLevel < 0) {
        // The level must be stored before the ratio is refreshed: RefreshGainRatio calls Level()
        // again and would otherwise recurse without end.
        tmpLevel = std::max(1, GameHelper::GetPlayerPrefForInt(Keys::LEVEL_KEY, 1));
        RefreshGainRatio();
    }
    return tmpLevel;
}

double LevelManager::Exp() const
{
    if (tmpExp < 0)
        tmpExp = std::max(0.0, SavedState::Load<double>(Keys::EXP_KEY).value_or(0));
    return tmpExp;
}

void LevelManager::RefreshCurrentLvMaxExp()
{
    const LevelInfoModel* row = LevelInfo(Level());
    // Without a row the goal is out of practical reach, so levelling stops at the end of the
    // table.
    currentLvMaxExp = row ? row->exp : std::numeric_limits<double>::max();
}

void LevelManager::RefreshGainRatio() const
{
    tmpGainRatio = std::ranges::find_if(TIERS, [level = Level()](Tier tier) { return level >= tier.fromLevel; })->ratio;
}

double LevelManager::CurrentRatio() const
{
    if (tmpGainRatio <= 0)
        RefreshGainRatio();
    return tmpGainRatio;
}

void LevelManager::ConsumedCoinExchangeExp(double coin)
{
    IncreaseExp(coin / COINS_PER_EXP);
}

void LevelManager::IncreaseExp(double value)
{
    SetExp(Exp() + value);
    // Taken now: the level may have risen again by the time the experience lands.
    const LevelInfoModel* reached = nullptr;
    // The goal is copied before LevelUP replaces it with the next level's. With 90 experience, a
    // gain of 30 and a goal of 100, the level rises and 20 remain. A surplus that also covers the
    // next goal waits for the next call.
    if (const double target = CurrentLvMaxExp(); Exp() >= target) {
        LevelUP();
        SetExp(Exp() - target);
        reached = LevelInfo(Level());
    }
    Hub().MainMissionsManager().RefreshIf(MainMissionsManager::MissionConditionType::UserLevel);

    const auto onLanded = [this, reached] {
        if (reached && reached->CurrentLevelRewardType() != LevelInfoModel::RewardType::None)
            Dialogs().GetLevelUpDialog().Offer(*reached);
        OnExpChanged(Exp());
    };
    if (auto* avatar = Hub().PlayerPresenter())
        avatar->PlayCollectionAnimation(CollectionInfoManager::expPrefab, CollectionInfoManager::Instance().ExpTarget(),
                                        CollectionInfoManager::Type::Exp, value, onLanded);
    else
        onLanded();
}

void LevelManager::LevelUP()
{
    tmpLevel = std::max(1, Level() + 1);
    // Done before the notifications, so that their listeners already read the new level's ratio.
    RefreshGainRatio();
    ReportLevel(tmpLevel);
    Bus().PostNotification(EventName::LevelUp);
    OnLevelChanged(tmpLevel);
    RefreshCurrentLvMaxExp();
}
