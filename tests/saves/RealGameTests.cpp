#include "core/helpers/GameHelper.h"
#include "dinos/relics/RelicManager.h"
#include "engine/storage/Preferences.h"
#include "park/ground/GroundManager.h"
#include "playtest/Playthrough.h"
#include "saves/CloseButton.h"
#include "support/VirtualDesktop.h"

using namespace KRGame;
using namespace testing;

namespace {

constexpr auto FIRST_PLOT = "Ground_1_0";
/// When it is missing, the next save makes it anew from the plots that the running game has open.
constexpr auto OPEN_PLOTS_KEY = GroundManager::Keys::UNLOCKED_GROUND_LV1_KEY;
/// Written as the park is loaded.
constexpr auto LOADED_KEY = RelicManager::Keys::LATEST_AWAKE_TIME;

/// The program that a player starts, in a window.
class RealGameTest : public Test {
protected:
    ChildProcess Start() const
    {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("fernvale");
        return ChildProcess([&] {
            setenv("DISPLAY", desktop.name.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(program.c_str(), "fernvale", "--data-dir", data.path.c_str(), nullptr);
        });
    }

    void Pointer(std::string_view actions) const
    {
        EXPECT_EQ(std::system(fmt::format("DISPLAY={} xdotool {}", desktop.name, actions).c_str()), 0);
    }

    /// Reads a copy, since the running game holds its folder. Empty when the key is not there yet.
    std::string Stored(std::string_view key) const
    {
        const TemporaryFolder copy;
        std::error_code notThere;
        for (const char* file : {"preferences.db", "preferences.db-wal"})
            std::filesystem::copy_file(data.path / file, copy.path / file, notThere);
        return GameHelper::Decrypt(engine::Preferences(copy.path).GetString(key), cipherKey).value_or("");
    }

    const VirtualDesktop desktop;
    const TemporaryFolder data;
    const std::string cipherKey = sdk::LoadSettings(app::RequireAssetFolder()).preferencesKey;
};

TEST_F(RealGameTest, APlotBoughtWithThePointerIsThereAfterTheWindowIsClosed)
{
    ChildProcess first = Start();
    // The price board lies straight ahead, at the fence. Drags that come before the splash has gone do nothing.
    const auto walkOnAndLook = [&] {
        Pointer("mousemove 270 800 mousedown 1 sleep 0.2 mousemove 270 700 sleep 1 mouseup 1");
        return Stored(OPEN_PLOTS_KEY).find(FIRST_PLOT) != std::string::npos;
    };
    ASSERT_TRUE(first.RunsUntil(walkOnAndLook, 500ms));
    ASSERT_TRUE(PressCloseButton(desktop.name));
    // Closing the window saves and ends the program by itself, with no signal.
    ASSERT_TRUE(first.EndsWithin(60s));
    ASSERT_EQ(first.Status(), 0);

    {
        engine::Preferences store(data.path);
        store.DeleteKey(OPEN_PLOTS_KEY);
        store.DeleteKey(LOADED_KEY);
        ASSERT_TRUE(store.Commit());
    }
    ChildProcess second = Start();
    ASSERT_TRUE(second.RunsUntil([&] { return !Stored(LOADED_KEY).empty(); }, 500ms));
    ASSERT_EQ(second.End(SIGTERM), 0);
    EXPECT_THAT(Stored(OPEN_PLOTS_KEY), HasSubstr(FIRST_PLOT));
}

} // namespace
