#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An object, component or child that had to be there is not.
class MissingReference : public Failure {
public:
    using Failure::Failure;
};

class MissingAsset : public Failure {
public:
    using Failure::Failure;
};

/// A gap in the content that the player sees a stand-in for, such as a text that the dictionary lacks. It is logged
/// and fails a test, but it is no crash.
class ContentGap : public Failure {
public:
    using Failure::Failure;
};

/// What was awaited ended with its owner.
class Cancelled : public Failure {
public:
    Cancelled() : Failure("cancelled") {}
};

class TimedOut : public Failure {
public:
    using Failure::Failure;
};

/// Several failures at once.
class AggregateFailure : public Failure {
public:
    explicit AggregateFailure(std::vector<std::exception_ptr> members)
        : Failure("several failures"), members(std::move(members))
    {}

    std::vector<std::exception_ptr> members;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

/// The type's name as written in source, with its namespaces.
std::string TypeName(const std::type_info& type);
std::string MessageOf(const std::exception_ptr& failure);
bool IsContentGap(const std::exception_ptr& failure);

/// Logs a failure and tells `Engine::onFailure`. The game goes on; a test fails.
void ReportFailure(const std::exception_ptr& failure);
void ReportFailure(const std::string& message);

/// Runs `action` and reports what it throws. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action)
{
    try {
        action();
        return true;
    } catch (...) {
        ReportFailure(std::current_exception());
        return false;
    }
}

} // namespace engine
