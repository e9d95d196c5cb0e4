/*
 * Serves test pages over HTTP or HTTPS from a background thread, which Start launches and the
 * destructor stops and joins.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Fault.h"

namespace engine {

LoopbackServer::LoopbackServer(bool isSecure) {
    // Keeps clients that honour this variable from sending local requests through a proxy. It
    // holds for the whole process.
    setenv("no_proxy", "*", true);
    if (!isSecure) {
        server = std::make_unique<httplib::Server>();
        return;
    }
    const std::string key = folder.Path() + "/key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        Certificate(), key);
    if (std::system(command.c_str()) != 0) throw Fault("Cannot make a certificate");
    server = std::make_unique<httplib::SSLServer>(Certificate().c_str(), key.c_str());
}

LoopbackServer::~LoopbackServer() {
    server->stop();
    if (thread.joinable()) thread.join();
}

std::string LoopbackServer::Start() {
    // Binding before the thread starts makes the port known here.
    const int port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
    return fmt::format("127.0.0.1:{}", port);
}

}  // namespace engine
