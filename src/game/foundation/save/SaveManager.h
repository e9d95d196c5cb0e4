#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Writes the player record whenever the app is paused, resumed or closed.
class SaveManager : public Component {
public:
    // Where the disk refuses, the old file stays whole, the log says why, and the game goes on.
    static bool Save();

    void OnCreate() override;
    void OnPause(bool) override { Save(); }
    void OnQuit() override;
};

}  // namespace game
