/*
 * Builds requests from the addresses that URLHelper assembles and hands them to the backend
 * transport. The overloads of Send build on one another: the one with a time-out sets it and calls
 * the plain one, and the one with a handler awaits that and turns exceptions into an argument.
 */
#include "services/backend/NetworkHelper.h"

#include "sdk/Phone.h"
#include "services/backend/TimeCorrectionManager.h"

namespace ZOKA::Global {
namespace {

constexpr auto GET_TIMEOUT = 10s;
constexpr auto POST_TIMEOUT = 15s;
constexpr int HTTP_OK = 200;

} // namespace

engine::HttpRequest NetworkHelper::GetRequest(std::string_view urlPath, const URLHelper::Params& parms)
{
    return {.url = URLHelper::AssembleGetURLStr(urlPath, parms), .timeout = GET_TIMEOUT};
}

engine::HttpRequest NetworkHelper::GetCNRequest(std::string_view urlPath, const URLHelper::Params& parms)
{
    return {.url = URLHelper::AssembleGetCNURLStr(urlPath, parms), .timeout = GET_TIMEOUT};
}

engine::HttpRequest NetworkHelper::POSTRequest(std::string_view urlPath, const URLHelper::Params& getParms,
                                               const sdk::Values& postParms)
{
    // getParms join the common parameters in the address, while postParms form the JSON body.
    // Without any, the body is an empty text and not an empty JSON object.
    return {.method = "POST",
            .url = URLHelper::AssembleGetURLStr(urlPath, getParms),
            .headers = {{"Content-Type", "application/json"}},
            .body = postParms.empty() ? "" : sdk::ValuesToJson(postParms),
            .timeout = POST_TIMEOUT};
}

engine::Task<engine::HttpResponse> NetworkHelper::Send(engine::HttpRequest request)
{
    return sdk::BackendTransport().Fetch(std::move(request));
}

engine::Task<engine::HttpResponse> NetworkHelper::Send(engine::HttpRequest request, engine::Seconds timeout)
{
    // Replaces the 10 or 15 seconds that the request got when it was built.
    request.timeout = timeout;
    return Send(std::move(request));
}

engine::Task<> NetworkHelper::Send(engine::HttpRequest request, engine::Seconds timeout, Completion completionHandler)
{
    std::string text;
    std::exception_ptr error;
    try {
        auto response = co_await Send(std::move(request), timeout);
        // Thrown inside the try, so that a status such as 204 reaches the handler by the same way
        // as a failed transfer. The text is still empty at this point.
        if (!IsOk(response))
            throw engine::Failure(fmt::format("unexpected response code {}", response.status));
        text = std::move(response.body);
    } catch (...) {
        error = std::current_exception();
    }
    // The call stands outside the try: an exception from the handler itself would otherwise be
    // caught above and lead to a second call.
    completionHandler(text, error);
}

void NetworkHelper::Request(std::string_view urlPath, const URLHelper::Params& parms, Completion completionHandler,
                            engine::Seconds timeout)
{
    Send(GetRequest(urlPath, parms), timeout, std::move(completionHandler));
}

void NetworkHelper::Settle(engine::Seconds limit)
{
    sdk::BackendTransport().Settle(limit);
}

bool NetworkHelper::IsOk(const engine::HttpResponse& response)
{
    return response.status == HTTP_OK && response.error.empty();
}

// Defined here so that the template in the header can start a sync without the header including
// TimeCorrectionManager.
void NetworkHelper::SynchroniseClock()
{
    TimeCorrectionManager::Instance().Fetch();
}

} // namespace ZOKA::Global
