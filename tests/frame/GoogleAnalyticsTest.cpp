/*
 * Follows the title screen's analytics hit from the request to its answer, using a local server in
 * place of the real one. The game runs on simulated time while the network needs real time, so
 * waiting for an answer mixes short sleeps with game frames. A weak pointer to the sender shows
 * how long a request keeps it alive after its screen has gone.
 */
#include "GoogleAnalytics.h"

#include "platform/Settings.h"
#include "scene/SceneManager.h"
#include "support/CapturedStderr.h"
#include "support/Game.h"
#include "support/Listener.h"

#include <chrono>
#include <thread>

using namespace pellowen;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;

class Analytics : public testing::Test {
protected:
    Analytics()
    {
        // Keeps a proxy named in the environment from taking the requests meant for the local
        // server.
        setenv("no_proxy", "127.0.0.1", 1);
        configure(server_.host(), "AB-12345678-1");
    }

    static void configure(const std::string& host, const std::string& trackingId)
    {
        settings().storeString("AnalyticsHost", host);
        settings().storeString("AnalyticsTrackingId", trackingId);
    }

    /// Builds the title screen, which sends its hit, and leaves it for an empty scene.
    std::weak_ptr<Node> visitTitle()
    {
        (*game_)->wait(0.3);
        Node* found = Game::find("GoogleAnalytics");
        // Watches the node without holding it, so that it expires as soon as its last owner lets
        // go.
        const std::weak_ptr<Node> sender = found ? found->weak_from_this() : std::weak_ptr<Node>();
        EXPECT_FALSE(sender.expired());
        // Takes the sender's screen away, which leaves a pending request to keep the sender alive.
        sceneManager().replace(Scene::of(make<Layer>()));
        (*game_)->wait(0.1);
        return sender;
    }

    /// The log of the frames until the answer has let go of the sender.
    std::string logUntilReleased(const std::weak_ptr<Node>& sender)
    {
        // The limit is 20 s of real time, so a sender that is not released fails the test instead
        // of hanging it.
        for (const auto end = Clock::now() + 20s; !sender.expired() && Clock::now() < end;) {
            std::this_thread::sleep_for(1ms);
            (*game_)->wait(0.02);
        }
        setVerboseLog(false);
        EXPECT_TRUE(sender.expired());
        return captured_->take();
    }

    // Has to be called before logUntilReleased, which takes its result from captured_.
    void captureLog()
    {
        setVerboseLog(true);
        captured_.emplace();
    }

    // Declared before the game, so it is destroyed after it and outlasts the game's requests.
    Listener server_;
    std::optional<Game> game_{std::in_place};
    std::optional<CapturedStderr> captured_;
};

TEST_F(Analytics, SendsTheExactQueryAndOutlivesItsScreenUntilTheAnswer)
{
    server_.open();
    const auto sender = visitTitle();
    EXPECT_EQ(server_.requestLine(),
              "GET /collect?v=1&ul=en-us&t=appview&sr=1024x768&an=Pellowen&a=448166238&tid=AB-12345678-1"
              "&aid=com.quorvel.pellowen&cid=PellowenAB-12345678-1&_u=.sB&av=1.0.0&_v=ma1b3"
              "&cd=VOKRA_Start_Screen&qt=2500&z=185 HTTP/1.1");
    EXPECT_FALSE(sender.expired());

    captureLog();
    // The percent signs must reach the log unchanged. Used as a printf format, they would ask for
    // arguments that do not exist.
    server_.answer("noted %s%n");
    EXPECT_THAT(logUntilReleased(sender), HasSubstr("noted %s%n"));
}

TEST_F(Analytics, ARefusedConnectionEndsInTheLog)
{
    // The server was not opened in this test, so the connection is refused.
    captureLog();
    EXPECT_THAT(logUntilReleased(visitTitle()), HasSubstr("response failed"));
}

TEST_F(Analytics, AServerThatNeverAnswersDelaysNeitherPlayNorExit)
{
    server_.open();
    const auto sender = visitTitle();
    // Reading the request first makes sure that it is under way and waiting for its answer.
    ASSERT_NE(server_.requestLine(), "");

    const auto start = Clock::now();
    (*game_)->wait(60);
    EXPECT_FALSE(sender.expired());
    // Ending the game has to drop the pending request and its hold on the sender, all without
    // waiting for the server.
    game_.reset();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(sender.expired());
}

TEST_F(Analytics, SendsNothingWithoutBothSettings)
{
    server_.open();
    const auto sender = GoogleAnalytics::create();
    configure(server_.host(), "");
    sender->call_google_analytics("NoTrackingId");
    configure("", "AB-12345678-1");
    sender->call_google_analytics("NoHost");
    // Nothing but this pointer owns the layer, so neither call has left a request behind.
    EXPECT_EQ(sender.use_count(), 1) << "a request holds the layer";

    configure(server_.host(), "AB-12345678-1");
    sender->call_google_analytics("Both");
    // The first request to arrive is the third call's, which confirms that the other two sent
    // nothing.
    EXPECT_THAT(server_.requestLine(), HasSubstr("&cd=Both&"));
}

} // namespace
