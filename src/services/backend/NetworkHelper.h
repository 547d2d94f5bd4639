#pragma once

#include "engine/devices/HttpDevice.h"
#include "sdk/Value.h"
#include "services/backend/URLHelper.h"

namespace ZOKA::Netwrok {

/// The envelope of every answer of the backend.
template <class T>
struct Response {
    static constexpr int SUCCESS = 1;
    static constexpr int CLOCK_IS_OFF = 8;

    int Status = 0;
    std::optional<T> Data;
    std::string ErrorMsg;
    std::optional<int> ErrorCode;

    void Describe(engine::Record& record)
    {
        record("status", Status)("data", Data)("message", ErrorMsg)("err_code", ErrorCode);
    }
};

} // namespace ZOKA::Netwrok

namespace ZOKA::Global {

/// The backend's client keeps no state: it is all in `URLHelper` and `NetworkHelper`.
class Network {
public:
    Network() = default;
};

/// Builds and sends the backend's requests, and unpacks its answers.
class NetworkHelper {
public:
    /// With the body and no error, or with the empty text and an error.
    using Completion = std::function<void(const std::string& text, std::exception_ptr error)>;

    static engine::HttpRequest GetRequest(std::string_view urlPath, const URLHelper::Params& parms = {});
    /// The same on the fallback host.
    static engine::HttpRequest GetCNRequest(std::string_view urlPath, const URLHelper::Params& parms = {});
    static engine::HttpRequest POSTRequest(std::string_view urlPath, const URLHelper::Params& getParms,
                                           const sdk::Values& postParms);

    /// Awaiting it throws `engine::HttpFailure` for a failed transfer, a time-out or an error status.
    static engine::Task<engine::HttpResponse> Send(engine::HttpRequest request);
    static engine::Task<engine::HttpResponse> Send(engine::HttpRequest request, engine::Seconds timeout);
    /// Calls `completionHandler` once. Any code but 200 is an error.
    static engine::Task<> Send(engine::HttpRequest request, engine::Seconds timeout, Completion completionHandler);
    static void Request(std::string_view urlPath, const URLHelper::Params& parms, Completion completionHandler,
                        engine::Seconds timeout);
    static bool IsOk(const engine::HttpResponse& response);
    /// Waits up to `limit` for the requests in flight to be answered, and completes them. For quitting.
    static void Settle(engine::Seconds limit);

    /// The data of a successful envelope; none for anything else. One that says the clock is off starts a sync.
    template <class T>
    static std::optional<T> DataInResponse(std::string_view responseStr)
    {
        using Envelope = Netwrok::Response<T>;
        auto response = engine::FromJson<Envelope>(responseStr);
        if (response && response->Status == Envelope::SUCCESS)
            return std::move(response->Data);
        if (response && response->Status == Envelope::CLOCK_IS_OFF)
            SynchroniseClock();
        return std::nullopt;
    }

    template <class T>
    static std::optional<T> DataInResponse(const engine::HttpResponse& response)
    {
        return IsOk(response) ? DataInResponse<T>(response.body) : std::nullopt;
    }

private:
    static void SynchroniseClock();
};

} // namespace ZOKA::Global
