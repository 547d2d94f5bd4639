#pragma once

#include "engine/data/Record.h"

/// Lookups in what was decoded from JSON.
namespace ZOKA::Utility::ObjectExtensions {

/// Null when the key is absent.
inline const engine::Json* TryGet(const engine::Json& object, std::string_view key)
{
    return engine::json::FindMember(object, key);
}

/// 0 when the key is absent.
inline std::int64_t TryGet(const engine::OrderedMap<std::string, std::int64_t>& map, const std::string& key)
{
    return map.ValueOr(key);
}

} // namespace ZOKA::Utility::ObjectExtensions
