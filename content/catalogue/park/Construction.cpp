#include "catalogue/park/Construction.h"

namespace content::park {

bool Construction::IsStarterWharf() const
{
    return id == ConstructionId("0_matou0");
}

bool Construction::Earns() const
{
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
