#pragma once

#include <string>

#include "engine/core/Services.h"

namespace engine {

// What the game asks of the machine that it runs on. The application's loop honours the settings.
class Device : public Service {
public:
    static std::string Model();
    // A desktop has nothing to shake, so it is a line in the log.
    static void Vibrate();

    // How often a second to draw, at most; the rules always run at the fixed frame rate.
    int targetFrameRate = 60;
    bool runsInBackground = false;
    bool isCursorVisible = true;
    // Aids for trying scenes out while they are built, which no player should meet: keys that freeze and
    // resume the moving targets, and a button that starts the tutorial's spotlight again.
    bool hasDebugAids = false;
    // A mouse, not a finger, points into the window; set by the window as the pointer comes and goes.
    bool isMouseOver = false;
};

}  // namespace engine
