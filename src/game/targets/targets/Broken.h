#pragma once

#include "game/targets/hits/Reactions.h"

namespace game {

// Swaps a whole model for its pieces, its own inactive children, and pushes them away from the player.
class Broken : public Component {
public:
    // For the hit clip.
    void AddForeStrength();

    Ref<SceneObject> WholeObject;

    void OnFirstFrame() override;

private:
    std::vector<TranCommpot> xiGuaShotBrokens;
};

}  // namespace game
