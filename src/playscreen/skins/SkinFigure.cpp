#include "playscreen/skins/SkinFigure.h"

#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "playscreen/skins/SkinPresenter.h"

namespace {

constexpr auto ADDRESS = "Prefabs/Player/Human_A_Casual_C 1";

void DescribeFigure(engine::AnimatorController& controller)
{
    controller.Blend("Grounded", "Forward", {{0, "Idle"}, {1, "Walk"}});
}

const engine::Template SKIN_FIGURE(ADDRESS, [](engine::Object& root) {
    AddAvatarFigure(root, root.AddChild("Model"));
    root.Add<engine::Animator>(DescribeFigure);
});

} // namespace

engine::Object& InstantiateSkinFigure(engine::Object& parent, SkinPresenter::SkinType skin, bool withSound)
{
    engine::Object& figure = engine::Instantiate(ADDRESS, &parent).SetLayerRecursively(Layers::UI);
    figure.Require<SkinPresenter>().ChangeSkin(skin, withSound);
    return figure;
}
