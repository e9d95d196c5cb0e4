#include "content/levels/LevelScenes.h"

#include "content/levels/Airdrop.h"
#include "content/pvp/Matches.h"
#include "content/scenery/Scenery.h"
#include "content/screens/level/Hud.h"
#include "content/shooting/Rig.h"
#include "engine/scene/Scenes.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/levels/WaveMananger.h"

namespace content {
namespace {

void SetLayerRules() {
    Physics::SetLayerStopsRays(kArrowLayer, false);
    Physics::SetLayersCollide(kArrowLayer, kArrowLayer, false);
    // Spent pieces lie where they fall; testing them against each other would cost more than every other
    // body in the level, and a heap of shards looks the same either way.
    Physics::SetLayersCollide(kDebrisLayer, kDebrisLayer, false);
}

void BuildLevelScene(SceneObject& scene, std::string_view name) {
    BuildScenery(scene, name);
    SceneObject& pool = scene.AddChild("TargetPool");
    pool.AddChild("ZeroPos");
    pool.Add<ItemSelect>();

    const HudParts hud = BuildHud(scene);
    const PlayerRig rig = BuildPlayerRig(scene);
    hud.view.InitCameraPool = rig.introCameras;
    hud.view.CharactorCamera = rig.bow.CharactorCamera->Object();
    hud.view.CameraPool = {rig.missCamera};
    rig.bow.UICanvas = hud.canvas;
    rig.bow.StartPosObj = hud.startMarker;
    rig.bow.LastPosObj = hud.fingerMarker;
    rig.bow.ParadropMananger = BuildAirdrop(scene);
    AddDuelOpponent(rig.bow, scene);
}

}  // namespace

void RegisterLevelScenes() {
    SetLayerRules();
    for (const std::string_view name : kLevelScenes) {
        Scenes::Register(std::string(name), [name](SceneObject& scene) { BuildLevelScene(scene, name); });
    }
}

}  // namespace content
