/*
 * Builds the objects of the simpler dialogs in code. Each builder adds the dialog component to the
 * root, attaches a frame to it and, where the class has references of its own, fills those in;
 * `TEMPLATES` pairs each builder with the key by which `DialogManager` instantiates it.
 */
#include "core/dialogs/DialogManager.h"
#include "core/dialogs/LoadingDialog.h"
#include "core/dialogs/PlainDialogs.h"
#include "core/dialogs/TipDialog.h"
#include "core/dialogs/WeakTipDialog.h"
#include "core/kit/Kit.h"

namespace {

using namespace kit;

// Enough for a class without references of its own, as `AttachTo` is the only wiring.
template <class Dialog>
void BuildPlain(engine::Object& root)
{
    CardFrame(root, "", {600, 500}).AttachTo(root.Add<Dialog>());
}

void BuildTip(engine::Object& root)
{
    auto& dialog = root.Add<TipDialog>();
    auto& body = CardFrame(root, Key("tip_title"), {600, 540}).AttachTo(dialog);

    auto& message = Column(body, "Message", Fill({0, 0, 0, 120}), 0);
    dialog.networkErrorIcon = Icon(message, "NetworkErrorIcon", Tall(170), "NetworkError").Self();
    dialog.errorDescription = Label(message, "Description", Flexible(), "", BODY.Sized(32));

    dialog.confirmButton = Button(body, "ConfirmButton", Bottom(0, 0, 340, 100), Tone::Confirm);
    // Taken from the button, so the button must be made first.
    dialog.confirmButtonText = LabelOf(dialog.confirmButton);
}

void BuildWeakTip(engine::Object& root)
{
    auto& dialog = root.Add<WeakTipDialog>();
    auto& body = BareFrame(root, "", engine::CLEAR).AttachTo(dialog);
    auto& plate = Panel(body, "Plate", At(0, 300, 640, 112), Surface::Dark);
    dialog.describeText = Label(plate, "Describe", Fill({28, 10}), "", OUTLINED);
}

void BuildLoading(engine::Object& root)
{
    auto& dialog = root.Add<LoadingDialog>();
    auto& body = BareFrame(root).AttachTo(dialog);
    dialog.loadingImage = Icon(body, "Spinner", Sized(140, 140), "Spinner");
}

// Key and class must match by name: `KEY_PUSH_DIALOG` is "PushDialog", so its builder must add a
// `PushDialog`, or `DialogManager::Create` throws.
const engine::Template TEMPLATES[] = {
    {DialogManager::KEY_TIP_DIALOG, BuildTip},
    {DialogManager::KEY_WEAK_TIP_DIALOG, BuildWeakTip},
    {DialogManager::KEY_LOADING_DIALOG, BuildLoading},
    {DialogManager::KEY_BASE_DIALOG, BuildPlain<BaseDialog>},
    {DialogManager::KEY_DEBUG_AD_DIALOG, BuildPlain<DebugADDialog>},
    {DialogManager::KEY_DEBUG_DIALOG, BuildPlain<DebugDialog>},
    {DialogManager::KEY_DOUBLE_COIN_DIALOG, BuildPlain<DoubleCoinDialog>},
    {DialogManager::KEY_DOUBLE_NPC_DIALOG, BuildPlain<DoubleNPCDialog>},
    {DialogManager::KEY_PUSH_DIALOG, BuildPlain<PushDialog>},
};

} // namespace
