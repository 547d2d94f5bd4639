/*
 * Keeps the builders of all scenes by name and starts, tracks and ends the loading of scenes.
 * `SceneTemplate` objects register the builders, which must happen before `LoadScene` asks for the
 * name. Loaded scenes are found as children of `SceneTree()`.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Single.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float PROGRESS_WHEN_PREPARED = 0.9f;

std::map<std::string, Builder, std::less<>>& SceneBuilders()
{
    // Created on first use, so templates defined as globals in other source files can register in
    // whatever order they are initialized.
    static std::map<std::string, Builder, std::less<>> builders;
    return builders;
}

const Builder& SceneBuilder(std::string_view name)
{
    const auto found = SceneBuilders().find(name);
    if (found == SceneBuilders().end())
        throw MissingAsset(fmt::format("no scene is named \"{}\"", name));
    return found->second;
}

} // namespace

SceneTemplate::SceneTemplate(std::string_view name, Builder build)
{
    // `emplace` leaves an existing entry alone and reports false, so the first builder stays
    // registered.
    if (!SceneBuilders().emplace(name, std::move(build)).second)
        throw std::logic_error(fmt::format("two scenes are named \"{}\"", name));
}

void SceneLoad::SetAllowActivation(bool allow)
{
    if (state)
        state->mayActivate = allow;
}

float SceneLoad::Progress() const
{
    if (IsDone())
        return 1;
    // Runs in steps: 0, then 0.9 once prepared, then 1. An empty handle stays at 0.
    return state && state->prepared ? PROGRESS_WHEN_PREPARED : 0;
}

void LoadScene(std::string_view name)
{
    Single<World>().BuildScene(name, SceneBuilder(name));
}

SceneLoad LoadSceneAsync(std::string_view name)
{
    const auto state = std::make_shared<SceneLoad::State>();
    state->name = name;
    Single<World>().Queue(state);
    return SceneLoad(state);
}

void UnloadScene(std::string_view name)
{
    // An unknown name gives null, which `Destroy` ignores.
    Destroy(SceneTree().Find(name));
}

bool IsSceneLoaded(std::string_view name)
{
    return SceneTree().Find(name);
}

} // namespace engine
