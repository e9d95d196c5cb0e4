#pragma once

#include "engine/core/Math.h"
#include "game/foundation/core/Enumerations.h"

namespace game {

// `value` on each axis that the type names, and 0 on the others.
inline Vec3 OnAxes(RotateType type, float value) {
    constexpr int kAxisBits[] = {1, 2, 4, 3, 5, 6, 7};
    const int bits = kAxisBits[static_cast<int>(type)];
    return Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) * value;
}

}  // namespace game
