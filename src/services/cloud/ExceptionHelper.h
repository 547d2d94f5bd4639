#pragma once

#include <exception>

namespace ZOKA::Global {

/// The filter for failures that the game catches: those of the network are expected, the rest become crash reports.
class ExceptionHelper {
public:
    /// The filter treats all alike.
    enum UploadMode { UPLOAD_IF_NEED, UPLOAD, NOT_UPLOAD };

    static void Handle(const std::exception_ptr& e, UploadMode uploadMode = UPLOAD_IF_NEED);

    /// Runs `action` and handles what it throws.
    template <class Action>
    static void Try(Action&& action)
    {
        try {
            action();
        } catch (...) {
            Handle(std::current_exception());
        }
    }
};

} // namespace ZOKA::Global

namespace ZOKA::Game {
using Global::ExceptionHelper;
}
