#pragma once

#include "engine/scene/Scene.h"

#include <map>

namespace engine {

/// The engine's side of the scene tree: it owns the objects and runs their components' hooks.
class World {
public:
    World();
    ~World();

    Object& Tree() const { return *tree; }
    Object& LastingScene() const { return tree->Child(0); }
    Object& NewestScene() const { return *tree->children.back(); }

    /// Makes an object, lets `build` fill it, and only then wakes its components.
    Object& Build(std::string_view name, Object& parent, const Builder& build);
    void BuildScene(std::string_view name, const Builder& build);
    void Queue(std::shared_ptr<SceneLoad::State> load) { sceneLoads.push_back(std::move(load)); }
    void AdvanceSceneLoads();

    void Retag(Object& object, std::string_view tag);
    std::span<Object* const> Tagged(std::string_view tag) const;

    /// Puts a running component in line for its start, or into the loops when it has had it.
    void Enlist(Component& component);
    void StartComponents();
    void StepComponents() { Run(Component::Step, &Component::OnFixedUpdate); }
    void UpdateComponents() { Run(Component::Update, &Component::OnUpdate); }
    void LateUpdateComponents() { Run(Component::LateUpdate, &Component::OnLateUpdate); }
    /// Visits the objects that are active now, even if the visit changes the tree.
    void ForEachActiveObject(const std::function<void(Object&)>& visit);

    void DestroyLater(Object& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    /// Carries out the frame's deferred destruction and frees what is dead.
    void FinishDestruction();
    void DestroyAllScenes();

private:
    void Run(Component::Phase phase, void (Component::*hook)());
    static void RunLastHooks(const std::vector<Component*>& components);
    void Bury(Object& object);

    std::unique_ptr<Object> tree;
    std::map<std::string, std::vector<Object*>, std::less<>> tagged;
    std::vector<std::shared_ptr<SceneLoad::State>> sceneLoads;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> loops[Component::PHASE_COUNT];
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

} // namespace engine
