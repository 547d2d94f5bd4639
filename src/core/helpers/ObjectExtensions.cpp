/*
 * Looks up optional keys in a JSON object or in a map of integers. Both lookups report a missing
 * key through the same helper and then return their empty result, so the caller carries on.
 */
#include "core/helpers/ObjectExtensions.h"

#include "services/cloud/ExceptionHelper.h"

namespace ZOKA::Utility::ObjectExtensions {
namespace {

void ReportMissingKey(std::string message)
{
    // The exception is wrapped without being thrown, so control returns to the lookup.
    Global::ExceptionHelper::Handle(std::make_exception_ptr(engine::Failure(std::move(message))),
                                    Global::ExceptionHelper::UPLOAD_IF_NEED);
}

} // namespace

const engine::Json* TryGet(const engine::Json& object, std::optional<std::string_view> key)
{
    if (!key) {
        ReportMissingKey("TEST 1");
        return nullptr;
    }
    // Only a missing key is reported. An empty string, or a key the object lacks, is looked up
    // without a report.
    return engine::json::FindMember(object, *key);
}

std::int64_t TryGet(const engine::OrderedMap<std::string, std::int64_t>& map, std::optional<std::string_view> key)
{
    if (!key) {
        ReportMissingKey("TEST 2");
        return 0;
    }
    return map.ValueOr(std::string(*key));
}

} // namespace ZOKA::Utility::ObjectExtensions
