#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/foundation/core/Delegate.h"

namespace game {

using MessUpdate = Delegate<bool>;

// Questions by key, between parts that hold no reference to each other. Keys outlive scenes.
class MessageCentre : public Component {
public:
    static void AddMessage(std::string_view key, const MessUpdate& messUpdate);
    // The key's handlers; an empty list, which answers false, where there are none.
    static MessUpdate SenMessage(std::string_view key);
    static void PlaySenMessage(std::string_view key) { SenMessage(key)(); }
    // "Destroy event".
    static void DesEvcent(std::string_view key);
    static void DesEvcent(std::string_view key, const MessUpdate& messUpdate);
    static void RemoveAll() { MessDic.clear(); }

    void OnDestroy() override { RemoveAll(); }

private:
    static inline std::map<std::string, MessUpdate, std::less<>> MessDic;
};

}  // namespace game
