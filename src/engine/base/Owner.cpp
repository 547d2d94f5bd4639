#include "engine/base/Owner.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

/// The generation counters. They are never freed, so that any `Lifetime` can be read at any time.
struct Slots {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Slots& TheSlots()
{
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

Owner::Owner()
{
    BeginLife();
}

void Owner::BeginLife()
{
    auto& slots = TheSlots();
    if (slots.unused.empty())
        slots.unused.push_back(&slots.all.emplace_back(0));
    life = Lifetime(slots.unused.back());
    slots.unused.pop_back();
}

void Owner::EndLife()
{
    if (!life.IsAlive())
        return;
    ++*life.slot;
    TheSlots().unused.push_back(life.slot);
}

} // namespace engine
