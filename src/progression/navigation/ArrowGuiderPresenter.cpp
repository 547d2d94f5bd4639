#include "progression/navigation/ArrowGuiderPresenter.h"

#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr Vec3 OUT_OF_THE_WAY{0, -100, 0};
/// Carries it out far enough to be seen over the avatar's head when it points away from the camera.
constexpr float ARROW_SCALE = 1.5f;

void BuildArrowGuider(Object& root)
{
    auto& presenter = root.SetTag(Tags::ArrowGuider).Add<ArrowGuiderPresenter>();
    Object& arrow = root.AddChild("Arrow").SetActive(false);
    Object& model = arrow.AddChild("Model").SetLocalScale(ARROW_SCALE);
    AddModel(model, "Models/Things/GuideArrow");
    // It tells the player where to walk, so wherever the keeper shows through a board or a palm, it shows too.
    KeepInSight(model);
    model.Add<Animator>([](AnimatorController& controller) { controller.Loop("Point"); });
    // Sparks that run ahead, the way the arrow points.
    presenter.arrow = arrow.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Effects/Sparkle"),
                                                                 .playOnEnable = false,
                                                                 .loop = true,
                                                                 .ratePerSecond = 4,
                                                                 .direction = {0, 0.08f, 1},
                                                                 .cone = 3,
                                                                 .speed = 7,
                                                                 .lifetime = 1.1f,
                                                                 .size = 0.8f,
                                                                 .colors = {Color::Hex(0xFFE27A)},
                                                                 .fadeIn = 0.5f});
    presenter.arrowGuiderCollider = root.AddChild("Target", OUT_OF_THE_WAY);
}

const Template ARROW_GUIDER(ArrowGuiderPresenter::ADDRESS, BuildArrowGuider);

} // namespace

ArrowGuiderPresenter* ArrowGuiderPresenter::Find()
{
    const Object* object = FindWithTag(Tags::ArrowGuider);
    return object ? object->Get<ArrowGuiderPresenter>() : nullptr;
}

void ArrowGuiderPresenter::Show(Vec3 worldPosition)
{
    if (!IsShowing()) {
        arrow->Self().SetActive(true);
        arrow->Play();
    }
    // Level, or it would dive into the ground as the avatar comes near a low target.
    arrow->Self().LookAt({worldPosition.x, arrow->Self().Position().y, worldPosition.z});
    arrowGuiderCollider->SetPosition(worldPosition);
}

void ArrowGuiderPresenter::TryDismiss()
{
    if (!IsShowing())
        return;
    arrow->Stop();
    arrow->Self().SetActive(false);
    arrowGuiderCollider->SetPosition(OUT_OF_THE_WAY);
}

bool ArrowGuiderPresenter::IsShowing() const
{
    return arrow->Self().IsActiveSelf();
}
