/*
 * Checks how settings are merged from the default assets and an override file, and how the service
 * journal behaves on disk. The settings tests go through one helper that writes the override into
 * a temporary folder and loads it at once. The journal tests run a real engine and look at the
 * files in its data folder.
 */
#include "engine/storage/Files.h"
#include "sdk/Settings.h"
#include "support/EngineTest.h"
#include "support/Sent.h"

namespace {

using namespace testing;

// Without overrides the file is not written but its path is still passed, which gives the case of
// a named file that is missing.
sdk::Settings SettingsWith(std::optional<std::string_view> overrides)
{
    const TemporaryFolder folder;
    if (overrides)
        engine::ReplaceFile(folder.path / "mine.json", *overrides);
    return sdk::LoadSettings(engine::DefaultAssetFolder(), folder.path / "mine.json");
}

TEST(Settings, AFileOverridesOnlyItsOwnMembers)
{
    const auto settings = SettingsWith(R"({"api_host": "https://api.test"})");
    EXPECT_EQ(settings.apiHost, "https://api.test");
    // The override does not mention the version, so this value comes from the default assets.
    EXPECT_EQ(settings.version, "4.0.0");
}

TEST(Settings, UnusableOnesAreRefusedInOneLine)
{
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {std::nullopt, "mine.json"},
        {"{", "mine.json"},
        {R"({"api_host": 7})", "mine.json"},
        {R"({"preferences_key": "short"})", "preferences_key must be 32 bytes"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { SettingsWith(refused.first); },
                    ThrowsMessage<engine::Failure>(AllOf(HasSubstr(refused.second), Not(HasSubstr("\n")))));
    }
}

using JournalTest = EngineTest;

TEST_F(JournalTest, AFailureThatReachesTheLoopIsInTheCrashLog)
{
    sdk::Install(sdk::CurrentSettings());
    engine::AfterFrames(scope, 1, [] { throw std::logic_error("two\nlines"); });
    RunFrames(2);
    EXPECT_THAT(TakeFailures(), SizeIs(1));
    // In the raw string \n is a backslash and an n: the line break of the message has to be
    // escaped in the log.
    EXPECT_THAT(engine::ReadFile(dataFolder.path / "services.log").value(), HasSubstr(R"(two\nlines)"));
}

TEST_F(JournalTest, TheFileStaysSmallAcrossRuns)
{
    for (int run = 0; run < 5; ++run) {
        StartEngine();
        // Each run records at least 300,000 characters of text, about 1.5 million over the five
        // runs, in the same folder.
        for (int i = 0; i < 300; ++i)
            sdk::Journal::Instance().Record(sdk::Service::Social, "event", {{"text", std::string(1000, 'x')}});
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path))
            EXPECT_LE(file.file_size(), sdk::Journal::MAX_FILE_BYTES);
    }
}

} // namespace
