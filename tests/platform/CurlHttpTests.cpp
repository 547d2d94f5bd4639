/*
 * Runs the HTTP client against servers on this machine and against addresses it must turn down.
 * The path of a request picks how the loopback server misbehaves, and a helper sends the request,
 * then polls the client until the callback brings a response. A transfer that breaks off is
 * expected as status 0 with an error text, while an HTTP status such as 404 is passed on as it is.
 */
#include "platform/CurlHttp.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

class CurlHttpTest : public testing::Test {
protected:
    static void Answer(const httplib::Request& request, httplib::Response& response)
    {
        // This path and /missing run on to the echo at the end, so they still send a body.
        if (request.path == "/slow")
            std::this_thread::sleep_for(400ms);
        if (request.path == "/missing")
            response.status = 404;
        if (request.path == "/huge")
            return response.set_content(std::string(platform::CurlHttp::MAX_BODY_BYTES + 1, 'x'), "text/plain");
        if (request.path == "/cut") {
            // Announces 100 bytes, sends 4 and gives up, so the body ends short of its stated
            // length.
            return response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        }
        response.set_content(request.method + request.get_header_value("X-Tag") + request.body, "text/plain");
    }

    engine::HttpResponse Exchange(engine::HttpRequest request)
    {
        std::optional<engine::HttpResponse> answer;
        http.Send(std::move(request), [&](engine::HttpResponse response) { answer = std::move(response); });
        // The callback must wait for Poll and not run inside Send.
        EXPECT_FALSE(answer);
        EXPECT_TRUE(PumpUntil([&] { return answer.has_value(); }, [&] { http.Poll(); }));
        return answer.value();
    }

    // Declared before the client, so it is destroyed after it.
    LoopbackServer server{Answer};
    platform::CurlHttp http;
};

TEST_F(CurlHttpTest, CarriesHeadersAndBinaryBodiesAndStatuses)
{
    // The explicit length keeps the zero byte; without it the string would end at "a".
    const std::string bytes("a\0b", 3);
    const auto posted = Exchange({"POST", server.Url() + "/echo", {{"X-Tag", "7"}}, bytes});
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, "POST7" + bytes);
    EXPECT_EQ(Exchange({.url = server.Url() + "/missing"}).status, 404);
}

TEST_F(CurlHttpTest, BadAnswersEndAsErrors)
{
    for (const auto& url : {server.Url() + "/slow", server.Url() + "/huge", server.Url() + "/cut",
                            std::string("http://127.0.0.1:1/refused"), std::string("no address")}) {
        // 0.05 s is well below the 400 ms that /slow sleeps; the others must fail for their own
        // reasons.
        const auto response = Exchange({.url = url, .timeout = url.ends_with("slow") ? 0.05s : 5s});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(CurlHttpTest, OnlyHttpsLeavesTheMachine)
{
    // The second and third only look like loopback: their host is a name under example.invalid.
    // Matching "protocol" tells a refusal from a failed name lookup.
    for (const auto* url : {"http://example.invalid/", "http://127.0.0.1.example.invalid/",
                            "http://127.0.0.1@example.invalid/", "file:///etc/hostname"})
        EXPECT_THAT(Exchange({.url = url}).error, HasSubstr("protocol")) << url;
}

TEST_F(CurlHttpTest, AServerThatVouchesForItselfIsRefused)
{
    const TemporaryFolder folder;
    const std::string key = folder.path / "key.pem";
    const std::string certificate = folder.path / "certificate.pem";
    const auto command = fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -batch "
                                     "-subj /CN=localhost -keyout '{}' -out '{}' 2>/dev/null",
                                     key, certificate);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until stop, so it needs its own thread, which must be joined before
    // it is destroyed.
    std::thread listening([&] { impostor.listen_after_bind(); });

    EXPECT_THAT(Exchange({.url = fmt::format("https://localhost:{}/", port)}).error, HasSubstr("certificate"));
    impostor.stop();
    listening.join();
}

TEST_F(CurlHttpTest, CancelledRequestsNeverComplete)
{
    bool completed = false;
    http.Send({.url = server.Url() + "/echo"}, [&](auto) { completed = true; });
    http.CancelAll();
    // Polls the same client for some 400 ms, time in which a surviving request would complete, and
    // shows that the client still works after CancelAll.
    EXPECT_EQ(Exchange({.url = server.Url() + "/slow"}).body, "GET");
    EXPECT_FALSE(completed);
}

} // namespace
