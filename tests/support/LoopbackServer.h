#pragma once

#include <httplib.h>

#include <thread>

#include "engine/platform/DataFolder.h"

namespace engine {

// A web server on a free port of this machine. A secure one makes its own certificate, for 127.0.0.1.
class LoopbackServer {
public:
    explicit LoopbackServer(bool isSecure);
    ~LoopbackServer();

    // Pages are added before it starts.
    httplib::Server& Pages() { return *server; }
    // Gives its host and port.
    std::string Start();
    std::string Certificate() const { return folder.Path() + "/certificate.pem"; }

private:
    TemporaryFolder folder;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

}  // namespace engine
