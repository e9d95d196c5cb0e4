#include "engine/platform/Device.h"
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/screens/level/UIStatusView.h"

namespace game {

void UIStatusView::AddScore(int score, ArrowType arrowType) {
    TaskStatistics(score, arrowType);
    const bool isNpcs = arrowType == ArrowType::Npc;
    PvpMananger& match = PvpMananger::Get();
    (isNpcs ? match.NpcShotScore : match.PlyerPvpShotScore) += score;
    isplayer = Game().PvpRaceIsRob = isNpcs;
    if (!isNpcs) NoteReport();
    if (!isNpcs && score >= 10) Device::Vibrate();

    Start(waitToPlayAudio());
    if (Game().IsTurnBased()) Start(waitToAnnounce(score));
    if (Game().IsTurnBased() || !isNpcs) Start(RecoverCamera());
}

}  // namespace game
