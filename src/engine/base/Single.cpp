/*
 * Lets one store at a time be current, builds its instances by index, and destroys them in reverse
 * order of completion.
 */
#include "engine/base/Single.h"

#include "engine/base/Failure.h"

namespace engine::detail {

std::size_t SingleStore::NewIndex()
{
    static std::size_t next = 0;
    return next++;
}

SingleStore::SingleStore()
{
    if (current)
        throw Failure("another engine is running");
    current = this;
}

SingleStore::~SingleStore()
{
    // `current` must still be set here, since destructors may ask for other instances.
    DestroyDownTo(0);
    current = nullptr;
}

void* SingleStore::Create(std::size_t index, Factory factory)
{
    if (index >= slots.size())
        slots.resize(index + 1);
    if (std::exchange(slots[index].underConstruction, true))
        throw Failure("a single instance was asked for by its own constructor");
    std::shared_ptr<void> instance;
    try {
        instance = factory();
    } catch (...) {
        slots[index].underConstruction = false;
        throw;
    }
    // Indexed afresh, as the factory may have created others and so moved the slots.
    slots[index] = {instance, false};
    // Added only once built: if A's constructor asks for B, the order is B, A, and A is destroyed
    // first.
    creationOrder.push_back(index);
    return instance.get();
}

void SingleStore::DestroyDownTo(std::size_t kept)
{
    while (creationOrder.size() > kept) {
        // Out of the store first: its destructor may look for others.
        const auto instance = std::move(slots[creationOrder.back()].instance);
        creationOrder.pop_back();
    }
}

} // namespace engine::detail
