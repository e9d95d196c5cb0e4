#pragma once

#include "engine/platform/Web.h"
#include "engine/scene/Component.h"
#include "game/foundation/core/DateTime.h"

namespace game {

// The public time page. Its body is two characters and then the milliseconds since 1970.
namespace TimePage {

HttpReplyPtr Request(Web::Scheme scheme);
bool IsBlank(std::string_view body);
// Nothing for a garbled body.
std::optional<DateTime> Read(std::string_view body);

}  // namespace TimePage

// Fetches the network's date once.
class NetWorkTime : public Component {
public:
    // "7_31" for 31 July.
    std::string monthAndDay;

    void OnFirstFrame() override { Start(Fetch()); }

private:
    Routine Fetch();
};

}  // namespace game
