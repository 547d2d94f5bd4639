/*
 * Holds the frame that short games share: BuildStage makes the camera and screen, OnStart glides
 * to the close-up and then calls OnReady, and Close undoes it all. Derived games fill the hint and
 * supply the hooks.
 */
#include "dinos/relics/MiniGamePresenter.h"

#include "core/hub/GameCenter.h"
#include "core/kit/Kit.h"
#include "playscreen/camera/CameraHelper.h"
#include "playscreen/camera/CameraManager.h"
#include "playscreen/player/CharacterManager.h"

using namespace engine;
using namespace KRGame;

namespace {

/// Over the HUD, and under the dialogs.
constexpr int SORTING_ORDER = 5;
// Layers left out of the close-up; the mask is inverted where the camera is set up.
constexpr LayerMask UNSEEN = MaskOf(Layers::UI) | MaskOf(Layers::Player) | MaskOf(Layers::NPC) |
                             MaskOf(Layers::Billboard) | MaskOf(Layers::RevenueBillboard) | MaskOf(Layers::GroundMark) |
                             MaskOf(Layers::Pickup);

} // namespace

ui::Rect& MiniGamePresenter::BuildStage(std::string_view hintKey, std::string_view icon)
{
    using namespace kit;
    miniGameCamera = Self().AddChild("MiniGameCamera").SetActive(false).Add<Camera>();
    miniGameCamera->SetFieldOfView(CameraManager::DEFAULT_FIELD_OF_VIEW);
    miniGameCamera->SetCullingMask(~UNSEEN);

    auto& screen = Screen(Self().AddChild("Screen"), SORTING_ORDER);
    bgButton = Tappable(Group(screen, "GameArea"));
    progressFg = ProgressBar(screen, "Progress", Top(0, 170, 460, 44));
    Icon(progressFg, "Icon", Left(-44, 4, 84, 84), icon);
    // Taps that arrive after Close has run are ignored.
    CloseButton(screen, TopRight(24, 40, 84, 84)).onClick.Add(*this, [this] {
        if (!closed)
            OnCloseButtonClicked();
    });
    auto& hint = Group(screen, "Tip");
    Label(hint, "Hint", Bottom(0, 170, 660, 110), Key(hintKey), OUTLINED.Sized(46));
    tip = hint.Self().SetActive(false);
    progressFg->SetValue(0);
    return hint;
}

void MiniGamePresenter::OnStart()
{
    CameraHelper::SmoothnessChangeCamera(Hub().CameraManager().MainCamera(), *miniGameCamera, cameraDuration);
    After(*this, cameraDuration, [this] {
        // The hint is skipped if the player has already made progress during the camera's move.
        tip->SetActive(progressFg->Value() == 0);
        OnReady();
    });
}

void MiniGamePresenter::Close()
{
    // Sets the flag and reads its old value in one step, so a Close called again from OnClosed
    // returns here.
    if (std::exchange(closed, true))
        return;
    OnClosed();
    CameraHelper::SmoothnessChangeCamera(*miniGameCamera, Hub().CameraManager().MainCamera(), cameraDuration);
    Hub().CharacterManager().TryChangeTouchActiveStatus(true);
    Destroy(&Self());
}
