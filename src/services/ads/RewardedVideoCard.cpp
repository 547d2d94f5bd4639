// The face of the local rewarded video: an egg that rocks while a countdown runs.

#include "core/helpers/BaseUtilities.h"
#include "core/kit/Kit.h"
#include "sdk/local/VideoScreen.h"

namespace {

/// Above everything.
constexpr int SORTING_ORDER = 1000;
// The egg starts at -9 degrees and turns to +9, a sweep of 18 degrees in 0.35 s. Yoyo then plays
// it backwards, so one full rock takes 0.7 s.
constexpr float ROCK_DEGREES = 9;
constexpr auto ROCK_TIME = 0.35s;

void AddEgg(kit::Parent screen)
{
    kit::LightBurst(screen, kit::At(0, 90, 900, 900), engine::WHITE.WithAlpha(0.6f));
    engine::Object& egg = kit::Icon(screen, "Egg", kit::At(0, 90, 420, 420), "Egg").Self();
    egg.SetLocalEulerAngles({0, 0, -ROCK_DEGREES});
    engine::LocalRotateTo(egg, {0, 0, ROCK_DEGREES}, ROCK_TIME)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::ENDLESS, engine::LoopType::Yoyo);
}

void AddCountdown(kit::Parent screen, const sdk::VideoScreen& video)
{
    auto& dial = kit::Capsule(screen, "Countdown", kit::At(0, -410, 160, 160), kit::Palette::CARD);
    auto& ring = kit::Ring(dial, "Ring", kit::Fill(8), kit::Palette::VIDEO);
    auto& seconds = kit::Label(dial, "Seconds", kit::Fill(28), "", kit::HEADING.Sized(68));
    // The captures reach the ring, the label and the video themselves, not locals of this
    // function, so the lambda can still run after it has returned.
    const auto refresh = [&] {
        ring.SetFillAmount(static_cast<float>(video.Remaining() / sdk::VideoScreen::LENGTH));
        // Rounding up shows 5 while 4.2 s remain, and 0 appears only when no time is left.
        seconds.SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(video.Remaining()).count()));
    };
    // The label is created empty; this first call fills it without waiting for a frame.
    refresh();
    engine::EveryLateFrame(video, refresh);
}

void BuildRewardedVideoCard(engine::Object& root)
{
    // The video comes first because the countdown and the close button both refer to it.
    auto& video = root.Add<sdk::VideoScreen>();
    auto& screen = kit::Screen(root, SORTING_ORDER);
    kit::Backdrop(screen, kit::Palette::SEA);
    AddEgg(screen);
    kit::Label(screen, "Title", kit::At(0, 450, 690, 140), ZOKA::Utility::BaseUtilities::AppName(),
               kit::BANNER.Sized(104));
    kit::Label(screen, "Caption", kit::At(0, -265, 690, 90), kit::Key("video_card_title"), kit::OUTLINED.Sized(46));
    AddCountdown(screen, video);
    kit::Label(screen, "Hint", kit::At(0, -550, 690, 70), kit::Key("video_card_hint"));
    kit::CloseButton(screen, kit::TopRight(24, 24, 84, 84)).onClick.Add(video, [&video] { video.Close(); });
}

// Ties the builder to the video screen's address; the object is set up during static
// initialization, and no code here calls the builder directly.
const engine::Template REWARDED_VIDEO_CARD(sdk::VideoScreen::ADDRESS, BuildRewardedVideoCard);

} // namespace
