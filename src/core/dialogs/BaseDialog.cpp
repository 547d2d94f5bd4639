/*
 * Runs a dialog through its showing and hiding. The show methods go through `BeginShow` and the
 * dismissals through `BeginDismiss`, apart from the lingering one, which does the same steps
 * itself; `isShowing` makes a repeated call do nothing. Starting one direction kills the stored
 * tween of the other. Destruction first marks the dialog with `isReleased`, then fades it, then
 * removes the object.
 */
#include "core/dialogs/BaseDialog.h"

#include "core/events/NotificationCenter.h"
#include "core/helpers/GameHelper.h"
#include "core/hub/GameCenter.h"
#include "engine/ui/ScrollView.h"
#include "playscreen/player/CharacterManager.h"

namespace {

constexpr auto SHOW_TIME = 0.2s;
constexpr auto DISMISS_TIME = 0.1s;
constexpr auto RELEASE_TIME = 0.2s;

// With `active` false only `dialog` stays on; with true every sibling is switched on, whatever it
// was before.
void SetSiblingsActive(const engine::Object& dialog, bool active)
{
    const engine::Object* parent = dialog.Parent();
    if (!parent)
        return;
    // Switching a dialog on or off may make another.
    for (engine::Object* sibling : std::vector(parent->Children().begin(), parent->Children().end()))
        sibling->SetActive(active || sibling == &dialog);
}

} // namespace

void BaseDialog::OnCreate()
{
    canvas->SetActive(false);
    if (closeButton)
        OnTap(*closeButton, [this] { Dismiss(); });
    KRGame::Bus().AddObserver(*this, KRGame::EventName::BuffStatusChanged, [this] { Refresh(); });
}

void BaseDialog::OnDestroy()
{
    KRGame::Bus().RemoveObserver(*this, KRGame::EventName::BuffStatusChanged);
}

void BaseDialog::Show()
{
    // Full size from the start, as `DismissWithScale` may have left the panel at 0.
    if (BeginShow(1))
        show = engine::Sequence(*this).Append(engine::FadeTo(*canvasGroup, 1, SHOW_TIME));
}

void BaseDialog::ShowWithScale(engine::Action callback)
{
    if (!BeginShow(0))
        return;
    show = engine::Sequence(*this)
               .Append(engine::ScaleTo(bgImageRect->Self(), 1, SHOW_TIME).SetEase(engine::Ease::OutBack))
               .Join(engine::FadeTo(*canvasGroup, 1, SHOW_TIME).SetEase(engine::Ease::OutBack));
    if (callback)
        show.OnComplete(std::move(callback));
}

void BaseDialog::DismissWithDestroy()
{
    if (!BeginDismiss())
        return;
    // Set before the fade, so that `DialogManager::Find` already passes this dialog over during
    // the 0.2 s.
    isReleased = true;
    engine::FadeTo(*canvasGroup, 0, RELEASE_TIME).OnComplete([this] { Release(); });
}

void BaseDialog::Dismiss()
{
    if (!BeginDismiss())
        return;
    dismiss = engine::Sequence(*this).Append(engine::FadeTo(*canvasGroup, 0, DISMISS_TIME));
    dismiss.OnComplete([this] { canvas->SetActive(false); });
}

void BaseDialog::DismissWithScale()
{
    // Needed besides the guard in `Dismiss`: without it the scaling would be joined to an old
    // sequence.
    if (!isShowing)
        return;
    // Named with its class, so that an override of `Dismiss` is not run.
    BaseDialog::Dismiss();
    dismiss.Join(engine::ScaleTo(bgImageRect->Self(), 0, DISMISS_TIME));
}

BaseDialog& BaseDialog::SetTitle(std::string_view newTitle)
{
    title->SetText(newTitle);
    return *this;
}

void BaseDialog::OnTap(engine::ui::Button& button, engine::Action action)
{
    button.onClick.Add(*this, [action = std::move(action)] {
        KRGame::GameHelper::PlayClickSoundAndVibration();
        action();
    });
}

void BaseDialog::DismissAfterLingering(engine::Action afterwards)
{
    // Cleared at once, so a show during the 0.6 s wait passes `BeginShow`, which kills this
    // sequence.
    if (!std::exchange(isShowing, false))
        return;
    show.Kill();
    dismiss = engine::Sequence(*this)
                  .AppendInterval(0.6s)
                  .Append(engine::FadeTo(*canvasGroup, 0, 0.1s))
                  .Join(engine::ScaleTo(bgImageRect->Self(), 0, 0.1s))
                  .AppendCallback([this] { canvas->SetActive(false); })
                  .OnComplete(std::move(afterwards));
}

void BaseDialog::Release()
{
    // The result is ignored, so a hidden dialog is destroyed as well.
    BeginDismiss();
    isReleased = true;
    canvas->SetActive(false);
    engine::Destroy(&Self());
}

void BaseDialog::LowerTouchGate()
{
    KRGame::Hub().CharacterManager().TryChangeTouchActiveStatus(false);
}

void BaseDialog::RaiseTouchGate()
{
    KRGame::Hub().CharacterManager().TryChangeTouchActiveStatus(true);
}

void BaseDialog::HoldTouchGateWhileDragged(engine::ui::ScrollView& list)
{
    list.onDraggingChanged.Add(*this, [](bool dragging) { dragging ? LowerTouchGate() : RaiseTouchGate(); });
}

void BaseDialog::HideOtherDialogs()
{
    SetSiblingsActive(Self(), false);
}

void BaseDialog::RestoreOtherDialogs()
{
    SetSiblingsActive(Self(), true);
}

bool BaseDialog::BeginShow(float panelScale)
{
    if (isShowing)
        return false;
    isShowing = true;
    // Left running, it would switch the canvas off again at its end.
    dismiss.Kill();
    canvasGroup->SetAlpha(0);
    bgImageRect->Self().SetLocalScale(panelScale);
    canvas->SetActive(true);
    return true;
}

bool BaseDialog::BeginDismiss()
{
    show.Kill();
    return std::exchange(isShowing, false);
}
