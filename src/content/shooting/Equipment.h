#pragma once

#include "content/Content.h"
#include "engine/meshkit/Shape.h"

// The models of the bows and arrows, by the names in their tables. An unknown name is a fault.
namespace content {

// A bow stands on the y axis and shoots along +z. The arrow passes its origin, just above the grip,
// and the string runs between (0, ±kBowHalfHeight, -kBraceHeight).
inline constexpr float kBowHalfHeight = 4.4f;
inline constexpr float kBraceHeight = 1.6f;
// An arrow has its tip at the origin and points along +z.
inline constexpr float kArrowLength = 0.55f;

std::vector<std::string_view> BowNames();
std::vector<std::string_view> ArrowNames();
// Without its string.
const MeshPtr& BowMesh(std::string_view name);
const MeshPtr& ArrowMesh(std::string_view name);

// "Prefabs/Arrow/<name>" and "effects/<name>Trail".
void RegisterArrows();

}  // namespace content
