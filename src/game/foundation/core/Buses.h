/*
 * Two string-keyed message tables and a log hook, all static and so shared by the whole program.
 * Receivers add a delegate under a key, and sending looks up that key and calls the delegate at
 * once, in the sender's call. A message whose key is not in the table is dropped silently.
 */
#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/foundation/core/Delegate.h"

// Buses that carry a value with the message. The game itself talks through `MessageCentre`.
namespace game {

struct KeyValueUpdate {
    std::string Key1;
    std::any Value1;
};

struct MessKeyValue {
    std::string Key;
    std::any Value;
};

class MessageCenter {
public:
    using DelegateEvent = Delegate<void, const KeyValueUpdate&>;

    static void AddMessageEvent(const std::string& keyname, const DelegateEvent& event) {
        MessageDic[keyname] += event;
    }
    static void DesMessageEvent(const std::string& key, const DelegateEvent& event) {
        // The lookup comes first because `operator[]` would add an entry for an unknown key.
        if (MessageDic.contains(key)) MessageDic[key] -= event;
    }
    static void RemoveAllEvent() { MessageDic.clear(); }
    static void SedMessage(const std::string& key, const KeyValueUpdate& keyEvent) {
        if (MessageDic.contains(key)) MessageDic[key](keyEvent);
    }

private:
    static inline std::map<std::string, DelegateEvent> MessageDic;
};

// The table belongs to the class, so registrations do not end with any one component.
class NotifyManager : public Component {
public:
    using Notification = Delegate<void, const std::any&>;

    static void RegisterNotification(const std::string& message, const Notification& method) {
        callbacks[message] += method;
    }
    // Receivers must cast to the exact type that was sent. A string literal arrives as `const
    // char*`, so `std::any_cast<std::string>` on it throws.
    static void SendNotification(const std::string& message, const std::any& param = {}) {
        if (callbacks.contains(message)) callbacks[message](param);
    }

private:
    static inline std::map<std::string, Notification> callbacks;
};

struct MyDelegate {
    using LogDelegate = Delegate<void, const std::string&>;

    static void OnLogEvent(const std::string& log) { LogEvent(log); }

    static inline LogDelegate LogEvent;
};

// Takes diagnostic texts and drops them, so that they stay out of a player's log.
struct DebugHelp {
    static void DebugLogError(std::string_view /*text*/, Ref<SceneObject> /*messageObj*/ = {}) {}
    static void DebugLog(std::string_view /*text*/, Ref<SceneObject> /*messageObj*/ = {}) {}
};

}  // namespace game
