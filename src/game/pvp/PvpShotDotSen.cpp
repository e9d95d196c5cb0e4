/*
 * Reads each score spot's worth from its object name and registers it with the hit hub; a name
 * that is not a number throws.
 */
#include "game/pvp/PvpShotDotSen.h"

#include "game/foundation/core/Numbers.h"
#include "game/targets/hits/LevelManangr.h"

namespace game {

void PvpShotDotSen::OnCreate() {
    if (!ShotDot) return;
    for (SceneObject* spot : ShotDot->Subtree()) {
        // The root is skipped by name, so a spot that shares its name is skipped too.
        if (spot->Name() == ShotDot->Name()) continue;
        const std::optional<int> worth = ParseInt(spot->Name());
        if (!worth) throw Fault("The name of the score spot \"{}\" is not a number", spot->Name());
        LevelManangr::_instance().AddShotDot({*worth, spot});
    }
}

}  // namespace game
