#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Places the template of a level ("wave") into the running scene, and keeps the latest templates.
class WaveMananger : public Component {
public:
    static WaveMananger& GetWaveMananger();

    void LoadWavePrefab() { StartGame(); }
    void StartGame() { Object().KeepAcrossLoads(); }
    // With an empty `tran`, the anchor is looked up from the HUD.
    void SetWaveData(int wave, Ref<SceneObject> tran) { SetWaveData(std::to_string(wave), tran); }
    void SetWaveData(const std::string& wave, Ref<SceneObject> tran);
    void CloseScene();
    // Adds the level controller of that number, if there is one.
    static void AddScript(int index, SceneObject& obj);

    int waveCount = 30;

private:
    void ForgetTemplates();

    static inline Ref<WaveMananger> _instance;
    Ref<SceneObject> zeroPosTran;
    std::map<std::string, Ref<SceneObject>> WaveObjDic;
    Ref<SceneObject> currentObj;
};

// In each level scene: has the level of the running mode placed under its child "ZeroPos".
class ItemSelect : public Component {
public:
    Ref<SceneObject> ZeroPos;
    Ref<SceneObject> NowItem;

    void OnFirstFrame() override;
};

}  // namespace game
