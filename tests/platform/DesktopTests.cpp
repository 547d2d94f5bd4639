/*
 * Drives the desktop layer through its real surroundings: environment variables, a scripted
 * xdg-open, and windows on a virtual X desktop where xdotool plays the user. The window tests
 * point SDL at that desktop before they make a window, then start the engine, subscribe to its
 * events and let the window's loop run until a signal or a quit request ends it. The last test
 * needs no desktop: it hands made-up X and SDL events to the time stamping and checks the
 * resulting ticks.
 */
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "platform/DesktopSystem.h"
#include "platform/Window.h"
#include "platform/WindowInput.h"
#include "support/EngineTest.h"
#include "support/VirtualDesktop.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <csignal>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

/// Sets a variable of the environment for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name(name)
    {
        // getenv gives null for a variable that is not set; before then stays empty, and the
        // destructor removes the variable instead of leaving it blank. The old value is copied
        // first because setenv may invalidate the pointer.
        if (const char* old = std::getenv(name))
            before = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Not a copy, so the name must outlive this object; the tests pass literals.
    const char* name;
    std::optional<std::string> before;
};

TEST(DesktopSystemTest, LanguagesComeFromTheEnvironment)
{
    // Each row holds LANGUAGE, LC_ALL, LANG and the expected list. LANGUAGE beats LANG in the
    // second row and LC_ALL beats it in the third. Encodings are dropped, underscores become
    // hyphens and colons become commas; the C locale names no language and gives en-US.
    const std::array<std::string, 4> cases[]{
        {"", "", "zh_TW.UTF-8", "zh-TW"},
        {"de_AT:de", "", "de_AT.UTF-8@euro", "de-AT,de"},
        {"", "ja_JP.UTF-8", "en_GB", "ja-JP"},
        {"", "", "C.UTF-8", "en-US"},
    };
    for (const auto& [language, all, lang, expected] : cases) {
        // LC_MESSAGES is overwritten too, so that the tester's own setting cannot decide the
        // result. The array ends with each turn, which restores the environment before the next
        // row.
        const Variable variables[]{{"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", ""}, {"LANG", lang}};
        EXPECT_EQ(platform::PreferredLanguages(), expected);
    }
}

TEST(DesktopSystemTest, OpensOnlyWebAndMailAddressesAndAsTheyStand)
{
    const TemporaryFolder folder;
    const auto opener = folder.path / "xdg-open";
    const auto opened = folder.path / "opened";
    // Appending means that a refused address, if it were opened after all, would spoil the
    // comparison at the end. The shell is named by its full path because PATH is about to hold
    // only this folder.
    ReplaceFile(opener, fmt::format("#!/bin/sh\nprintf '%s' \"$1\" >> {}\n", opened.string()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const Variable path("PATH", folder.path);
    // A shell would run the $(id) and split the text at the semicolon, so it arrives unchanged
    // only if no shell interprets it.
    const std::string address = "https://example.org/?a=$(id); b";

    for (const std::string url : {"file:///etc/passwd", "--help", address.c_str()})
        platform::DesktopSystem().OpenUrl(url);
    // The opener may still be running when OpenUrl returns, so this waits up to 500 times 10 ms,
    // five seconds, for its output.
    for (int i = 0; i < 500 && ReadFile(opened).value_or("").empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ReadFile(opened), address);
}

using WindowTest = EngineTest;

TEST_F(WindowTest, TheRealPointerDragsAndASignalQuitsThroughTheBackground)
{
    // Locals are destroyed in reverse order: the window goes first, then the variables are
    // restored, and the desktop goes last.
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
    // Ends the loop if no finger ever goes up, so the test fails on the missing drag instead of
    // hanging.
    After(scope, 10s, [] { App().RequestQuit(); });
    // xdotool is done before the loop starts, so the whole drag is already waiting when Run
    // begins.
    ASSERT_EQ(std::system("xdotool mousemove 100 920 mousedown 1 mousemove 300 620 mouseup 1"), 0);
    window.Run(*app);

    ASSERT_TRUE(drag);
    // Touches count y upwards while xdotool counts it downwards: 1080 - 920 = 160 here, and 1080 -
    // 620 = 460 for the end.
    EXPECT_THAT(Vec3(drag->startPosition, 0), IsNear(Vec3(100, 160, 0)));
    EXPECT_THAT(Vec3(drag->position, 0), IsNear(Vec3(300, 460, 0)));
    EXPECT_TRUE(app->IsInBackground());
}

TEST_F(WindowTest, ADragThatTheGameTakesInOneFrameKeepsTheSpacingItHadOnTheScreen)
{
    const VirtualDesktop desktop;
    const Variable variables[]{{"DISPLAY", desktop.name}, {"SDL_VIDEODRIVER", "x11"}};
    platform::Window window("Fernvale");
    devices.display = &window;
    StartEngine();

    // The game stands still while the drag is made, as in a slow frame, so it takes all of the drag at once.
    constexpr float STEP = 0.1f;
    After(scope, 0.5s, [] {
        ASSERT_EQ(std::system("xdotool mousemove 100 920 mousedown 1 sleep 0.1 mousemove 150 870 sleep 0.1 mouseup 1"),
                  0);
    });
    // Where the park saw the finger, every 2 ms of the frames that had it.
    constexpr float SAMPLE = 0.002f;
    std::vector<std::pair<float, std::optional<Vec2>>> timeline;
    GetInput().onGesture.Add(scope, [&](std::span<const Touch>) {
        // Steps through the run time that this frame covered. Moments without a finger are stored
        // as well, since they mark the release.
        for (float at = RunTime() - DeltaTime(); at <= RunTime(); at += SAMPLE) {
            const auto fingers = GetInput().GameTouchesAt(at);
            timeline.emplace_back(at, fingers.empty() ? std::nullopt : std::optional(fingers.front().position));
        }
    });
    GetInput().onFingerUp.Add(scope, [](const Touch&) { App().RequestQuit(); });
    After(scope, 10s, [] { App().RequestQuit(); });
    window.Run(*app);

    const auto firstWhen = [&](const std::function<bool(const std::optional<Vec2>&)>& holds) {
        const auto found = std::ranges::find_if(timeline, [&](const auto& sample) { return holds(sample.second); });
        return found == timeline.end() ? std::nullopt : std::optional(found->first);
    };
    const auto down = firstWhen([](const auto& at) { return at.has_value(); });
    // 125 lies halfway between the press at 100 and the move to 150.
    const auto moved = firstWhen([](const auto& at) { return at && at->x > 125; });
    ASSERT_TRUE(down && moved) << "the press, the move and the release came at one moment, unseen by the park";
    // Samples from before the press are empty too, so only those after the move can mean the
    // release.
    const auto up =
        std::ranges::find_if(timeline, [&](const auto& sample) { return sample.first > *moved && !sample.second; });
    ASSERT_NE(up, timeline.end());
    // A frame longer than a quarter of a second is cut short, and the drag's times shrink with it, but alike.
    EXPECT_GT(*moved - *down, STEP / 2) << "the press and the move came together";
    EXPECT_GT(up->first - *moved, STEP / 2) << "the move and the release came together";
    EXPECT_NEAR(up->first - *moved, *moved - *down, STEP / 2) << "X spaced them alike";
}

TEST_F(WindowTest, AMinimisedGameStandsStillAndAResizedOneTakesThePointerAtItsNewSize)
{
    const VirtualDesktop desktop;
    const Variable variables[]{{"DISPLAY", desktop.name}, {"SDL_VIDEODRIVER", "x11"}};
    platform::Window window("Fernvale");
    devices.display = &window;
    StartEngine();

    std::vector<std::pair<bool, float>> changes;
    // The run time is stored with each change so that leaving and returning can be compared: equal
    // times show that the game's clock did not advance in between.
    app->onBackgroundChanged.Add(scope, [&](bool inBackground) { changes.emplace_back(inBackground, RunTime()); });
    std::optional<Touch> tap;
    GetInput().onFingerUp.Add(scope, [&](const Touch& touch) {
        tap = touch;
        App().RequestQuit();
    });
    After(scope, 10s, [] { App().RequestQuit(); });
    // With no window manager, a window is minimised by unmapping it. It is shown again while the game stands still.
    After(scope, 0.5s, [] {
        // The final & puts the whole chain in the background, so the call returns at once and the
        // loop can run on and notice the window going and coming back.
        ASSERT_EQ(std::system("xdotool search --sync --name Fernvale windowunmap --sync && (sleep 1 && "
                              "xdotool search --name Fernvale windowmap --sync windowsize --sync 270 480) &"),
                  0);
    });
    // The click waits until the window reports its new size, so the tap is measured against that
    // and not the old one.
    When(
        scope, [&] { return window.Size() == Vec2(270, 480); },
        [] { ASSERT_EQ(std::system("xdotool mousemove 50 520 click 1"), 0); });
    window.Run(*app);

    ASSERT_GE(changes.size(), 2);
    EXPECT_TRUE(changes[0].first);
    EXPECT_FALSE(changes[1].first);
    EXPECT_EQ(changes[0].second, changes[1].second);
    EXPECT_THAT(Vec3(window.Size(), 0), IsNear(Vec3(270, 480, 0)));
    ASSERT_TRUE(tap);
    // The expected height fits a bottom edge at 600 on the desktop: 600 - 520 = 80.
    EXPECT_THAT(Vec3(tap->position, 0), IsNear(Vec3(50, 80, 0)));
}

} // namespace

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
TEST(EventTimesTest, PointerEventsKeepTheSpacingThatXGaveThemThoughTheGameTakesThemTogether)
{
    // Sized up front, because the events keep pointers to these elements and growth would move
    // them.
    std::vector<SDL_SysWMmsg> messages(3);
    std::vector<std::pair<SDL_Event, std::optional<std::uint32_t>>> taken;
    const auto fromX = [&](int type, std::uint32_t time, Uint32 sdlType) {
        // Each call adds two entries to taken, so sizes 0, 2 and 4 pick messages 0, 1 and 2. The X
        // note goes in just before the SDL event whose time it carries.
        SDL_SysWMmsg& message = messages.at(taken.size() / 2);
        message.subsystem = SDL_SYSWM_X11;
        message.msg.x11.event.type = type;
        SDL_Event note{};
        note.type = SDL_SYSWMEVENT;
        note.syswm.msg = &message;
        taken.emplace_back(note, time);
        SDL_Event event{};
        event.type = sdlType;
        // What SDL itself says of each of them: the moment the game took them.
        event.common.timestamp = 9'000;
        taken.emplace_back(event, std::nullopt);
    };
    fromX(ButtonPress, 50'000, SDL_MOUSEBUTTONDOWN);
    fromX(MotionNotify, 50'040, SDL_MOUSEMOTION);
    fromX(ButtonRelease, 50'350, SDL_MOUSEBUTTONUP);
    SDL_Event key{};
    // Has no X note before it, so it should keep SDL's own time.
    key.type = SDL_KEYDOWN;
    key.common.timestamp = 9'000;
    taken.emplace_back(key, std::nullopt);

    platform::EventTimes times;
    // Taken 20 ms after the release; the latest event says most of how X's clock stands to SDL's.
    const auto stamped = times.Stamp(taken, 9'020);
    std::vector<std::uint32_t> ticks;
    for (const auto& event : stamped)
        ticks.push_back(event.ticks);
    // Seven entries go in and four come out, as the X notes get no stamp of their own. The release
    // at 50,350 is matched to 9,020, a difference of 41,330, so the press becomes 50,000 - 41,330
    // = 8,670 and the move 8,710.
    EXPECT_THAT(ticks, ElementsAre(8'670, 8'710, 9'020, 9'000));

    // A later batch that was late keeps the clocks as they were.
    taken.resize(2);
    taken[0].second = 50'500;
    // With the difference kept, 50,500 - 41,330 = 9,170. Matching the clocks anew to this batch
    // would give 9,400 and hide its delay of 230 ms.
    EXPECT_EQ(times.Stamp(taken, 9'400).front().ticks, 9'170u);
}
#endif

} // namespace
