#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Builds a template's objects on and below `root`, and sets its components' references. Their `OnCreate` hooks run
/// afterwards, in the order the components were added.
using Builder = std::function<void(Object& root)>;

/// Gives a builder its address. Declare one at namespace scope, beside the presenter that it wires:
///
///     const engine::Template LAMP("Prefabs/Lamp", BuildLamp);
struct Template {
    Template(std::string_view address, Builder build);
};

/// Serves many addresses with one builder. An exact `Template` goes first.
struct TemplateFamily {
    using Matcher = std::function<bool(std::string_view address)>;
    using FamilyBuilder = std::function<void(Object& root, std::string_view address)>;

    TemplateFamily(Matcher serves, FamilyBuilder build);
};

bool HasTemplate(std::string_view address);
/// The addresses of the exact templates, sorted.
std::vector<std::string> TemplateAddresses();

/// Builds the template under `parent` (null: at the top of the newest scene), in the local pose that the template gives
/// it. It is named like the address's last segment, followed by "(Clone)". Throws `MissingAsset` for an unknown
/// address. Loading never takes a frame, so this also stands for loading in the background.
Object& Instantiate(std::string_view address, Object* parent = nullptr);
/// The same, put in a world pose before any hook runs.
Object& Instantiate(std::string_view address, Vec3 position, Quat rotation, Object* parent = nullptr);
/// Null for an unknown address.
Object* TryInstantiate(std::string_view address, Object* parent = nullptr);
/// Builds a template that has no address.
Object& Build(std::string_view name, Object* parent, const Builder& build);

} // namespace engine
