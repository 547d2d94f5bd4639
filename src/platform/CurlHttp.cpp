/*
 * Runs HTTP transfers on one worker thread through a curl multi handle and delivers the answers on
 * the thread that polls. Send files the completion under a new number and queues the request; the
 * worker makes a Transfer of it and queues the answer under the same number, by which Poll finds
 * the completion. The two queues are shared under the worker's mutex. The waiting map has no lock,
 * so Send, Poll, Settle and CancelAll belong on one thread.
 */
#include "platform/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {
namespace {

constexpr int IDLE_WAIT_MS = 60'000;

template <class T, auto RELEASE>
using Handle = std::unique_ptr<T, decltype([](T* handle) { RELEASE(handle); })>;

std::string PartOf(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // Curl allocates the text and the caller must free it; the returned string is a copy made
    // before that happens.
    const Handle<char, curl_free> owned(text);
    return text ? text : "";
}

bool IsLoopback(const std::string& address)
{
    const Handle<CURLU, curl_url_cleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return false;
    const std::string host = PartOf(url.get(), CURLUPART_HOST);
    in_addr numeric{};
    // Shifting by 24 bits leaves the first byte, so every numeric host that begins with 127
    // counts.
    if (inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        return ntohl(numeric.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Curl hands out an IPv6 host with its brackets.
    return host == "localhost" || host == "[::1]";
}

/// One request on its way. Redirects are not followed.
class Transfer {
public:
    Transfer(std::uint64_t id, const engine::HttpRequest& request) : id(id)
    {
        Set(CURLOPT_URL, request.url.c_str());
        if (IsLoopback(request.url)) {
            Set(CURLOPT_PROTOCOLS_STR, "http,https");
            Set(CURLOPT_PROXY, "");
        } else {
            Set(CURLOPT_PROTOCOLS_STR, "https");
        }
        // Curl may otherwise use signals for timeouts, which does not suit a program with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Quitting must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Rounded up, because curl takes 0 as no limit: 0.4 milliseconds becomes 1, not 0.
        Set(CURLOPT_TIMEOUT_MS,
            static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(request.timeout).count()));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // Curl keeps this pointer, so a Transfer must not move; the worker holds each by
        // unique_ptr.
        Set(CURLOPT_WRITEDATA, this);
        if (request.method != "GET")
            SetBody(request);
        // The list is released first because append returns the same head again, and reset would
        // free a list it still owned.
        for (const auto& [name, value] : request.headers)
            headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    CURL* Easy() const { return easy.get(); }

    engine::HttpResponse Finish(CURLcode result)
    {
        // Status 0 marks a transfer that failed. An HTTP error such as 404 is a completed transfer
        // and keeps its status and body.
        if (result != CURLE_OK)
            return {0, "", result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(body), ""};
    }

    const std::uint64_t id;

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetBody(const engine::HttpRequest& request)
    {
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size must be set before the body: curl copies at the next call and would otherwise
        // stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Taking fewer bytes than offered makes curl end the transfer with CURLE_WRITE_ERROR,
        // which Finish reports as too long an answer.
        if (body.size() + count > CurlHttp::MAX_BODY_BYTES)
            return 0;
        body.append(bytes, count);
        return count;
    }

    // Declared before the easy handle so that it is destroyed after it, as curl does not copy the
    // header list.
    Handle<curl_slist, curl_slist_free_all> headers;
    Handle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::string body;
};

} // namespace

class CurlHttp::Worker {
public:
    using Answer = std::pair<std::uint64_t, engine::HttpResponse>;

    ~Worker()
    {
        // The flag is set before the wakeup, so the thread leaves its poll and sees it. The join
        // keeps the other members alive until Run has returned.
        stopping = true;
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    void Add(std::uint64_t id, engine::HttpRequest request)
    {
        const std::scoped_lock lock(mutex);
        requests.emplace_back(id, std::move(request));
        curl_multi_wakeup(multi.get());
    }

    std::vector<Answer> TakeAnswers()
    {
        const std::scoped_lock lock(mutex);
        return std::exchange(answers, {});
    }

    /// False when none has come by then.
    bool WaitForAnswers(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(mutex);
        // The condition is tested before sleeping too, so an answer that is already there is not
        // missed.
        return answered.wait_until(lock, deadline, [this] { return !answers.empty(); });
    }

private:
    void Run()
    {
        while (!stopping) {
            StartRequests();
            int runningCount = 0;
            curl_multi_perform(multi.get(), &runningCount);
            CollectAnswers();
            // Sleeps until a socket is ready, a curl timeout is due or a wakeup comes. A wakeup
            // sent before the poll still ends it, so a request added just after StartRequests is
            // not left lying.
            curl_multi_poll(multi.get(), nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
        // Easy handles must leave the multi handle before either is cleaned up.
        for (const auto& [easy, transfer] : running)
            curl_multi_remove_handle(multi.get(), easy);
    }

    void StartRequests()
    {
        const std::scoped_lock lock(mutex);
        for (const auto& [id, request] : std::exchange(requests, {})) {
            // The request ends with this loop, but the transfer can go on, as curl has its own
            // copies of the address, method and body.
            auto transfer = std::make_unique<Transfer>(id, request);
            CURL* easy = transfer->Easy();
            curl_multi_add_handle(multi.get(), easy);
            running.emplace(easy, std::move(transfer));
        }
    }

    void CollectAnswers()
    {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            const auto ended = running.extract(message->easy_handle);
            // The message is valid only until its handle is removed, so the result is read first.
            // The extracted node keeps the transfer alive for the removal.
            Answer answer{ended.mapped()->id, ended.mapped()->Finish(message->data.result)};
            curl_multi_remove_handle(multi.get(), ended.key());
            const std::scoped_lock lock(mutex);
            answers.push_back(std::move(answer));
            answered.notify_all();
        }
    }

    Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    /// The worker thread's alone.
    std::map<CURL*, std::unique_ptr<Transfer>> running;

    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, engine::HttpRequest>> requests;
    std::vector<Answer> answers;
    std::condition_variable answered;

    std::atomic<bool> stopping = false;
    // Declared last, so that the thread starts only when all it uses has been constructed.
    std::thread thread{[this] { Run(); }};
};

// Defined here because the header only declares Worker, and unique_ptr needs the whole type to
// destroy it.
CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(engine::HttpRequest request, Completion done)
{
    if (!worker) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        worker = std::make_unique<Worker>();
    }
    waiting.emplace(++lastId, std::move(done));
    worker->Add(lastId, std::move(request));
}

void CurlHttp::Poll()
{
    if (!worker)
        return;
    for (auto& [id, response] : worker->TakeAnswers()) {
        // Taken out of the map before it is called, so it runs once and may itself send or cancel.
        // After a cancel, the answers left in this batch find no completion and are dropped.
        if (const auto done = waiting.extract(id))
            engine::Guarded([&done, &answer = response] { done.mapped()(std::move(answer)); });
    }
}

void CurlHttp::Settle(engine::Seconds limit)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::steady_clock::duration>(limit);
    Poll();
    // A completion may send another request, which is then waited for too, within the same
    // deadline. It may also cancel everything, hence the fresh look at the worker.
    while (worker && !waiting.empty() && worker->WaitForAnswers(deadline))
        Poll();
}

void CurlHttp::CancelAll()
{
    // Waits for the thread to end. The completions are then dropped without being called, and a
    // later Send starts a new worker.
    worker.reset();
    waiting.clear();
}

} // namespace platform
