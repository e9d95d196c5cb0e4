#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// A doll that rocks on its round foot when hit.
class DollScript : public Component {
public:
    // For the hit clip.
    void BeHit();

    void OnFirstFrame() override { Body = Object().Child("Body"); }

private:
    Ref<SceneObject> Body;
};

}  // namespace game
