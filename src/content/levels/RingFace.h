#pragma once

#include "content/Content.h"

namespace content {

// At size 1.
inline constexpr float kRingFaceRadius = 8;

// The piece "ring_face", and the supports "easel", "post" and "table".
void RegisterRingFace();
void RegisterSupports();

}  // namespace content
