/*
 * Sorts a caught failure by rethrowing it: HTTP failures, timeouts and cancellations are dropped,
 * the rest recorded as non-fatal crashes.
 */
#include "services/cloud/ExceptionHelper.h"

#include "engine/devices/HttpDevice.h"
#include "services/cloud/CrashReportHelper.h"

namespace ZOKA::Global {

void ExceptionHelper::Handle(const std::exception_ptr& e, UploadMode uploadMode)
{
    if (!e)
        return;
    try {
        std::rethrow_exception(e);
    } catch (const engine::HttpFailure&) {
    } catch (const engine::TimedOut&) {
    } catch (const engine::Cancelled&) {
    } catch (const engine::AggregateFailure& aggregate) {
        // Each member is sorted alone: of a timeout and a parse failure, only the second is
        // recorded.
        for (const auto& member : aggregate.members)
            Handle(member, uploadMode);
    } catch (...) {
        CrashReportHelper::LogNonFatalCrash(e);
    }
}

} // namespace ZOKA::Global
