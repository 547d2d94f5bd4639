/*
 * Refuses every request, but only at the next poll, so that callers meet the same delayed
 * completion as with a real transfer. `Fetch` wraps `Send` in a task and turns errors and bad
 * statuses into exceptions.
 */
#include "engine/devices/HttpDevice.h"

namespace engine {

void HttpDevice::Send(HttpRequest /*request*/, Completion done)
{
    refused.push_back(std::move(done));
}

void HttpDevice::Poll()
{
    // The list is emptied first, so a completion may call `Send` again; that request waits for the
    // next poll.
    for (const auto& done : std::exchange(refused, {}))
        done({.error = "there is no network"});
}

void HttpDevice::Settle(Seconds /*limit*/)
{
    Poll();
}

Task<HttpResponse> HttpDevice::Fetch(HttpRequest request)
{
    constexpr int FIRST_ERROR_STATUS = 400;
    const TaskSource<HttpResponse> answer;
    Send(std::move(request), [answer](HttpResponse response) {
        // A 404 becomes the error "HTTP status 404", while a transfer's own error is kept.
        if (response.error.empty() && response.status >= FIRST_ERROR_STATUS)
            response.error = fmt::format("HTTP status {}", response.status);
        if (response.error.empty())
            answer.Resolve(std::move(response));
        else
            answer.Fail(std::make_exception_ptr(HttpFailure(response.error, response.status)));
    });
    return answer.GetTask();
}

} // namespace engine
