#pragma once

#include "engine/data/EnumName.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
class Text;
}

/// Operations on texts, lists, maps and enumerations.
namespace ZOKA::Utility::BaseExtension {

/// For a pointer, a `Ref` or an optional.
bool IsNull(const auto& reference)
{
    return !reference;
}

bool IsNotNull(const auto& reference)
{
    return !IsNull(reference);
}

inline bool IsNullOrEmpty(std::optional<std::string_view> text)
{
    return !text || text->empty();
}

inline bool IsNotNullOrEmpty(std::optional<std::string_view> text)
{
    return !IsNullOrEmpty(text);
}

/// A text that is nothing but the suffix stays as it is.
inline std::string TrimEndStr(std::string_view text, std::string_view suffix)
{
    if (text.size() > suffix.size() && text.ends_with(suffix))
        text.remove_suffix(suffix.size());
    return std::string(text);
}

template <class T>
std::vector<T> Filter(std::vector<T> list, auto keep)
{
    std::erase_if(list, std::not_fn(keep));
    return list;
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list)
{
    engine::SharedRandom().Shuffle(list);
    return list;
}

/// Removes the first item that equals `item`, and tells whether there was one.
bool TryRemove(auto& list, const auto& item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void AddValue(auto& map, const std::string& key, double amount)
{
    map[key] += amount;
}

/// What a function `DescriptionOf` beside the enumeration gives, or else the member's name.
template <class E>
std::string ToDescription(E value)
{
    if constexpr (requires { DescriptionOf(value); })
        return std::string(DescriptionOf(value));
    else
        return engine::NameOf(value);
}

/// Gives the label the current language's font. Null is ignored.
void AdjustLocalizableFont(engine::ui::Text* label);

} // namespace ZOKA::Utility::BaseExtension
