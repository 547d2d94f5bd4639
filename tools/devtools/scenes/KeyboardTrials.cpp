/*
 * Polls the keyboard on each update, to move one object by held keys and to aim a guide arrow by
 * single presses.
 */
#include "devtools/scenes/KeyboardTrials.h"

#include "engine/input/Input.h"
#include "progression/navigation/ArrowGuiderPresenter.h"

using namespace engine;

void TarnTest::OnUpdate()
{
    const auto axis = [](Key positive, Key negative) {
        // Opposite keys held together cancel to 0.
        return static_cast<float>(GetInput().IsKeyHeld(positive) - GetInput().IsKeyHeld(negative));
    };
    const Vec3 direction{axis(Key::D, Key::A), 0, axis(Key::W, Key::S)};
    Self().SetPosition(Self().Position() + Self().TransformDirection(direction) * DeltaTime());
}

void TarnTest2::OnUpdate()
{
    if (!GetInput().WasKeyPressed(Key::A))
        return;
    // The counter is raised before use, so the first press picks targets[1] and the fourth
    // targets[0].
    const Object& target = *targets[++counter % targets.size()];
    if (auto* guider = FindComponent<ArrowGuiderPresenter>())
        guider->Show(target.Position());
}
