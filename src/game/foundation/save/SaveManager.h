#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Writes the player record whenever the app is paused, resumed or closed.
class SaveManager : public Component {
public:
    // A failure throws, and leaves the old file whole.
    static void Save();

    void OnCreate() override;
    void OnPause(bool) override { Save(); }
    void OnQuit() override;
};

}  // namespace game
