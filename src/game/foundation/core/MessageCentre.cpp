/*
 * Keeps lists of handlers by key. A lookup returns a copy of the list, so handlers can be added or
 * removed while the caller runs it.
 */
#include "game/foundation/core/MessageCentre.h"

namespace game {

void MessageCentre::AddMessage(std::string_view key, const MessUpdate& messUpdate) {
    MessDic[std::string(key)] += messUpdate;
}

MessUpdate MessageCentre::SenMessage(std::string_view key) {
    if (key.empty()) {
        Log::Error(" key 不合法 key={}", key);
        return {};
    }
    const auto found = MessDic.find(key);
    return found == MessDic.end() ? MessUpdate() : found->second;
}

void MessageCentre::DesEvcent(std::string_view key) {
    MessDic.erase(std::string(key));
}

void MessageCentre::DesEvcent(std::string_view key, const MessUpdate& messUpdate) {
    // The key stays even when its list becomes empty; both cases answer false.
    if (const auto found = MessDic.find(key); found != MessDic.end()) found->second -= messUpdate;
}

}  // namespace game
