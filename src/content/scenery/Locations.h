#pragma once

#include "content/scenery/Prop.h"
#include "engine/render/Light.h"

namespace content::scenery {

// A place in which levels are played: its light, and all that stands in it.
struct Location {
    Atmosphere atmosphere;
    // Which way the sun shines.
    Vec3 sunAngles;
    Prop set;
};

// Every location leaves the lane empty, so that any level fits any of them. It widens with the distance z.
inline constexpr float kLaneStart = 20;
inline constexpr float kLaneEnd = 370;

constexpr float LaneHalfWidth(float z) {
    return 22 + 0.2f * z;
}

constexpr float LaneHeight(float z) {
    return 25 + 0.27f * z;
}

inline constexpr float kLeftSide = -1;
inline constexpr float kRightSide = 1;
inline constexpr std::array kSides{kLeftSide, kRightSide};

// The spot on the ground that lies `gap` outside the lane.
inline Vec3 BesideLane(float side, float z, float gap) {
    return {side * (LaneHalfWidth(z) + gap), 0, z};
}

Atmosphere NoonAir();
Atmosphere EveningAir();

Location BuildingSite();
Location Range();
Location SportsHall();
Location Terrace();
Location Factory();

}  // namespace content::scenery
