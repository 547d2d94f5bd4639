#include "bench/Bench.h"
#include "engine/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace bench {
namespace {

using namespace engine;

constexpr int SIGNS = 40;
constexpr int COLUMNS = 8;
constexpr Seconds FRAME{1.0 / FRAME_RATE};
constexpr int WARM_UP_FRAMES = FRAME_RATE;
constexpr int MEASURED_FRAMES = 20 * FRAME_RATE;

/// A world canvas of 200 x 100 units, about a sixth of the screen's width, with a picture that fills it, and the
/// mark that it stands for painted right below it, as a price board's is.
void AddSign(Vec3 position, const SpritePtr& paint)
{
    Object& canvas = NewObject("Sign").SetPosition(position).SetLocalScale(0.01f);
    ui::RectOf(canvas).SetSize({200, 100});
    canvas.Add<ui::Canvas>(ui::CanvasMode::World);
    ui::AddRect(canvas, "Picture").Stretch().Self().Add<ui::Image>();
    auto& sign = canvas.Add<ui::FloatingSign>();
    Object& mark = NewObject("Mark").SetPosition(position + Vec3(0, -1.1f, 0));
    sign.SetMark(mark.Add<SpriteRenderer>(paint, Vec2(1.0f, 0.5f)));
}

/// Forty signs and their marks crowded over the middle of the view, around two buttons, while the camera follows a
/// walker.
Figures MeasureSigns()
{
    Engine app({});
    Object& eye = NewObject("Eye").SetTag(MAIN_CAMERA_TAG);
    eye.Add<Camera>();
    Random random(1);
    const auto paint = std::make_shared<const Sprite>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    for (int i = 0; i < SIGNS; ++i) {
        const float x = static_cast<float>(i % COLUMNS - COLUMNS / 2) * 1.4f + random.Range(-0.3f, 0.3f);
        const float y = static_cast<float>(i / COLUMNS - 2) * 2.0f + random.Range(-0.3f, 0.3f);
        AddSign({x, y, 20}, paint);
    }
    Object& screen = NewObject("Screen");
    screen.Add<ui::Canvas>();
    ui::AddRect(screen, "Left").SetAnchoredPosition({-250, 300}).SetSize({100, 300}).Self().Add<ui::KeepOut>();
    ui::AddRect(screen, "Right").SetAnchoredPosition({250, -300}).SetSize({100, 300}).Self().Add<ui::KeepOut>();

    int frame = 0;
    const auto sway = [&] {
        const float time = static_cast<float>(frame++) / FRAME_RATE;
        eye.SetPosition({std::sin(time) + 0.3f * std::sin(10 * time), 0.2f * std::sin(3 * time), 0});
        app.Frame(FRAME);
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        sway();
    const FrameTimes times = TimeFrames(MEASURED_FRAMES, sway);
    Figures figures;
    int shown = 0;
    for (const auto* sign : SceneTree().GetAllInChildren<ui::FloatingSign>(Inactive::Skip))
        shown += sign->ScreenBox() ? 1 : 0;
    figures["signs_40_shown_count"] = shown;
    figures["signs_40_median_ms"] = times.medianMs;
    figures["signs_40_p99_ms"] = times.p99Ms;
    figures["signs_40_worst_ms"] = times.worstMs;
    return figures;
}

const Section SIGNS_SECTION("signs", MeasureSigns);

} // namespace
} // namespace bench
