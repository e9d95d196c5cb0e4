/*
 * Puts the content into the registries by name and then drives the start-up by hand. Registration
 * has to come first, because the boot scene is itself asked for by name. A start-up failure
 * travels as text in the game state until Boot turns it into an exception.
 */
#include "content/Content.h"

#include "content/boot/Managers.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/Pieces.h"
#include "content/levels/RingFace.h"
#include "content/levels/motions/Motions.h"
#include "content/levels/setpieces/SetPieces.h"
#include "content/pvp/Matches.h"
#include "content/pvp/PvpScreens.h"
#include "content/screens/daily/Daily.h"
#include "content/screens/hub/Hub.h"
#include "content/screens/level/Hud.h"
#include "content/screens/missions/Missions.h"
#include "content/screens/result/Result.h"
#include "content/screens/settings/Settings.h"
#include "content/screens/shop/Shop.h"
#include "content/screens/start/StartScreens.h"
#include "content/shooting/Equipment.h"
#include "content/targets/Targets.h"
#include "game/foundation/flow/GameManager.h"

namespace content {

void RegisterContent() {
    RegisterSoundSources();
    RegisterArrows();
    RegisterLevelScenes();
    RegisterTutorial();
    RegisterResult();
    RegisterLevels();
    RegisterSupports();
    RegisterMotions();
    RegisterSetPieces();
    RegisterRingFace();
    RegisterMatchFace();
    RegisterOpponent();
    RegisterTargets();
    RegisterStartScreens();
    hub::RegisterHub();
    shop::RegisterShop();
    RegisterDaily();
    pvp::RegisterWeeklyCup();
    RegisterMissions();
    RegisterSettings();
}

void Boot(Runtime& runtime) {
    RegisterContent();
    Scenes::Load(kBootScene);
    Scenes::Advance();
    // The text below can be judged only after this frame, since the frame is what runs the
    // start-up. Throwing here keeps the caller from going on to the main loop with a game that did
    // not start.
    runtime.RunFrame();
    if (!Game().startUpError.empty()) throw std::runtime_error(Game().startUpError);
}

}  // namespace content
