#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/Record.h"

#include <optional>

/// Lookups in what was decoded from JSON. A key that is itself missing is a fault of the caller: it is reported, and
/// the lookup gives what an absent key gives.
namespace ZOKA::Utility::ObjectExtensions {

/// Null when the key is absent.
const engine::Json* TryGet(const engine::Json& object, std::optional<std::string_view> key);

/// 0 when the key is absent.
std::int64_t TryGet(const engine::OrderedMap<std::string, std::int64_t>& map, std::optional<std::string_view> key);

} // namespace ZOKA::Utility::ObjectExtensions
