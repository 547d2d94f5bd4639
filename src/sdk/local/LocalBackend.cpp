/*
 * Plays the backend inside the process: `Send` works out the whole response at once, parks it in
 * `answers` under a growing id and leaves a one-frame timer to deliver it. `Settle` delivers
 * early, and `CancelAll` drops both timers and answers without calling anyone. All deliveries go
 * through `Complete`, so an answer reaches its callback at most once, whichever path gets there
 * first.
 */
#include "sdk/local/LocalBackend.h"

#include "engine/math/Random.h"
#include "engine/time/Timer.h"
#include "sdk/Settings.h"
#include "sdk/Value.h"

namespace sdk {
namespace {

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;

/// The JSON text of the envelope's "data"; none for an unknown endpoint.
std::optional<std::string> DataFor(std::string_view url)
{
    const Settings& settings = CurrentSettings();
    // Without a '?', `find` gives `npos` and the whole url is kept.
    const auto path = url.substr(0, url.find('?'));
    if (path.ends_with("/common/unique_device_id")) {
        return ValuesToJson({{"unique_device_id", engine::NewGuid(false)},
                             {"auid", engine::NewGuid(false)},
                             {"gdpr", settings.localGdpr},
                             {"shms", settings.localShms}});
    }
    if (path.ends_with("/common/time/sync"))
        return ValuesToJson({{"timestamp", engine::UnixMs()}});
    if (path.ends_with("/app_config"))
        return ValuesToJson({{"shms", settings.localShms}});
    if (path.ends_with("/common/prompt"))
        return "{}";
    for (const auto* silent : {"/app_config/advertise", "/service/log/event", "/common/push/token"}) {
        if (path.ends_with(silent))
            return "null";
    }
    return std::nullopt;
}

} // namespace

void LocalBackend::Send(engine::HttpRequest request, Completion done)
{
    engine::HttpResponse response{NOT_FOUND, "", ""};
    if (const auto data = DataFor(request.url))
        response = {OK, fmt::format(R"({{"status":1,"data":{},"message":"","err_code":null}})", *data), ""};
    answers.emplace(++lastId, Answer{std::move(done), std::move(response)});
    engine::AfterFrames(pending, 1, [this, id = lastId] { Complete(id); });
}

void LocalBackend::Complete(std::uint64_t id)
{
    // The entry leaves the map before its callback runs, so the callback may send again, and a
    // timer that fires after `Settle` finds nothing.
    if (auto answer = answers.extract(id))
        answer.mapped().done(std::move(answer.mapped().response));
}

void LocalBackend::Settle(engine::Seconds /*limit*/)
{
    // Oldest id first; requests sent by a callback are answered in this same loop.
    while (!answers.empty())
        engine::Guarded([this, id = answers.begin()->first] { Complete(id); });
}

void LocalBackend::CancelAll()
{
    pending.Reset();
    answers.clear();
}

} // namespace sdk
