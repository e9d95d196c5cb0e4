#pragma once

#include "engine/physics/RigidBody.h"
#include "game/Game.h"

namespace game {

// Tilts a body and gives it one push forward.
class ObjectRoll : public Component {
public:
    void OpenRoll() { m_Rigidbody->AddForce(Object().Forward() * speed); }
    // For clip events.
    void CloseRoll() { FreezeOnly({true, false, false}); }
    void ResetOpenRoll();

    float RollAngle = 0;
    float speed = 50;

    void OnFirstFrame() override;

private:
    void FreezeOnly(glm::bvec3 axes) { m_Rigidbody->constraints = {axes, glm::bvec3(false)}; }

    Ref<RigidBody> m_Rigidbody;
};

}  // namespace game
