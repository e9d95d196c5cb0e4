#include "game/targets/levels/WaveMananger.h"

#include "engine/scene/Resources.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/level/UIStatusView.h"

namespace game {

WaveMananger& WaveMananger::GetWaveMananger() {
    return OnDemand(_instance, "WaveMananger");
}

void WaveMananger::SetWaveData(const std::string& wave, Ref<SceneObject> tran) {
    zeroPosTran = tran;
    if (const Ref<UIStatusView> hud = Hud(); hud && !tran)
        zeroPosTran = hud->Object().Ancestor(2).Find("TargetPool/ZeroPos");
    if (!zeroPosTran) return Log::Error("关卡容器获取错误！，请检查");

    const std::string path = GameDefines::PREFAB_DIRECTORY_LEVEL + wave;
    if (!WaveObjDic.contains(wave)) WaveObjDic[wave] = Resources::FindTemplate(path);
    if (!WaveObjDic[wave]) throw Fault("There is no template \"{}\"", path);
    currentObj = Instantiate(WaveObjDic[wave], zeroPosTran);
    currentObj->SetActive(true);
}

void WaveMananger::CloseScene() {
    if (currentObj) currentObj->Destroy();
    currentObj = nullptr;
}

void ItemSelect::OnFirstFrame() {
    ZeroPos = Object().Child("ZeroPos");
    WaveMananger& loader = WaveMananger::GetWaveMananger();
    switch (Game().GamePattern) {
        case GamePattern::Common:
        case GamePattern::First: return loader.SetWaveData(Game().NowLevel, ZeroPos);
        case GamePattern::Pvp: return loader.SetWaveData(Game().PvPLevelName, ZeroPos);
        case GamePattern::PvpRace:
        case GamePattern::PvpClassic: return loader.SetWaveData("race_" + Game().PvPLevelName, ZeroPos);
        case GamePattern::Time: return;
    }
}

}  // namespace game
