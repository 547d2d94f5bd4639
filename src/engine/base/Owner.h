#pragma once

#include <cstdint>

namespace engine {

/// A weak view of whether an `Owner` still exists. Two are equal when they are views of the same life.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return slot && *slot == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::uint32_t* slot) : slot(slot), generation(*slot) {}

    std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point at, and that timers, tweens, tasks and subscriptions can belong to: they end when it
/// does. Objects and components are owners, and so is every plain manager that derives from this.
class Owner {
public:
    Owner();
    /// A copy has a life of its own.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { EndLife(); }

    Lifetime Life() const { return life; }

protected:
    void EndLife();
    void BeginLife();

private:
    Lifetime life;
};

/// An owner for things that should end together, before the class that holds it does.
class Scope : public Owner {
public:
    /// Ends everything that belongs to the scope so far.
    void Reset()
    {
        EndLife();
        BeginLife();
    }
};

} // namespace engine
