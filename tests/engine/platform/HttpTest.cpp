#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Http.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;

class HttpTest : public RuntimeTest {
protected:
    HttpTest() { setenv("no_proxy", "*", true); }

    ~HttpTest() override {
        isOver = true;
        if (!server) return;
        server->stop();
        thread.join();
    }

    // Gives the server's host and port.
    std::string Serve(std::unique_ptr<httplib::Server> made) {
        server = std::move(made);
        server->Get("/hello", [](const Request&, Response& reply) { reply.body = "hello"; });
        server->Get("/slow", [this](const Request&, Response&) {
            while (!isOver) std::this_thread::sleep_for(5ms);
        });
        server->Get("/endless", [this](const Request&, Response& reply) {
            reply.set_chunked_content_provider("text/plain", [this](std::size_t, DataSink& sink) {
                return !isOver && sink.write(std::string(4096, 'x').data(), 4096);
            });
        });
        server->Get("/cut", [](const Request&, Response& reply) {
            reply.set_content_provider(100, "text/plain",
                                       [](std::size_t offset, std::size_t, DataSink& sink) {
                                           return offset == 0 && sink.write("half", 4);
                                       });
        });
        const int port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
        return fmt::format("127.0.0.1:{}", port);
    }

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

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> isOver = false;
};

TEST_F(HttpTest, RepliesArriveWhileASlowPeerHoldsUpNeitherFramesNorOtherRequests) {
    const std::string site = "http://" + Serve(std::make_unique<httplib::Server>());
    http.timeoutMilliseconds = 300'000;
    const HttpReplyPtr slow = http.Get(site + "/slow");
    const HttpReply hello = Await(http.Get(site + "/hello"));
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");
    EXPECT_EQ(Await(http.Get(site + "/nowhere")).status, 404);
    EXPECT_FALSE(slow->isDone);
}

TEST_F(HttpTest, AHugeBrokenAbsentOrSlowPeerIsAFailedRequest) {
    const std::string site = "http://" + Serve(std::make_unique<httplib::Server>());
    ExpectToFail(site + "/endless");
    ExpectToFail(site + "/cut");
    ExpectToFail("http://127.0.0.1:1/");
    ExpectToFail("file:///proc/self/status");
    EXPECT_EQ(Logged("Timeout"), 0);
    http.timeoutMilliseconds = 100;
    ExpectToFail(site + "/slow");
    EXPECT_EQ(Logged("Timeout"), 1);
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateForThatVeryHost) {
    const TemporaryFolder folder;
    const std::string certificate = folder.Path() + "/certificate.pem", key = folder.Path() + "/key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string host = Serve(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));

    ExpectToFail("https://" + host + "/hello");
    http.caFile = certificate;
    EXPECT_EQ(Await(http.Get("https://" + host + "/hello")).body, "hello");
    ExpectToFail("https://localhost" + host.substr(host.find(':')) + "/hello");
}

}  // namespace
}  // namespace engine
