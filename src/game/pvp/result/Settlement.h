#pragma once

#include "game/Game.h"

namespace game {

enum class MatchOutcome { Win, Loss, Draw };

// Of the match in `PvpMananger`, from the player's side.
MatchOutcome OutcomeOfMatch();
// Pays the match out: missions, streak, stage progress, both sides' cup points and gold.
// Asked again before the next match begins, it does nothing.
void SettleMatch();

}  // namespace game
