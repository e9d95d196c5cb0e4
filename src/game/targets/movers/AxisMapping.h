#pragma once

#include "engine/core/Math.h"
#include "game/foundation/core/Enumerations.h"

namespace game {

// Whether a cycle restarts from its beginning or goes back the way it came.
enum class LoopMode { Clockwise, ClockwiseOrAnticlockwise };

// `value` on the one axis that an enumeration of X, Y and Z names.
template <class Axis>
Vec3 OnAxis(Axis axis, float value) {
    Vec3 vector(0);
    vector[static_cast<int>(axis)] = value;
    return vector;
}

// `value` on each axis that the type names, and 0 on the others.
inline Vec3 OnAxes(RotateType type, float value) {
    constexpr int kAxisBits[] = {1, 2, 4, 3, 5, 6, 7};
    const int bits = kAxisBits[static_cast<int>(type)];
    return Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) * value;
}

}  // namespace game
