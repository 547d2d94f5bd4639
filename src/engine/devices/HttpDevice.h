#pragma once

#include "engine/time/Task.h"

#include <string>
#include <utility>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Zero waits for ever.
    Seconds timeout{};
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the transfer failed; empty when it did not.
    std::string error;
};

/// A transfer that failed, timed out, or was answered with status 400 or above.
class HttpFailure : public Failure {
public:
    HttpFailure(const std::string& message, int status) : Failure(message), status(status) {}

    int status;
};

/// Carries requests. This one fails them all, as a machine without a network would.
class HttpDevice {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpDevice() = default;

    /// Never blocks. `done` is called from a later `Poll`.
    virtual void Send(HttpRequest request, Completion done);
    /// Called once a frame.
    virtual void Poll();
    /// Waits up to `limit` for the requests in flight, and completes those that end by then. For quitting, when no
    /// frame will come to poll: an answer that came too late to be heard would leave the caller not knowing what the
    /// other side has taken.
    virtual void Settle(Seconds limit);
    /// Forgets the requests in flight without completing them.
    virtual void CancelAll() { refused.clear(); }

    /// Sends the request; awaiting gives the answer or throws `HttpFailure`.
    Task<HttpResponse> Fetch(HttpRequest request);

private:
    std::vector<Completion> refused;
};

} // namespace engine
