#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's members, for values from 0 to 99 and for 999.
namespace engine {
namespace detail {

template <auto VALUE>
constexpr std::string_view EnumeratorName()
{
    // The signature ends in "VALUE = Type::Member]", or in "VALUE = (Type)7]" when no member has the value.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("VALUE = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... VALUES>
constexpr auto EnumTable(std::integer_sequence<int, VALUES...>)
{
    return std::array{std::pair{static_cast<E>(VALUES), EnumeratorName<static_cast<E>(VALUES)>()}...,
                      std::pair{static_cast<E>(999), EnumeratorName<static_cast<E>(999)>()}};
}

template <class E>
inline constexpr auto ENUM_TABLE = EnumTable<E>(std::make_integer_sequence<int, 100>());

} // namespace detail

/// The member's name, or the number for a value that has none.
template <class E>
std::string NameOf(E value)
{
    for (const auto& [member, name] : detail::ENUM_TABLE<E>) {
        if (member == value && !name.empty())
            return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumNamed(std::string_view wanted)
{
    for (const auto& [member, name] : detail::ENUM_TABLE<E>) {
        if (name == wanted && !name.empty())
            return member;
    }
    return std::nullopt;
}

} // namespace engine
