/*
 * Runs GET requests through libcurl's multi interface, a little in each frame. `Get` queues a
 * transfer and hands back a shared reply; `OnPhase` moves the transfers along, `Receive` gathers
 * their bodies, and `Finish` completes the reply and frees the handle. `transfers` shares each
 * reply until then, so the pointer given to libcurl stays valid even if the caller drops its own.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* reply) {
    std::string& body = static_cast<HttpReply*>(reply)->body;
    // Taking fewer bytes than offered makes libcurl abort, so too large a body fails the request
    // instead of being cut short.
    if (body.size() + count > Http::kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

Http::~Http() {
    while (!transfers.empty()) Finish(transfers.begin()->first, false);
    // The transfers have to be removed before their multi handle goes.
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

HttpReplyPtr Http::Get(const std::string& url) {
    CURL* transfer = curl_easy_init();
    const auto reply = transfers[transfer] = std::make_shared<HttpReply>();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    // Keeps a URL from reaching the other protocols that libcurl speaks, such as file.
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a slow name lookup must not wait for it.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMilliseconds));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, reply.get());
    // The system's roots come from its folder as they are needed; reading their bundle would cost frames.
    curl_easy_setopt(transfer, CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
    curl_multi_add_handle(multi, transfer);
    return reply;
}

std::string Http::Escape(std::string_view text) {
    // A length of 0 makes libcurl measure the text itself, hence the copy with a closing zero.
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), 0), curl_free);
    return escaped.get();
}

void Http::OnPhase(Phase phase) {
    if (phase != Phase::Replies || transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // Copied out, because `Finish` removes the handle and the message does not outlive that.
        const CURLcode result = message->data.result;
        if (result != CURLE_OK) Log::Error("A request failed: {}", curl_easy_strerror(result));
        Finish(message->easy_handle, result == CURLE_OK);
    }
}

void Http::Finish(void* transfer, bool hasSucceeded) {
    HttpReply& reply = *transfers.at(transfer);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // A failed transfer may have received part of a body, which the fresh reply drops. An answer
    // such as 404 counts as a success here and keeps its status and body.
    reply = hasSucceeded ? HttpReply{true, static_cast<int>(status), std::move(reply.body)} : HttpReply{true};
    curl_multi_remove_handle(multi, transfer);
    curl_easy_cleanup(transfer);
    // Last, since `reply` refers to what this entry holds.
    transfers.erase(transfer);
}

}  // namespace engine
