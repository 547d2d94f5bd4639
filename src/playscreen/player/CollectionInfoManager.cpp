/*
 * Builds collection items from their models and finds the places on the main UI that collected
 * things fly to.
 */
#include "playscreen/player/CollectionInfoManager.h"

#include "core/dialogs/DialogManager.h"
#include "engine/render/ModelInstance.h"

namespace {

constexpr std::string_view FOLDER = "Prefabs/Collection/";

std::string ModelOf(std::string_view address)
{
    return fmt::format("Models/Things/{}", engine::AssetName(address));
}

const engine::TemplateFamily
    ITEMS([](std::string_view address) { return address.starts_with(FOLDER) && engine::HasModel(ModelOf(address)); },
          [](engine::Object& root, std::string_view address) { engine::AddModel(root, ModelOf(address)); });

} // namespace

engine::Object* CollectionInfoManager::Target(engine::Ref<engine::Object>& cached, std::string_view name)
{
    // Looks up only while nothing is cached, so a target that was not found is sought again at the
    // next call.
    if (const engine::Object* canvas = cached ? nullptr : Dialogs().MainUI())
        cached = canvas->Find(fmt::format("CollectionTargets/{}", name));
    return cached;
}

engine::Object* CollectionInfoManager::Seen(engine::Object* target, std::string_view counter)
{
    const engine::Object* canvas = target ? Dialogs().MainUI() : nullptr;
    const engine::Object* shown = canvas ? canvas->Find(counter) : nullptr;
    // Only a counter that exists but is inactive diverts to the experience target; a missing one
    // keeps the given target.
    return !shown || shown->IsActive() ? target : ExpTarget();
}
