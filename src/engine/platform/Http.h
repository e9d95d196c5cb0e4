#pragma once

#include <map>
#include <string>

#include "engine/core/Services.h"

namespace engine {

// Filled in during a later frame. A request that failed has status 0 and no body.
struct HttpReply {
    bool isDone = false;
    int status = 0;
    std::string body;
};

using HttpReplyPtr = std::shared_ptr<const HttpReply>;

// GET requests that never block a frame, bounded in time and size. HTTPS verifies its peer.
class Http : public Service {
public:
    static constexpr std::size_t kLargestBody = 64 * 1024;

    Http();
    ~Http() override;

    HttpReplyPtr Get(const std::string& url);
    static std::string Escape(std::string_view text);

    // Roots to trust beside the system's.
    std::string caFile;
    int timeoutMilliseconds = 10'000;

    void OnPhase(Phase phase) override;

private:
    void Finish(void* transfer, bool hasSucceeded);

    void* multi;
    std::map<void*, std::shared_ptr<HttpReply>> transfers;
};

}  // namespace engine
