#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Single.h"

namespace engine {

/// Every living `T` that has joined, oldest first, active or not.
template <class T>
class Roster {
public:
    static void Join(T& member)
    {
        Roster& roster = Single<Roster>();
        // A run with no window never asks for the members, so joining has to clear out the dead too.
        if (roster.members.size() == roster.members.capacity())
            roster.DropDead();
        roster.members.emplace_back(member);
    }

    static std::vector<T*> Members()
    {
        Roster& roster = Single<Roster>();
        roster.DropDead();
        return {roster.members.begin(), roster.members.end()};
    }

    /// `visit` may add and destroy members; those that it adds wait for the next round. What it throws is reported.
    template <class Visit>
    static void ForEach(Visit visit)
    {
        Roster& roster = Single<Roster>();
        roster.DropDead();
        for (const auto snapshot = roster.members; T * member : snapshot) {
            if (member)
                Guarded([&] { visit(*member); });
        }
    }

private:
    void DropDead()
    {
        std::erase_if(members, [](const Ref<T>& member) { return !member.Get(); });
    }

    std::vector<Ref<T>> members;
};

} // namespace engine
