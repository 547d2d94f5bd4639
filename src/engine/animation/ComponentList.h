#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Single.h"

#include <vector>

namespace engine {

/// The living components of one type, in the order they were added. Kept as a `Single`.
template <class T>
class ComponentList {
public:
    void Add(T& component) { members.emplace_back(component); }

    /// `visit` may add and destroy members; those that it adds wait for the next round. What it throws is reported.
    template <class Visit>
    void ForEach(Visit visit)
    {
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i])
                Guarded([&] { visit(*member); });
        }
    }

private:
    std::vector<Ref<T>> members;
};

} // namespace engine
