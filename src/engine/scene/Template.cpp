/*
 * Keeps one table of builders by address and makes objects from it. The constructors of `Template`
 * and `TemplateFamily` fill the table while statics are initialised; after that, the instantiating
 * functions look an address up, derive the root's name from it and pass both to `World::Build`,
 * which runs the builder and then wakes the components.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Filled before `main`, and never changed after.
struct Registry {
    std::map<std::string, Builder, std::less<>> templates;
    std::vector<std::pair<TemplateFamily::Matcher, TemplateFamily::FamilyBuilder>> families;
};

Registry& TheRegistry()
{
    // Made on first use, because the registering statics may sit in other source files, whose
    // order of initialisation is not fixed.
    static Registry registry;
    return registry;
}

Builder FindBuilder(std::string_view address)
{
    const auto& registry = TheRegistry();
    if (const auto exact = registry.templates.find(address); exact != registry.templates.end())
        return exact->second;
    for (const auto& family : registry.families) {
        // The result refers to the registered family and to the caller's characters, so it must be
        // used while `address` is still valid. Among families, the first registered match wins.
        if (family.first(address))
            return [&family, address](Object& root) { family.second(root, address); };
    }
    return nullptr;
}

Builder RequireBuilder(std::string_view address)
{
    if (Builder build = FindBuilder(address))
        return build;
    throw MissingAsset(fmt::format("no template has the address \"{}\"", address));
}

std::string InstanceName(std::string_view address)
{
    return std::string(AssetName(address)) + "(Clone)";
}

} // namespace

Template::Template(std::string_view address, Builder build)
{
    if (!TheRegistry().templates.emplace(address, std::move(build)).second)
        throw std::logic_error(fmt::format("two templates have the address \"{}\"", address));
}

TemplateFamily::TemplateFamily(Matcher serves, FamilyBuilder build)
{
    TheRegistry().families.emplace_back(std::move(serves), std::move(build));
}

bool HasTemplate(std::string_view address)
{
    return FindBuilder(address) != nullptr;
}

std::vector<std::string> TemplateAddresses()
{
    std::vector<std::string> addresses;
    for (const auto& entry : TheRegistry().templates)
        addresses.push_back(entry.first);
    return addresses;
}

Object& Instantiate(std::string_view address, Object* parent)
{
    return Build(InstanceName(address), parent, RequireBuilder(address));
}

Object& Instantiate(std::string_view address, Vec3 position, Quat rotation, Object* parent)
{
    // The pose is set inside the builder: after `build`, so that it overrides the template's own,
    // and before `World` wakes the components.
    return Build(InstanceName(address), parent, [&, build = RequireBuilder(address)](Object& root) {
        build(root);
        root.SetPosition(position).SetRotation(rotation);
    });
}

Object* TryInstantiate(std::string_view address, Object* parent)
{
    const Builder build = FindBuilder(address);
    return build ? &Build(InstanceName(address), parent, build) : nullptr;
}

Object& Build(std::string_view name, Object* parent, const Builder& build)
{
    auto& world = Single<World>();
    return world.Build(name, parent ? *parent : world.NewestScene(), build);
}

} // namespace engine
