/*
 * Registers the avatar as a template, and makes copies of it that are dressed through their own
 * SkinPresenter.
 */
#include "playscreen/skins/SkinFigure.h"

#include "core/Layers.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "playscreen/skins/SkinPresenter.h"

namespace {

void DescribeFigure(engine::AnimatorController& controller)
{
    // CenteringGallery sets "Forward" to 0 or 1 to stop or start the walk.
    controller.Blend("Grounded", "Forward", {{0, "Idle"}, {1, "Walk"}});
}

const engine::Template SKIN_FIGURE(SKIN_FIGURE_ADDRESS, [](engine::Object& root) {
    AddAvatarFigure(root, root.AddChild("Model"));
    root.Add<engine::Animator>(DescribeFigure);
});

} // namespace

engine::Object& InstantiateSkinFigure(engine::Object& parent, SkinPresenter::SkinType skin, bool withSound,
                                      std::string_view address)
{
    // The model hangs below the root, so the layer has to reach the children too.
    engine::Object& figure = engine::Instantiate(address, &parent).SetLayerRecursively(Layers::UI);
    figure.Require<SkinPresenter>().ChangeSkin(skin, withSound);
    return figure;
}
