#pragma once

#include "game/Game.h"

namespace game {

// The mode being played. `Pvp` is the timed duel and `First` the tutorial.
enum class GamePattern { Common, Pvp, First, PvpRace, PvpClassic, Time };
// Whether a level gives five arrows or a time limit.
enum class WaveType { Common, Time };
// Whose arrow; `One` is the player's in a common level.
enum class ArrowType { One, Player, Npc };
// `One` is no type.
enum class PvpType { TimeLimitPvp, ClassicPvp, ShotPvP, One };
enum class PvpHintType { PanelClose, LevelClose };
// What an NPC aims for.
enum class ScoreType { HighMark, LowGrade };
// The axes that a motion uses.
enum class RotateType { X, Y, Z, XY, XZ, YZ, XYZ };

// A smaller number is a better medal. They are stored as plain numbers.
enum MedalNumber { kNoMedal, kGoldMedal, kSilverMedal, kCopperMedal };

}  // namespace game
