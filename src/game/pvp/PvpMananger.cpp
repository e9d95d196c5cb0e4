#include "game/pvp/PvpMananger.h"

#include "game/foundation/core/SceneSingleton.h"

namespace game {

PvpMananger& PvpMananger::Get() {
    return OnDemand(_instance, "PvpMananger");
}

}  // namespace game
