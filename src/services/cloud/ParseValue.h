#pragma once

#include "engine/base/Failure.h"
#include "engine/data/Text.h"
#include "services/cloud/ExceptionHelper.h"

#include <fmt/format.h>

/// Reads the text form of a remote value as a boolean or a number. Throws when it is not one.
template <class T>
T ParseValue(std::string_view text)
{
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>)
        value = engine::ParseBool(text);
    else if constexpr (std::is_same_v<T, int>)
        value = engine::ParseInt(text);
    else if constexpr (std::is_integral_v<T>)
        value = engine::ParseInt64(text);
    else
        value = engine::ParseDouble(text);
    if (!value)
        throw engine::Failure(fmt::format("the remote value \"{}\" is of the wrong kind", text));
    return *value;
}

/// Like `ParseValue`, but reports the failure and gives none.
template <class T>
std::optional<T> TryParseValue(std::string_view text)
{
    std::optional<T> value;
    ZOKA::Global::ExceptionHelper::Try([&] { value = ParseValue<T>(text); });
    return value;
}
