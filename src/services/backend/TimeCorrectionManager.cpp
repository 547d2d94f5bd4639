#include "services/backend/TimeCorrectionManager.h"

#include "services/backend/NetworkHelper.h"
#include "services/cloud/ExceptionHelper.h"

namespace ZOKA::Global {
namespace {

constexpr auto RETRY_DELAY = 5s;
constexpr std::chrono::milliseconds MAX_OFFSET = 5min;
/// The year 10000. A later time is nonsense, and could overflow the sums.
constexpr std::int64_t MAX_TIMESTAMP = 253'402'300'800'000;

/// 0 when the answer has none. The envelope is read here, because its usual reader would answer "your clock is off"
/// with yet another sync.
std::int64_t TimestampIn(std::string_view body)
{
    using Envelope = Netwrok::Response<engine::OrderedMap<std::string, std::int64_t>>;
    const auto envelope = engine::FromJson<Envelope>(body);
    return envelope && envelope->Status == Envelope::SUCCESS && envelope->Data ? envelope->Data->ValueOr("timestamp")
                                                                               : 0;
}

} // namespace

std::int64_t TimeCorrectionManager::CurrentServerTimestamp() const
{
    return engine::UnixMs() + engine::TruncateToInt64(deltaMilliseconds);
}

void TimeCorrectionManager::FetchWithoutTry()
{
    isTimeAvailable = false;
    Fetch();
}

void TimeCorrectionManager::Fetch()
{
    FetchServerTimeDeltaAsync();
}

engine::Task<> TimeCorrectionManager::FetchServerTimeDeltaAsync()
{
    const auto clientTimestamp = engine::UnixMs();
    try {
        const auto response = co_await NetworkHelper::Send(NetworkHelper::GetRequest(URLHelper::TIME_SYNC));
        if (!NetworkHelper::IsOk(response))
            co_return;
        isTimeAvailable = Measure(response.body, clientTimestamp);
    } catch (...) {
        isTimeAvailable = false;
        ExceptionHelper::Handle(std::current_exception());
    }
    if (isTimeAvailable)
        TryDestroyRetryCycle();
    else
        TryBuildRetryCycle();
}

bool TimeCorrectionManager::Measure(std::string_view body, std::int64_t clientTimestamp)
{
    const auto timestamp = TimestampIn(body);
    if (timestamp < 1 || timestamp > MAX_TIMESTAMP)
        return false;
    // The server read its clock halfway through the round trip, so that reading stands for the local moment
    // (t0 + t1) / 2, written so that it cannot overflow.
    const auto delta = timestamp - clientTimestamp - (engine::UnixMs() - clientTimestamp) / 2;
    deltaMilliseconds = static_cast<double>(delta);
    return std::abs(delta) < MAX_OFFSET.count();
}

void TimeCorrectionManager::TryBuildRetryCycle()
{
    if (retryDisposable)
        return;
    retryDisposable = engine::After(*this, RETRY_DELAY, [this] {
        if (!isTimeAvailable)
            FetchWithoutTry();
    });
}

void TimeCorrectionManager::TryDestroyRetryCycle()
{
    if (retryDisposable)
        retryDisposable->Stop();
    retryDisposable.reset();
}

} // namespace ZOKA::Global
