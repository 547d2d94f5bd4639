/*
 * Derives a construction's traits from its function, theme, counter and id, so that none of them
 * needs a stored flag.
 */
#include "catalogue/park/Construction.h"

#include <algorithm>

namespace content::park {

bool Construction::IsStarterWharf() const
{
    return id == ConstructionId("0_matou0");
}

bool Construction::HasGildedRing() const
{
    // The list holds plain integers, so the enum's values must stay as they are numbered.
    return std::ranges::count(MarkSizes::GILDED_FUNCTION_TYPES, static_cast<int>(function)) > 0;
}

float Construction::Height() const
{
    switch (function) {
    case Function::Decoration: return theme == "PalmTree" || theme == "PineTree" ? 5.2f : 3.8f;
    case Function::Shop: return 9.5f;
    case Function::Ride: return theme == "FerrisWheel" ? 15.5f : theme == "PirateShip" ? 12.5f : 11;
    case Function::Gate: return 8.6f;
    case Function::Bank:
    case Function::Management: return 10;
    case Function::TaskBoard:
    case Function::Helipad:
    case Function::Mail: return 4;
    default: return 7.5f;
    }
}

bool Construction::Earns() const
{
    // Gates, shops and rides count through their counter. Wharves have none, so they are named
    // here, except the starter one.
    return HasStages() || (function == Function::Wharf && !IsStarterWharf());
}

std::string Construction::Model(int stage) const
{
    return HasStages() ? theme + std::to_string(stage) : theme;
}

std::string ConstructionId(std::string_view name)
{
    return "Constructions_" + std::string(name);
}

} // namespace content::park
