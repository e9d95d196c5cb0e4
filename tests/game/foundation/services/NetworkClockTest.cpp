/*
 * Asks a loopback web server, or the device's own clock, for the time and checks what the game
 * makes of the answer. The server works in real time beside the game, so the tests step the game
 * until a flag, a text or a log line shows that the reply has arrived. Server, host and
 * certificate are set before the launch, which takes them from the setup.
 */
#include "game/foundation/services/NetWorkTime.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

class NetworkClockTest : public PlayTest {
protected:
    // Tokyo is nine hours ahead of UTC all year, so local and universal time cannot be confused.
    NetworkClockTest() { setenv("TZ", "Asia/Tokyo", true); }

    // The page gives the bodies in turn.
    void Serve(bool isSecure, std::vector<std::string> bodies) {
        server.emplace(isSecure).Pages().Get(
            "/cgi-bin/gts/time5a.pr",
            [bodies, next = 0](const httplib::Request& request, httplib::Response& reply) mutable {
                // `next` lives in the handler and moves on with matching requests only; one
                // request more than there are bodies makes `at` throw.
                if (request.get_param_value("a") == "1") reply.body = bodies.at(next++);
            });
        setup.game.web.clockHost = server->Start();
        if (isSecure) setup.game.caFile = server->Certificate();
        Launch();
    }

    void Await(const std::function<bool()>& isAnswered) {
        driver->WaitUntil("the clock", [&] {
            // Steps of the game take next to no real time, so the pause lets the server's thread
            // answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return isAnswered();
        });
    }

    std::optional<LoopbackServer> server;
};

TEST_F(NetworkClockTest, AGoodReplyGivesLocalTimeABlankOneNoneAndAGarbledOneChangesNothing) {
    Serve(true, {"0=1609459200000\n", "  \r\n", "0=soon", "0=9e99"});
    GameManager& game = Game();
    for (const bool isGood : {true, false}) {
        game.GetNowTime();
        // Takes the flag down again, so that the next round waits for its own reply.
        Await([&] { return std::exchange(game.isGet, false); });
        EXPECT_EQ(game.CanGetTime, isGood);
    }
    for (const int garbled : {1, 2}) {
        game.GetNowTime();
        Await([&] { return driver->Logged("garbled") == garbled; });
        EXPECT_FALSE(game.isGet || game.CanGetTime);
    }
    // Midnight UTC of the first reply, shown in Tokyo. The blank and the garbled replies after it
    // left the time alone.
    EXPECT_EQ(game.nowTime.ToString(), "2021-01-01T09:00:00+09:00");
}

TEST_F(NetworkClockTest, TheDateComponentAsksOverPlainHttpAndFallsBackOnTheDevice) {
    // The number is midnight UTC on 31 July 2021. The empty body makes the component use the
    // device's date, 31 January.
    for (const auto& [body, date] : {std::pair("0=1627689600000", "7_31"), {"", "1_31"}}) {
        Serve(false, {body});
        const NetWorkTime& clock = *Scenes::FindFirst<NetWorkTime>();
        Await([&] { return !clock.monthAndDay.empty(); });
        EXPECT_EQ(clock.monthAndDay, date);
        // A server waits for its open connections before it stops.
        driver.reset();
    }
}

TEST_F(NetworkClockTest, WithNoHostTheDeviceAnswersUnlessItIsOffline) {
    for (const bool isOffline : {false, true}) {
        setup.game.web.isOffline = isOffline;
        Launch();
        Game().GetNowTime();
        driver->Step();
        EXPECT_TRUE(Game().isGet);
        EXPECT_EQ(Game().CanGetTime, !isOffline);
        // The device's clock stands at noon UTC, 21:00 in Tokyo. Offline the request is still
        // answered, but with no time.
        EXPECT_EQ(Game().nowTime.Hour(), isOffline ? 0 : 21);
    }
}

}  // namespace
}  // namespace playtest
