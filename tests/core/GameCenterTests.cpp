/*
 * Tests when the hub saves, in which order it wakes its managers and when a server prompt appears,
 * partly across simulated restarts. Stored preferences carry state from one run to the next, while
 * the hub and its managers are made anew. Saves are detected by a key they write, and prompts come
 * from a scripted HTTP device that must be asked exactly as often as it has answers.
 */
#include "core/dialogs/DialogManager.h"
#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "core/prompts/PromptDialog.h"
#include "economy/level/LevelManager.h"
#include "park/constructions/ConstructionManager.h"
#include "park/ground/GroundManager.h"
#include "sdk/Settings.h"

#include "support/UiTest.h"

using KRGame::Hub;
using KRGame::PromptManager;

namespace {

class GameHub : public UiTest {
protected:
    // A save writes this key, so its presence marks one. `HasSaved` deletes it after reading,
    // which limits each call to the time since the one before.
    static constexpr std::string_view LEVEL_KEY = "KR.StorageKeys.LevelManager.LEVEL_KEY";

    /// Whether there has been a save since the last call.
    static bool HasSaved()
    {
        const bool saved = engine::Prefs().HasKey(LEVEL_KEY);
        KRGame::GameHelper::DeletePlayerPrefKey(LEVEL_KEY);
        return saved;
    }
};

TEST_F(GameHub, SpacesItsSavesUnlessForcedOrTheClockWasSetBack)
{
    // Each step moves the clock and then tries a save. The forced save at 1.9 s restarts the
    // two-second spacing: 1.9 s later is too soon, another 0.1 s is enough. After the step back by
    // an hour the elapsed time is negative, which must not block saving.
    const struct {
        engine::Seconds clockMoves;
        bool force, saves;
    } steps[] = {{0s, false, true},    {1.9s, false, false}, {0s, true, true},
                 {1.9s, false, false}, {0.1s, false, true},  {-1h, false, true}};
    for (const auto& [clockMoves, force, saves] : steps) {
        clock.Advance(clockMoves);
        Hub().TrySave(force);
        EXPECT_EQ(HasSaved(), saves) << clockMoves.count();
    }
}

TEST_F(GameHub, SavesEveryTwentySecondsAndOnQuitting)
{
    // The first call creates the hub and starts its 20 s period, so 19.5 s is just short of a save
    // and 20.5 s just past it.
    Hub();
    RunFor(19.5s);
    EXPECT_FALSE(HasSaved());
    RunFor(1s);
    EXPECT_TRUE(HasSaved());
    RestartEngine();
    EXPECT_TRUE(HasSaved());
}

TEST_F(GameHub, SavesOnLeavingEvenWhenAnObserverFails)
{
    Hub();
    KRGame::Bus().AddObserver(scope, KRGame::EventName::WillEnterBackground, [] { throw engine::Failure("broken"); });
    app->SetInBackground(true);
    EXPECT_TRUE(HasSaved());
    EXPECT_EQ(TakeFailures().size(), 1);
}

TEST_F(GameHub, AnnouncesTheDailyTasksOnceAFrameLater)
{
    int announcements = 0;
    Hub().onDailyTaskManagerAwaked.Add(scope, [&] { ++announcements; });
    Hub().TryAwakeDailyTaskManager();
    Hub().TryAwakeDailyTaskManager();
    EXPECT_EQ(announcements, 0);
    RunFrames(3);
    EXPECT_EQ(announcements, 1);
}

// The constructions are sorted at their wake-up by the plots at their highest level, so the plots must be loaded by
// then; and a task board found in the save brings the daily tasks along before the first frame.
TEST_F(GameHub, WakesTheManagersInTheOrderInWhichTheyReadEachOther)
{
    using FunctionType = ConstructionItemModel::FunctionType;
    // Picks an entry held back only by plots, player level and coins, so that its status after the
    // restart depends on the plots being loaded in time.
    const auto waitsForPlotsAlone = [](const auto& entry) {
        const auto& row = entry.second.Catalogue();
        return !row.UnlockedGroundIDs.empty() && row.PREConstructionIDs.empty() &&
               row.UnlockType == KRGame::CurrencyType::Coin && row.UnlockPrice > 0;
    };
    const auto& catalogue = Constructions().ConstructionItemModels();
    const auto waiting = std::ranges::find_if(catalogue, waitsForPlotsAlone);
    ASSERT_NE(waiting, catalogue.end());
    // Copied, because the id is needed after the restart, when the catalogue has been built anew.
    const std::string id = waiting->first;
    ConstructionItemModel* board = Constructions().ItemModelForType(FunctionType::DailyTask);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(Constructions().GetSingleConstructionIDStatus(id), ConstructionStatus::None);

    for (const std::string& plotID : waiting->second.Catalogue().UnlockedGroundIDs) {
        auto& plot = *Hub().groundManager().ItemModel(plotID);
        plot.CurrentRestrictionModel = {plot.MaxLevel, plot.UnlockPrice, plot.UpgradeL2Price};
    }
    Constructions().ConsumeCoinToUnlockModel(*board, 1);
    Constructions().RefreshSingleConstructionItemModel(*board);
    ASSERT_EQ(Hub().DailyTaskManager(), nullptr);
    // Quitting saves everything, the player's level included, which is raised afterwards.
    app->Quit();
    KRGame::GameHelper::SetPlayerPrefForInt(LevelManager::Keys::LEVEL_KEY, waiting->second.Catalogue().UnlockLevel);
    engine::Prefs().Commit();

    StartEngine();
    AddDialogParent();
    EXPECT_EQ(Constructions().GetSingleConstructionIDStatus(id), ConstructionStatus::TriggerEnabled);
    EXPECT_NE(Hub().DailyTaskManager(), nullptr);
}

/// Gives the next of its answers to each request for a prompt. An empty one is a failed transfer.
struct PromptServer : engine::HttpDevice {
    // Answers are taken in the order of the requests, not of their completion. One request more
    // than scripted makes `at(0)` throw. Other addresses keep an empty body and get the base
    // device's refusal.
    void Send(engine::HttpRequest request, Completion done) override
    {
        std::string body;
        if (request.url.find("/common/prompt") != std::string::npos) {
            body = answers.at(0);
            answers.pop_front();
        }
        HttpDevice::Send(std::move(request), [=](engine::HttpResponse refusal) {
            done(body.empty() ? refusal : engine::HttpResponse{200, body, ""});
        });
    }

    std::deque<std::string> answers;
};

class ServerPrompts : public UiTest {
protected:
    /// Whether a new run shows a prompt, given what the hosts answer.
    bool RunShowsPrompt(std::deque<std::string> answers)
    {
        server.answers = std::move(answers);
        devices.http = &server;
        RestartEngine();
        auto settings = sdk::CurrentSettings();
        settings.apiHost = "https://backend.invalid";
        sdk::Install(settings);
        PromptManager::Instance().VerifyAppAvailable();
        RunFor(0.3s);
        // A leftover answer means that a host was not asked. One answer expects the first host to
        // settle the matter; two expect the second to be tried after the first failed.
        EXPECT_THAT(server.answers, testing::IsEmpty());
        return Dialogs().PromptDialogLoaded();
    }

    PromptServer server;
};

TEST_F(ServerPrompts, RepeatOnlyWhenTheyAreMeantTo)
{
    const std::string lasting = R"({"status":1,"data":{"id":"A","type":1}})";
    const std::string repeated = R"({"status":1,"data":{"id":"A","is_repeat":true}})";
    // This run shows and stores prompt A, so the next shows it although both transfers fail. An
    // answer from the second host or a status of 0 doesn't end it either.
    EXPECT_TRUE(RunShowsPrompt({lasting}));
    EXPECT_TRUE(RunShowsPrompt({"", ""}));
    EXPECT_TRUE(RunShowsPrompt({"", lasting}));
    EXPECT_TRUE(RunShowsPrompt({R"({"status":0})"}));
    // Only the first host's word ends a stored prompt.
    EXPECT_FALSE(RunShowsPrompt({lasting}));
    EXPECT_FALSE(RunShowsPrompt({"", ""}));
    // The repeat flag shows A again although it was seen before, but doesn't store it: when both
    // transfers fail afterwards, nothing appears.
    EXPECT_TRUE(RunShowsPrompt({repeated}));
    EXPECT_FALSE(RunShowsPrompt({"", ""}));
}

} // namespace
