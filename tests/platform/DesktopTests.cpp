#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "platform/DesktopSystem.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace testing;

namespace {

/// Sets a variable of the environment for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name(name)
    {
        if (const char* old = std::getenv(name))
            before = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

/// An X server of the test's own.
class VirtualDesktop {
public:
    VirtualDesktop()
    {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const std::string writingEnd = std::to_string(ends[1]);
        server = fork();
        if (server == 0) {
            execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", "540x1200x24", "-noreset",
                   nullptr);
            _exit(1);
        }
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
    }
    ~VirtualDesktop()
    {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    std::string name = ":";

private:
    pid_t server;
};

TEST(DesktopSystemTest, LanguagesComeFromTheEnvironment)
{
    const std::array<std::string, 4> cases[]{
        {"", "", "zh_TW.UTF-8", "zh-TW"},
        {"de_AT:de", "", "de_AT.UTF-8@euro", "de-AT,de"},
        {"", "ja_JP.UTF-8", "en_GB", "ja-JP"},
        {"", "", "C.UTF-8", "en-US"},
    };
    for (const auto& [language, all, lang, expected] : cases) {
        const Variable variables[]{{"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", ""}, {"LANG", lang}};
        EXPECT_EQ(platform::PreferredLanguages(), expected);
    }
}

TEST(DesktopSystemTest, OpensOnlyWebAndMailAddressesAndAsTheyStand)
{
    const TemporaryFolder folder;
    const auto opener = folder.path / "xdg-open";
    const auto opened = folder.path / "opened";
    ReplaceFile(opener, fmt::format("#!/bin/sh\nprintf '%s' \"$1\" >> {}\n", opened.string()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const Variable path("PATH", folder.path);
    const std::string address = "https://example.org/?a=$(id); b";

    for (const std::string url : {"file:///etc/passwd", "--help", address.c_str()})
        platform::DesktopSystem().OpenUrl(url);
    for (int i = 0; i < 500 && ReadFile(opened).value_or("").empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ReadFile(opened), address);
}

using WindowTest = EngineTest;

TEST_F(WindowTest, TheRealPointerDragsAndASignalQuitsThroughTheBackground)
{
    const VirtualDesktop desktop;
    const Variable variables[]{{"DISPLAY", desktop.name}, {"SDL_VIDEODRIVER", "x11"}};
    platform::Window window("Fernvale");
    window.SetIcon(*LoadSprite("UI/WindowIcon"));
    devices.display = &window;
    StartEngine();

    std::optional<Touch> drag;
    GetInput().onFingerUp.Add(scope, [&](const Touch& touch) {
        drag = touch;
        std::raise(SIGTERM);
    });
    After(scope, 10s, [] { App().RequestQuit(); });
    // The window stands in the middle of the screen, 120 pixels from its top.
    ASSERT_EQ(std::system("xdotool mousemove 100 920 mousedown 1 mousemove 300 620 mouseup 1"), 0);
    window.Run(*app);

    ASSERT_TRUE(drag);
    EXPECT_THAT(Vec3(drag->startPosition, 0), IsNear(Vec3(100, 160, 0)));
    EXPECT_THAT(Vec3(drag->position, 0), IsNear(Vec3(300, 460, 0)));
    EXPECT_TRUE(app->IsInBackground());
}

} // namespace
