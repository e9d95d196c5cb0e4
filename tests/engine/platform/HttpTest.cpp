/*
 * Checks HTTP requests against a server on the same machine whose pages answer at once, stall,
 * never end or break off. Serve comes first, since it creates the server and gives its address;
 * Await then runs frames until the reply is marked done. A failed request shows as status 0 with
 * an empty body, unlike an answered one such as a 404.
 */
#include <atomic>
#include <thread>

#include "engine/platform/Http.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;

class HttpTest : public RuntimeTest {
protected:
    // The handlers of the stalling and endless pages run until they see this flag, so it is set
    // before the server member is destroyed.
    ~HttpTest() override { isOver = true; }

    // Gives the server's host and port.
    std::string Serve(bool isSecure) {
        httplib::Server& pages = server.emplace(isSecure).Pages();
        pages.Get("/hello", [](const Request&, Response& reply) { reply.body = "hello"; });
        pages.Get("/slow", [this](const Request&, Response&) {
            while (!isOver) std::this_thread::sleep_for(5ms);
        });
        pages.Get("/endless", [this](const Request&, Response& reply) {
            reply.set_chunked_content_provider("text/plain", [this](std::size_t, DataSink& sink) {
                return !isOver && sink.write(std::string(4096, 'x').data(), 4096);
            });
        });
        // Promises 100 bytes, sends 4 and gives up when asked to go on at offset 4, so the reply
        // ends inside its body.
        pages.Get("/cut", [](const Request&, Response& reply) {
            reply.set_content_provider(100, "text/plain",
                                       [](std::size_t offset, std::size_t, DataSink& sink) {
                                           return offset == 0 && sink.write("half", 4);
                                       });
        });
        return server->Start();
    }

    // Sets no time limit of its own: a request that never finishes would hang the test.
    HttpReply Await(const HttpReplyPtr& reply) {
        for (; !reply->isDone; std::this_thread::sleep_for(1ms)) RunFrames(1);
        return *reply;
    }

    void ExpectToFail(const std::string& url) {
        const HttpReply reply = Await(http.Get(url));
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_EQ(reply.body, "") << url;
    }

    Http& http = Services::Get<Http>();
    std::atomic<bool> isOver = false;
    std::optional<LoopbackServer> server;
};

TEST_F(HttpTest, RepliesArriveWhileASlowPeerHoldsUpNeitherFramesNorOtherRequests) {
    const std::string site = "http://" + Serve(false);
    // Five minutes, so that the stalled request does not time out before the last check finds it
    // still waiting.
    http.timeoutMilliseconds = 300'000;
    const HttpReplyPtr slow = http.Get(site + "/slow");
    const HttpReply hello = Await(http.Get(site + "/hello"));
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");
    EXPECT_EQ(Await(http.Get(site + "/nowhere")).status, 404);
    EXPECT_FALSE(slow->isDone);
}

TEST_F(HttpTest, AHugeBrokenAbsentOrSlowPeerIsAFailedRequest) {
    const std::string site = "http://" + Serve(false);
    ExpectToFail(site + "/endless");
    ExpectToFail(site + "/cut");
    ExpectToFail("http://127.0.0.1:1/");
    ExpectToFail("file:///proc/self/status");
    // The failures so far must not come from the time limit, which is lowered only afterwards.
    EXPECT_EQ(Logged("Timeout"), 0);
    http.timeoutMilliseconds = 100;
    ExpectToFail(site + "/slow");
    EXPECT_EQ(Logged("Timeout"), 1);
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateForThatVeryHost) {
    const std::string host = Serve(true);

    ExpectToFail("https://" + host + "/hello");
    http.caFile = server->Certificate();
    EXPECT_EQ(Await(http.Get("https://" + host + "/hello")).body, "hello");
    ExpectToFail("https://localhost" + host.substr(host.find(':')) + "/hello");
}

}  // namespace
}  // namespace engine
