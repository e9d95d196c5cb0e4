#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// The light and air of a scene.
struct Atmosphere {
    Color sun{0.52f, 0.47f, 0.36f};
    // The light on faces that look up and on those that look down.
    Color skyLight{0.62f, 0.68f, 0.80f};
    Color groundLight{0.52f, 0.50f, 0.46f};
    // Extra light on faces that look back down the z axis, so that nothing seen against the sun is dull.
    Color fill = kBlack;
    Color zenith = Rgb(0x2f86e0);
    Color horizon = Rgb(0xcdeaff);
    // Added halfway between the two.
    Color skyBand = kBlack;
    Color sunGlow = Rgb(0x000000);
    float hazeStart = 150;
    // Where things would vanish in the colour of the horizon.
    float hazeEnd = 2400;
    // Static shadows fall inside this box. Moving things cast theirs on its floor.
    Bounds shadowBox{{-260, 0, -60}, {260, 150, 560}};
};

// The sun, shining along its object's forward axis. The one enabled last lights the scene.
class Light : public Component {
public:
    explicit Light(Atmosphere atmosphere = {}) : atmosphere(atmosphere) {}

    Atmosphere atmosphere;

    void OnEnable() override;
};

}  // namespace engine
