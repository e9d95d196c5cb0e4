#pragma once

#include "playtest/Driver.h"

// The ways through the PvP lobby.
namespace playtest {

// From the hub; `type` is "Duel", "Race" or "Classic".
void OpenLobby(Driver& driver, std::string_view type = "Duel");
// Pages until that stage's card is in the middle.
void TurnToStage(Driver& driver, int stage);
// Turns to the stage and presses its paid entry, which starts the matchmaking.
void PayEntry(Driver& driver, int stage);

}  // namespace playtest
