#pragma once

#include "game/foundation/core/Enumerations.h"
#include "playtest/Archer.h"

namespace playtest {

struct MatchType {
    const char* name;
    // Its button in the lobby.
    const char* button;
    const char* scene;
};

inline constexpr MatchType kDuel{"duel", "Duel", "靶场1"}, kRace{"race", "Race", "靶场1"},
    kClassic{"classic", "Classic", "室内外夕阳"};

// A player to whom every type and that stage are open, and who can pay for it.
void PrepareContender(Setup& setup, int stage);
// From the title, through the lobby and the matchmaking.
void EnterMatch(Driver& driver, const MatchType& type, int stage);

}  // namespace playtest
