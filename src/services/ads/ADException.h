#pragma once

#include "engine/base/Failure.h"
#include "engine/data/EnumName.h"

namespace ZOKA::Ads {

/// A failure of the ad services, perhaps caused by another.
class ADException : public engine::Failure {
public:
    explicit ADException(const std::string& message, std::exception_ptr inner = {})
        : Failure(message), innerException(std::move(inner))
    {}

    const std::exception_ptr& InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};

/// An ad that could not be shown. Its message is the reason's name.
class ADCanNotDisplayException : public ADException {
public:
    enum class Reason { none, disable, lessMinInterval, platformNotSupport, notReady, adidMissing, other };

    explicit ADCanNotDisplayException(Reason reason, std::exception_ptr inner = {})
        : ADException(engine::NameOf(reason), std::move(inner)), reason(reason)
    {}

    const Reason reason;
};

/// An ad that could not be loaded. Its message is the reason's name.
class ADLoadErrorException : public ADException {
public:
    enum class Reason { invalidID, timeout, platformError, isShowing };

    explicit ADLoadErrorException(Reason reason, std::exception_ptr inner = {})
        : ADException(engine::NameOf(reason), std::move(inner)), reason(reason)
    {}

    const Reason reason;
};

} // namespace ZOKA::Ads
