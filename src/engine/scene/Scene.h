#pragma once

#include "engine/scene/Template.h"

namespace engine {

/// Gives a scene its name. The builder adds the scene's top objects as children of its argument.
struct SceneTemplate {
    SceneTemplate(std::string_view name, Builder build);
};

/// A scene on its way in. Dropping the handle does not stop it.
class SceneLoad {
public:
    struct State {
        std::string name;
        bool mayActivate = true;
        bool prepared = false;
        bool done = false;
    };

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// While false, the scene is held back with its progress at 0.9.
    void SetAllowActivation(bool allow);
    float Progress() const;
    bool IsDone() const { return state && state->done; }

private:
    std::shared_ptr<State> state;
};

/// Adds the scene now, beside those that are loaded. It becomes the newest scene.
void LoadScene(std::string_view name);
/// Adds the scene at the start of a later frame.
SceneLoad LoadSceneAsync(std::string_view name);
/// Destroys the scene's objects at the end of the frame.
void UnloadScene(std::string_view name);
bool IsSceneLoaded(std::string_view name);

} // namespace engine
