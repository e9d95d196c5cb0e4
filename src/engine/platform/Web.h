#pragma once

#include "engine/platform/Http.h"

namespace engine {

// The pages that the game asks for. Where no host is set for one, it is answered here and nothing is sent.
class Web : public Service {
public:
    enum class Scheme { Https, Http };

    // A name or address, with a port if need be.
    struct Settings {
        std::string clockHost;
        std::string eventHost;
        std::string storeHost;
        bool isOffline = false;
    };

    HttpReplyPtr GetTimePage(Scheme scheme, std::string_view path) const;
    virtual HttpReplyPtr GetEventPage(std::string_view path) const;
    void OpenStorePage(std::string_view path) const;
    bool IsReachable() const;

    Settings settings;

private:
    HttpReplyPtr Get(Scheme scheme, const std::string& host, std::string_view path,
                     std::string localAnswer) const;
};

}  // namespace engine
