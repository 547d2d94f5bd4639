#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
namespace detail {

/// The engine's one instance of each type that was asked for.
class SingleStore {
public:
    using Factory = std::shared_ptr<void> (*)();

    static SingleStore& Current() { return *current; }
    static std::size_t NewIndex();

    SingleStore();
    ~SingleStore();

    void* Find(std::size_t index) const { return index < slots.size() ? slots[index].instance.get() : nullptr; }
    void* Create(std::size_t index, Factory factory);
    /// Destroys all but the `kept` oldest, youngest first.
    void DestroyDownTo(std::size_t kept);
    std::size_t Count() const { return creationOrder.size(); }

private:
    struct Slot {
        std::shared_ptr<void> instance;
        bool underConstruction = false;
    };

    static inline SingleStore* current = nullptr;
    std::vector<Slot> slots;
    std::vector<std::size_t> creationOrder;
};

template <class T>
std::size_t SingleIndex()
{
    static const std::size_t index = SingleStore::NewIndex();
    return index;
}

} // namespace detail

/// The running engine's one `T`, or null while nobody has asked for it.
template <class T>
T* FindSingle()
{
    return static_cast<T*>(detail::SingleStore::Current().Find(detail::SingleIndex<T>()));
}

/// The running engine's one `T`, made on first use and destroyed with the engine. All state that would otherwise be
/// static lives in one of these, so that a second engine in the same process starts clean.
template <class T>
T& Single()
{
    if (T* found = FindSingle<T>())
        return *found;
    const auto factory = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    return *static_cast<T*>(detail::SingleStore::Current().Create(detail::SingleIndex<T>(), factory));
}

} // namespace engine
