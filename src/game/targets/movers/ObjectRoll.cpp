/*
 * Tilts a body about its local x axis, then pushes it along the resulting forward direction.
 */
#include "game/targets/movers/ObjectRoll.h"

namespace game {

void ObjectRoll::OnFirstFrame() {
    m_Rigidbody = Object().Require<RigidBody>();
    Object().SetLocalAngles({RollAngle, 0, 0});
    OpenRoll();
}

void ObjectRoll::ResetOpenRoll() {
    // Replaces what CloseRoll froze, so x is free again before the new push.
    FreezeOnly({false, false, true});
    OpenRoll();
}

}  // namespace game
