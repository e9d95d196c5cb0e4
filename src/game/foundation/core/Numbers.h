#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/Game.h"

namespace game {

// Surrounding blanks and a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
// Stops at the ends of the range instead of overflowing.
int SaturatingAdd(int a, int b);

}  // namespace game
