/*
 * Gives the time and event pages, from a host if one is set and otherwise from a local answer.
 * Both go through `Get`, whose reply is polled in the same way whether it was made on the spot or
 * comes later from `Http`. The settings also decide `IsReachable` and whether a store page opens.
 */
#include "engine/platform/Web.h"

#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// "de_AT.UTF-8" gives "AT".
std::string CountryOfLocale() {
    // The first variable that holds a country wins; "C" or an unset one is passed over.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        // Takes "_AT" from "de_AT.UTF-8". Without an underscore `min` turns `npos` into the
        // length, giving an empty piece where `substr` would throw.
        const std::string_view code = locale.substr(std::min(locale.find('_'), locale.size()), 3);
        if (code.size() == 3 && std::isupper(code[1] & 0xff) && std::isupper(code[2] & 0xff))
            return std::string(code.substr(1));
    }
    return "US";
}

// Looks for a running interface with an IP address and sends nothing, so true does not mean that a
// host answers.
bool HasNetwork(bool loopbackCounts) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool isConnected = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address.
        const bool hasAddress = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET ||
                                                    entry->ifa_addr->sa_family == AF_INET6);
        isConnected |= hasAddress && (entry->ifa_flags & IFF_RUNNING) &&
                       (loopbackCounts || !(entry->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(first);
    return isConnected;
}

}  // namespace

HttpReplyPtr Web::GetTimePage(Scheme scheme, std::string_view path) const {
    return Get(scheme, settings.clockHost, path, fmt::format("0={}", WallClock::Now()));
}

HttpReplyPtr Web::GetEventPage(std::string_view path) const {
    // The doubled braces come out of `format` as single ones.
    return Get(Scheme::Https, settings.eventHost, path,
               fmt::format(R"({{"ip":"127.0.0.1","country":"{}"}})", CountryOfLocale()));
}

void Web::OpenStorePage(std::string_view path) const {
    Log::Info("Store page: {}", path);
    if (!settings.storeHost.empty())
        SDL_OpenURL(fmt::format("https://{}{}", settings.storeHost, path).c_str());
}

bool Web::IsReachable() const {
    const std::string& host = settings.clockHost;
    // Without a host the answers are local and need no network. A host on this machine needs only
    // the loopback interface.
    return !settings.isOffline &&
           (host.empty() || HasNetwork(host.starts_with("127.") || host.starts_with("localhost")));
}

HttpReplyPtr Web::Get(Scheme scheme, const std::string& host, std::string_view path,
                      std::string localAnswer) const {
    // Done with status 0, just like a request that failed.
    if (settings.isOffline) return std::make_shared<HttpReply>(HttpReply{.isDone = true});
    if (host.empty())
        return std::make_shared<HttpReply>(
            HttpReply{.isDone = true, .status = 200, .body = std::move(localAnswer)});
    return Services::Get<Http>().Get(
        fmt::format("{}://{}{}", scheme == Scheme::Https ? "https" : "http", host, path));
}

}  // namespace engine
