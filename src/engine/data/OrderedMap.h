/*
 * Pairs a list, which holds the entries in order, with a hash index from each key to its place in
 * that list. Lookups go through the index, and iteration and comparison through the list. Every
 * change has to update both, so additions all pass through `try_emplace`. This works because a
 * list iterator stays valid until its own entry is erased, even when the list is moved or swapped.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

/// A map that iterates in insertion order. Overwriting keeps an entry's place, and entries never move in memory.
template <class Key, class Value>
class OrderedMap {
    using Entries = std::list<std::pair<const Key, Value>>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = typename Entries::value_type;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    // The first of duplicate keys wins: {{"a", 1}, {"a", 2}} holds 1.
    OrderedMap(std::initializer_list<value_type> initial) { Append(initial); }
    // The index has to be rebuilt, since a copied one would point into the other map's list.
    OrderedMap(const OrderedMap& other) { Append(other); }
    OrderedMap(OrderedMap&&) = default;
    // Taken by value, so this serves for both copying and moving. The old entries die with
    // `other`.
    OrderedMap& operator=(OrderedMap other)
    {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Null when the key is missing.
    Value* Find(const Key& key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    /// A copy of the value, or `fallback` when the key is missing.
    Value ValueOr(const Key& key, Value fallback = {}) const
    {
        const Value* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    /// Adds the entry unless the key is there, and tells which it was.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args)
    {
        if (const auto found = index.find(key); found != index.end())
            return {found->second, false};
        // The value is built only when the key is new; without arguments it is value-initialised,
        // so `operator[]` gives 0 for a new int.
        const auto added = entries.emplace(entries.end(), key, Value(std::forward<Args>(args)...));
        index.emplace(key, added);
        return {added, true};
    }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }
    // Throws `std::out_of_range` when the key is missing, where `operator[]` would add it.
    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }
    bool contains(const Key& key) const { return index.contains(key); }

    bool erase(const Key& key)
    {
        const auto found = index.find(key);
        if (found == index.end())
            return false;
        // Copied out first, because erasing from the index invalidates `found`.
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    void clear()
    {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    // Order counts: the same entries added in another order make an unequal map.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <class Range>
    void Append(const Range& range)
    {
        for (const auto& [key, value] : range)
            try_emplace(key, value);
    }

    Entries entries;
    // Holds exactly one iterator for each entry of `entries`.
    std::unordered_map<Key, iterator> index;
};

} // namespace engine
