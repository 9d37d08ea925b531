#include "platform/HttpClient.h"

#include "base/Format.h"
#include "base/TimeSource.h"
#include "platform/AppFolders.h"
#include "platform/Configuration.h"
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace Com::Brenmoor {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

template <class Condition>
void WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
    }
}

void PumpUntilIdle() {
    WaitUntil([] {
        HttpClient::Pump();
        return HttpClient::InFlight() == 0;
    });
}

HttpResponse Fetch(HttpRequest request) {
    const HttpCall call = HttpClient::Send(std::move(request));
    PumpUntilIdle();
    return call.Response();
}

/// Serves a few fixed paths on loopback for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : server(server), port(server.bind_to_any_port("127.0.0.1")) {
        server.set_keep_alive_max_count(1);
        server.Get("/hello", [](const Request&, Response& reply) { reply.set_content("hello", "text/plain"); });
        server.Get("/redirect",
                   [](const Request& request, Response& reply) { reply.set_redirect(request.get_param_value("to")); });
        server.Get("/silent", [done = release.get_future().share()](const Request&, Response&) { done.wait(); });
        server.Post("/echo", [](const Request& request, Response& reply) {
            reply.set_header("X-Seen", request.get_header_value("Authorization") + request.get_header_value("Expect"));
            reply.set_content(request.body, request.get_header_value("Content-Type"));
        });
        thread = std::jthread([&server] { server.listen_after_bind(); });
        WaitUntil([&server] { return server.is_running(); });
    }

    ~Serving() {
        release.set_value();
        server.stop();
    }

    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return Format("{0}:{1}{2}", origin, port, path);
    }

private:
    httplib::Server& server;
    int port;
    std::promise<void> release;
    std::jthread thread;
};

class Http : public testing::Test {
protected:
    ManualTimeSource clock;
    httplib::Server server;
    Serving plain{server};
};

TEST_F(Http, PostsALargeBinaryBodyWithItsHeaders) {
    const std::string body = std::string(2'000'000, '\0') + "end";
    const HttpResponse response = Fetch({.url = plain.Url("/echo"),
                                         .method = "POST",
                                         .headers = {{"Authorization", "Basic abc"}, {"Content-Type", "image/png"}},
                                         .body = body});

    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_TRUE(response.body == body);
    EXPECT_EQ(response.Header("Content-Type"), "image/png");
    EXPECT_EQ(response.Header("x-seen"), "Basic abc");
}

TEST_F(Http, TellsTheOutcomesApart) {
    using enum HttpOutcome;
    const std::tuple<HttpRequest, HttpOutcome, int> cases[] = {
        {{.url = plain.Url("/redirect?to=/hello"), .bodyLimit = 5}, Success, 200},
        {{.url = plain.Url("/hello"), .bodyLimit = 4}, BodyTooLarge, 200},
        {{.url = plain.Url("/missing")}, HttpError, 404},
        {{.url = "http://127.0.0.1:1/"}, ConnectionError, 0},
        {{.url = "file:///etc/passwd"}, ConnectionError, 0},
        {{.url = plain.Url("/hello", "127.0.0.1")}, ConnectionError, 0},
        {{.url = plain.Url("/redirect?to=file:///etc/passwd")}, ConnectionError, 302},
        {{.url = plain.Url("/hello"), .headers = {{"A", "b\r\nC: d"}}}, ConnectionError, 0},
    };
    for (const auto& [request, outcome, status] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.url, request.url);
        EXPECT_EQ(response.error.empty(), outcome == Success);
        EXPECT_EQ(response.body, outcome == Success ? "hello" : "");
    }
}

TEST_F(Http, ASilentServerTimesOutByTheGameClockAndHoldsUpNobody) {
    const HttpCall silent = HttpClient::Send({.url = plain.Url("/silent"), .timeout = TimeSpan::FromSeconds(8)});
    const HttpCall quick = HttpClient::Send({.url = plain.Url("/hello")});
    clock.AdvanceSeconds(7.9);
    WaitUntil([&] {
        HttpClient::Pump();
        return quick.IsDone();
    });
    EXPECT_EQ(HttpClient::InFlight(), 1);

    clock.AdvanceSeconds(0.1);
    HttpClient::Pump();
    EXPECT_EQ(silent.Response().outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(HttpClient::InFlight(), 0);
}

TEST_F(Http, CompletionsRunInThePumpAndMayThrowOrSendAgain) {
    LogCapture log;
    std::vector<std::thread::id> completions;
    const auto record = [&](const HttpResponse&) { completions.push_back(std::this_thread::get_id()); };

    HttpClient::Send({.url = plain.Url("/hello")}, record);
    HttpClient::CancelAll();
    HttpClient::Send({.url = "nonsense"}, record);
    HttpClient::Send({.url = plain.Url("/hello")}, [&](const HttpResponse&) {
        HttpClient::Send({.url = plain.Url("/hello")}, record);
        throw std::runtime_error("a faulty completion");
    });
    EXPECT_THAT(completions, testing::IsEmpty());
    PumpUntilIdle();

    EXPECT_EQ(completions, std::vector(2, std::this_thread::get_id()));
    EXPECT_EQ(log.Take("a faulty completion"), 1);
}

TEST_F(Http, TlsNeedsATrustedCertificateForThatHostAndIsNeverLeft) {
    const std::string certificate = AppFolders::Data() / "certificate.pem";
    const std::string key = AppFolders::Data() / "key.pem";
    const std::string command =
        Format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -out '{0}' -keyout '{1}' "
               "-addext subjectAltName=IP:127.0.0.1 2>/dev/null",
               certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer tlsServer(certificate.c_str(), key.c_str());
    const Serving tls(tlsServer);
    const auto get = [&](std::string_view path, std::string_view origin) {
        return Fetch({.url = tls.Url(path, origin)});
    };

    EXPECT_THAT(get("/hello", "https://127.0.0.1").error, testing::HasSubstr("certificate"));

    Configuration::SetCurrent({.caFile = certificate});
    EXPECT_EQ(get("/hello", "https://127.0.0.1").body, "hello");
    EXPECT_THAT(get("/hello", "https://localhost").error, testing::HasSubstr("certificate"));
    EXPECT_FALSE(get("/redirect?to=" + plain.Url("/hello"), "https://127.0.0.1").Succeeded());
}

} // namespace

} // namespace Com::Brenmoor
