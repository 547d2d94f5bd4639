/*
 * Finds or builds dialogs by key and places them in the scene. `Hold` returns a live dialog from
 * `held`, or has `Create` instantiate the template under the parent that `ParentFor` picks for the
 * layer. The tagged scene objects are looked up on demand and kept until their reference is empty.
 */
#include "core/dialogs/DialogManager.h"

#include "core/Tags.h"
#include "core/dialogs/WeakTipDialog.h"
#include "engine/scene/Template.h"

DinoNestedDialog* DialogManager::GetDinoNestedDialog()
{
    return FindDialogParent() ? &Get<DinoNestedDialog>(KEY_DINO_NESTED_DIALOG) : nullptr;
}

engine::Object* DialogManager::MainUI()
{
    if (!mainUI)
        mainUI = engine::FindWithTag(Tags::MainUICanvas);
    return mainUI;
}

void DialogManager::SetMainUIActive(bool active)
{
    if (engine::Object* canvas = MainUI())
        canvas->SetActive(active);
}

void* DialogManager::Hold(std::string_view key, Layer layer)
{
    BaseDialog* dialog = Find(key);
    // Casting to `void*` gives the start of the complete object, which `Get` can cast back to its
    // class.
    return dynamic_cast<void*>(dialog ? dialog : &Create(key, layer));
}

BaseDialog* DialogManager::Find(std::string_view key) const
{
    const auto found = held.find(key);
    BaseDialog* dialog = found == held.end() ? nullptr : found->second.Get();
    return dialog && !dialog->IsReleased() ? dialog : nullptr;
}

BaseDialog& DialogManager::Create(std::string_view key, Layer layer)
{
    engine::Object& root = engine::Instantiate(key, ParentFor(layer));
    auto& dialog = root.Require<BaseDialog>();
    // `Get` casts unchecked, so a template that holds another class must be stopped here.
    if (const std::string type = engine::TypeName(typeid(dialog)); type != key)
        throw engine::Failure(fmt::format("the template {} holds a {}", key, type));
    if (layer == Layer::BelowDialogs)
        root.SetAsFirstSibling();
    // Replaces the entry of a released or vanished dialog.
    held[key] = dialog;
    return dialog;
}

engine::Object* DialogManager::FindDialogParent()
{
    if (!dialogParent)
        dialogParent = engine::FindWithTag(Tags::DialogParent);
    return dialogParent;
}

engine::Object* DialogManager::ParentFor(Layer layer)
{
    if (layer == Layer::SceneRoot)
        return nullptr;
    engine::Object* parent = FindDialogParent();
    if (!parent)
        throw engine::MissingReference("nothing is tagged DialogParent");
    return layer == Layer::AboveDialogs ? parent->Parent() : parent;
}

void ShowToast(std::string_view key)
{
    Dialogs().GetWeakTipDialog().SetDescribe(key).Show();
}
