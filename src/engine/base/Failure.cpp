/*
 * Turns exceptions into text, and passes each reported failure first to the log and then to the
 * engine's `onFailure`.
 */
#include "engine/base/Failure.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <cxxabi.h>

namespace engine {

void ThrowMissingReference(const std::type_info& type)
{
    throw MissingReference("an empty " + TypeName(type) + " was used");
}

std::string TypeName(const std::type_info& type)
{
    // `__cxa_demangle` returns a malloc'd buffer, hence `std::free`, or null when it fails; the
    // mangled name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string MessageOf(const std::exception_ptr& failure)
{
    // Rethrowing is how the type behind an exception_ptr is found. `failure` must not be null
    // here.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

bool IsContentGap(const std::exception_ptr& failure)
{
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const ContentGap&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportFailure(const std::exception_ptr& failure)
{
    LogError(MessageOf(failure));
    try {
        App().onFailure(failure);
    } catch (...) {
        // Only logs. Calling `ReportFailure` again would recurse for as long as the handler keeps
        // throwing.
        LogError("while reporting that: " + MessageOf(std::current_exception()));
    }
}

void ReportFailure(const std::string& message)
{
    ReportFailure(std::make_exception_ptr(Failure(message)));
}

} // namespace engine
