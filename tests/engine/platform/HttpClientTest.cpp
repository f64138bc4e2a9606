/*
 * Tests the time limits of the HTTP client against a local listener that stays silent. answerTo
 * sends a request and runs frames until its callback has stored a response; the test then checks
 * how long that took and what the response says.
 */
#include "platform/HttpClient.h"

#include "support/Listener.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

class Http : public Stage {
protected:
    // Keeps a proxy set in the environment from taking the requests meant for the local listener.
    Http() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Runs frames until the answer comes, for a while far shorter than the default limits.
    std::optional<HttpResponse> answerTo(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        request.completed = [&](const HttpResponse& response) { answer = response; };
        httpClient().get(std::move(request));
        for (const auto end = Clock::now() + 8s; !answer && Clock::now() < end;) {
            // The limits run in real time, so the loop really sleeps between frames instead of
            // only moving the game's clock.
            std::this_thread::sleep_for(5ms);
            frame();
        }
        return answer;
    }
};

TEST_F(Http, EachTimeOutEndsAWaitForASilentServer)
{
    const struct {
        const char* server;
        void (Listener::*open)();
        std::chrono::milliseconds HttpRequest::*limit;
    } cases[] = {
        {"takes the connection and never answers", &Listener::open, &HttpRequest::transferTimeout},
        {"never takes the connection", &Listener::openFull, &HttpRequest::connectTimeout},
    };
    for (const auto& [server, open, limit] : cases) {
        SCOPED_TRACE(server);
        Listener listener;
        (listener.*open)();
        HttpRequest request{.url = "http://" + listener.host() + "/collect", .tag = "silent"};
        // Only the limit under test is shortened. The other keeps its default, which is longer
        // than answerTo waits, so an answer in time can come from this one alone.
        request.*limit = 1s;

        const auto start = Clock::now();
        const std::optional<HttpResponse> answer = answerTo(request);
        ASSERT_TRUE(answer);
        // Not sooner than the limit, give or take 50 ms: a connection refused at once would fail
        // here.
        EXPECT_GE(Clock::now() - start, 950ms);
        EXPECT_FALSE(answer->succeeded);
        EXPECT_THAT(answer->error, testing::HasSubstr("Timeout"));
        EXPECT_EQ(answer->tag, "silent");
    }
}

} // namespace
