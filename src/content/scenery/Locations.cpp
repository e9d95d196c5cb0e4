/*
 * Returns two ready-made kinds of daylight by value, noon and evening, with no state between them.
 */
#include "content/scenery/Locations.h"

namespace content::scenery {

Atmosphere NoonAir() {
    return {.sun = {0.42f, 0.35f, 0.2f},
            .skyLight = {0.68f, 0.76f, 0.92f},
            .groundLight = {0.66f, 0.68f, 0.66f},
            .fill = {0.1f, 0.08f, 0.05f},
            .hazeStart = 170,
            .hazeEnd = 2300};
}

// Sets the zenith, horizon, sky band and sun glow as well, which noon leaves at their defaults.
// Named fields must stay in the order in which Atmosphere declares them.
Atmosphere EveningAir() {
    return {.sun = {0.95f, 0.6f, 0.16f},
            .skyLight = {0.66f, 0.62f, 0.8f},
            .groundLight = {0.72f, 0.56f, 0.56f},
            .fill = {0.3f, 0.31f, 0.2f},
            .zenith = Rgb(0x54489e),
            .horizon = Rgb(0xffc27a),
            .skyBand = {0.27f, 0, 0},
            .sunGlow = {0.08f, 0.05f, 0},
            .hazeStart = 150,
            .hazeEnd = 2600};
}

}  // namespace content::scenery
