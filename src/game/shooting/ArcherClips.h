#pragma once

#include <string_view>

namespace game {

// The clips of an archer figure, the player's and an opponent's alike: the draw and the release.
inline constexpr std::string_view kDrawClip = "LaGong";
inline constexpr std::string_view kReleaseClip = "SongShou";

}  // namespace game
