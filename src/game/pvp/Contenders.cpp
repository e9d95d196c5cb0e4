/*
 * Builds the player's ranking entry from the saved record and the current score, and finds
 * portraits and cups by putting a name or number after a folder path.
 */
#include "game/pvp/Contenders.h"

#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"

namespace game {

RankPerson PlayerEntry(int place) {
    RankPerson player;
    player.Num = place;
    // A record without a name or icon gives empty text here.
    player.Name = Record().PlayerName.value_or("");
    player.NpcIcon = Record().PlayerIcon.value_or("");
    player.Score = Game().PlayerScore1();
    return player;
}

SpritePtr PortraitNamed(std::string_view icon) {
    const std::string folder = GameDefines::AVATAR_DIRECTORY;
    const SpritePtr chosen = Sprite::Find(folder + std::string(icon));
    return chosen ? chosen : Sprite::Load(folder + "None");
}

SpritePtr CupOf(int place) {
    return Sprite::Load(GameDefines::PREFAV_DIRECTORY_SETUI + std::to_string(place));
}

}  // namespace game
