/*
 * Builds, runs and destroys the object tree, whose first level is the scenes. `Build` fills an
 * object before waking its components; `Enlist` puts a component in `unstarted` until its first
 * start, and after that in one loop per wanted phase. Destruction runs the last hooks, then
 * detaches the objects and parks them in the dead lists, which `FinishDestruction` frees, so that
 * pointers held further up the call stack stay valid until then.
 */
#include "engine/scene/World.h"

namespace engine {

World::World() : tree(new Object("", nullptr))
{
    tree->isScene = true;
    // Must stay the first child: `LastingScene` reads index 0, and `NewestScene` falls back to it
    // when there is no other scene.
    tree->AddChild("Lasting").isScene = true;
}

World::~World() = default;

Object& World::Build(std::string_view name, Object& parent, const Builder& build)
{
    Object& root = parent.AddChild(name);
    root.isScene = &parent == tree.get();
    if (root.sleepers) {
        // Part of a larger template, which wakes it with the rest.
        build(root);
        return root;
    }

    std::vector<Component*> sleepers;
    root.sleepers = &sleepers;
    // The objects point at a local vector, so this must run on both ways out. It also runs before
    // the waking, so that a template built by a hook gets its own list instead of growing the one
    // being walked.
    const auto finishBuilding = [&] { root.ForEachInSubtree([](Object& object) { object.sleepers = nullptr; }); };
    try {
        build(root);
    } catch (...) {
        finishBuilding();
        DestroyNow(root);
        throw;
    }
    finishBuilding();
    // Stable, so that each group keeps its order: A, B (early), C, D (early) wake as B, D, A, C.
    std::ranges::stable_partition(sleepers, [](const Component* component) { return component->wakesEarly; });
    for (Component* component : sleepers)
        component->Wake();
    return root;
}

void World::BuildScene(std::string_view name, const Builder& build)
{
    Build(name, *tree, build);
}

void World::AdvanceSceneLoads()
{
    // Walks a copy, since the body erases from the list. The first pass over a load just marks it
    // prepared, so it activates on the second pass at the earliest.
    for (const auto& load : std::vector(sceneLoads)) {
        if (std::exchange(load->prepared, true) && load->mayActivate) {
            std::erase(sceneLoads, load);
            Guarded([&] { LoadScene(load->name); });
            load->done = true;
        }
    }
}

void World::Retag(Object& object, std::string_view tag)
{
    if (const auto old = tagged.find(object.tag); old != tagged.end())
        std::erase(old->second, &object);
    object.tag = tag == UNTAGGED ? "" : tag;
    if (!object.tag.empty() && !object.dying)
        tagged[object.tag].push_back(&object);
}

std::span<Object* const> World::Tagged(std::string_view tag) const
{
    const auto found = tagged.find(tag);
    return found == tagged.end() ? std::span<Object* const>() : found->second;
}

void World::Enlist(Component& component)
{
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        if (component.wanted[phase] && !std::exchange(component.listed[phase], true))
            loops[phase].emplace_back(component);
    }
}

void World::StartComponents()
{
    // A start may make more components, which start in the same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        if (Component* component = unstarted[i])
            component->StartOnce();
    }
    unstarted.clear();
}

void World::Run(Component::Phase phase, void (Component::*hook)())
{
    StartComponents();
    auto& loop = loops[phase];
    // The count is taken up front: with three entries, a fourth enlisted by a hook waits for the
    // phase's next run.
    for (std::size_t i = 0, count = loop.size(); i < count; ++i) {
        if (Component* component = loop[i]; component && component->running)
            Guarded([&] { (component->*hook)(); });
    }
    // `listed` gets the same verdict that keeps or drops the entry, so that `Enlist` can add a
    // dropped component again without doubling one that stayed.
    std::erase_if(loop, [phase](Component* component) {
        return !component || !(component->listed[phase] = component->running && component->wanted[phase]);
    });
}

void World::ForEachActiveObject(const std::function<void(Object&)>& visit)
{
    std::vector<Object*> objects;
    tree->ForEachInSubtree([&](Object& object) { objects.push_back(&object); }, Inactive::Skip);
    for (Object* object : objects)
        visit(*object);
}

void World::RunLastHooks(const std::vector<Component*>& components)
{
    // All are marked before any hook runs, so that a hook destroying one of them again returns at
    // once.
    for (Component* component : components)
        component->dying = true;
    for (Component* component : components)
        component->RefreshRunning();
    for (Component* component : components) {
        if (component->created)
            Guarded([&] { component->OnDestroy(); });
    }
}

void World::DestroyNow(Object& object)
{
    if (object.dying)
        return;
    std::vector<Component*> components;
    object.ForEachInSubtree([&](Object& member) {
        member.dying = true;
        for (const auto& component : member.components) {
            if (!component->dying)
                components.push_back(component.get());
        }
    });
    RunLastHooks(components);
    // A hook may have destroyed an ancestor, and this object with it.
    if (!object.Life().IsAlive())
        return;
    // The hooks ran while the subtree was still attached and tagged; now it comes off, and
    // `deadObjects` takes ownership.
    object.ForEachInSubtree([this](Object& member) { Bury(member); });
    std::erase(object.parent->children, &object);
    object.parent = nullptr;
    deadObjects.emplace_back(&object);
}

void World::Bury(Object& object)
{
    if (const auto found = tagged.find(object.tag); found != tagged.end())
        std::erase(found->second, &object);
    for (const auto& component : object.components)
        component->EndLife();
    object.active = false;
    object.EndLife();
}

void World::DestroyNow(Component& component)
{
    if (component.dying)
        return;
    RunLastHooks({&component});
    component.EndLife();
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
    component.object->ForgetLookups();
}

void World::FinishDestruction()
{
    // Last hooks may doom more, so this goes round until both lists stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (Component* component : std::exchange(doomedComponents, {}))
            DestroyImmediate(component);
        for (Object* object : std::exchange(doomedObjects, {}))
            DestroyImmediate(object);
    }
    std::exchange(deadComponents, {}).clear();
    std::exchange(deadObjects, {}).clear();
}

void World::DestroyAllScenes()
{
    while (tree->ChildCount() > 1)
        DestroyNow(NewestScene());
    while (LastingScene().ChildCount() > 0)
        DestroyNow(*LastingScene().children.back());
    FinishDestruction();
}

} // namespace engine
