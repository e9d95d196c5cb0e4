#pragma once

#include "engine/ui/Sprite.h"
#include "game/foundation/data/Records.h"

// What the PvP screens need to show the player and the NPCs alike.
namespace game {

// The player as an entry of the ranking, at that place.
RankPerson PlayerEntry(int place = 0);
// The default avatar stands in for one that a save names and the game lacks.
SpritePtr PortraitNamed(std::string_view icon);
// The cup of the first, second or third place.
SpritePtr CupOf(int place);

inline constexpr int kPlacesWithCup = 3;

}  // namespace game
