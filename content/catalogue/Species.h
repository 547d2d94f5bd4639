#pragma once

#include <span>
#include <string>
#include <string_view>

namespace content {

enum class Habit { Grazer = 1, Hunter = 2, Flier = 3, Swimmer = 4 };
enum class BodySize { Tiny, Small, Medium, Large, Huge };

/// One kind of prehistoric animal. It comes as a common and a rare species, and brings the nest of its number to the
/// park: a nest of its own if the pen suits it alone, else one that any group without a nest of its own may share.
struct SpeciesGroup {
    int number;
    std::string_view name;
    Habit habit;
    BodySize size;

    /// "dino_7", or "dino_107" for the rare one.
    std::string Id(bool rare) const;
    /// Names the icons, the mount and the model's first child: "Ankylosaurus" or "AnkylosaurusRare".
    std::string Path(bool rare) const;
    /// The nest of its number.
    std::string NestId() const;
};

/// All groups, by number from 1.
std::span<const SpeciesGroup> SpeciesGroups();

/// The longest side of an animal's model in world units. Dialogs scale by size, so that all fill the same frame.
float BodyLength(BodySize size);

} // namespace content
