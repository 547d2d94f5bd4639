#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/level/LevelManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/storage/Preferences.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "playtest/Shortcuts.h"
#include "playtest/player/Monkey.h"
#include "playtest/player/Sights.h"
#include "playtest/player/Tutorial.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

using namespace KRGame;
using namespace testing;
using engine::Preferences;

namespace {

using Save = std::map<std::string, Preferences::Value, std::less<>>;

struct Damage {
    const char* name;
    /// Takes the text as it is stored, and as the game reads it. None when this damage does not apply to the text.
    std::optional<std::string> (*apply)(const std::string& stored, const std::string& plain);
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

/// Enciphered if the original was, so that it gets as far as the parser.
std::string InFormOf(const std::string& stored, const std::string& plain, const std::string& text)
{
    return stored == plain ? text : GameHelper::Encrypt(text, GameHelper::CURRENT_JM_KEY());
}

std::optional<std::string> Emptied(const std::string&, const std::string&)
{
    return "";
}

std::optional<std::string> CutShort(const std::string& stored, const std::string&)
{
    return stored.size() > 1 ? std::optional(stored.substr(0, stored.size() / 2)) : std::nullopt;
}

std::optional<std::string> Garbage(const std::string&, const std::string&)
{
    return "\xff\x01{]%s\"\xc3";
}

std::optional<std::string> OtherShape(const std::string& stored, const std::string& plain)
{
    return InFormOf(stored, plain, plain.starts_with('{') ? R"([{"a":[1]}])" : R"({"a":[1]})");
}

std::optional<std::string> NullMembers(const std::string& stored, const std::string& plain)
{
    auto json = nlohmann::json::parse(plain, nullptr, false);
    if (!json.is_structured())
        return std::nullopt;
    for (auto& member : json)
        member = nullptr;
    return InFormOf(stored, plain, json.dump());
}

/// Each figure, by the end of the key that it is stored under.
std::map<std::string, double> Progress()
{
    return {{"CoinManager.COIN_KEY", playtest::Coins()},
            {"DiamondManager.DIAMOND_KEY", Hub().diamondManager().Diamond()},
            {"LevelManager.LEVEL_KEY", Hub().levelManager().Level()},
            {"GroundManager.RESTRICTION_MODELS_KEY", Hub().groundManager().UnlockedGroundCount()},
            {"ConstructionManager.PLAYER_PREFS_KEY", Constructions().UnlockedConstructionsCount()},
            {"DinoManager.DinoSavedKey", Hub().DinoManager().UnlockedDinoModels().size()}};
}

/// How far the game has come when its keys are damaged. Some keys are first written late in the game.
struct Start {
    const char* name;
    void (*play)(playtest::Playthrough& play);
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

void AfterTheTutorial(playtest::Playthrough& play)
{
    playtest::PlayTutorial(play, false);
    playtest::SetDiamonds(75);
}

/// With every plot and building open, a mount ridden, daily tasks and a tourist on the helipad.
void InALateGame(playtest::Playthrough& play)
{
    constexpr std::uint64_t FROM_THE_FULL_PARK = 5;
    playtest::PlayMonkey(play, FROM_THE_FULL_PARK, std::chrono::minutes(4));
    playtest::SetDiamonds(75);
}

class DamagedKeyTest : public GameTest, public WithParamInterface<std::tuple<Start, Damage>> {
protected:
    Save DamageEach(const Save& save) const
    {
        Save damaged;
        for (const auto& [key, value] : save) {
            // Only whether a cipher mark is empty matters, and any text in place of a number reads alike.
            const bool isText = std::holds_alternative<std::string>(value) && !key.ends_with(".sk");
            const Damage& damage = std::get<Damage>(GetParam());
            if (!isText && damage.apply != Emptied)
                continue;
            if (const auto text = damage.apply(engine::Prefs().GetString(key), GameHelper::GetPlayerPrefForString(key)))
                damaged[key] = *text;
        }
        return damaged;
    }

    void StartFrom(const Save& save)
    {
        play.Kill();
        {
            Preferences store(play.DataFolder());
            for (const auto& [key, value] : Save(store.All()))
                store.DeleteKey(key);
            for (const auto& [key, value] : save)
                store.Set(key, value);
            ASSERT_TRUE(store.Commit());
        }
        play.Start();
    }
};

TEST_P(DamagedKeyTest, TheGameStartsAndTheOtherProgressIsIntact)
{
    std::get<Start>(GetParam()).play(play);
    // Away from the zones where coins are paid or collected.
    play.Restart();
    Hub().TrySave(true);
    const Save whole = engine::Prefs().All();
    const auto progress = Progress();
    ASSERT_THAT(progress, Each(Pair(_, Gt(0))));

    for (const auto& [key, value] : DamageEach(whole)) {
        SCOPED_TRACE(key);
        Save save = whole;
        save[key] = value;
        ASSERT_NO_THROW(StartFrom(save));
        Hub().TrySave(true);

        EXPECT_THAT(play.TakeFailures(), IsEmpty());
        for (const auto& [ownKey, figure] : Progress()) {
            if (key.find(ownKey) == std::string::npos)
                EXPECT_EQ(figure, progress.at(ownKey)) << ownKey;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DamagedKeyTest,
                         Combine(Values(Start{"AfterTheTutorial", AfterTheTutorial}, Start{"InALateGame", InALateGame}),
                                 Values(Damage{"Emptied", Emptied}, Damage{"CutShort", CutShort},
                                        Damage{"Garbage", Garbage}, Damage{"OtherShape", OtherShape},
                                        Damage{"NullMembers", NullMembers})),
                         [](const auto& info) {
                             return std::string(std::get<Start>(info.param).name) + "_" +
                                    std::get<Damage>(info.param).name;
                         });

} // namespace
