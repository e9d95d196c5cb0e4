/*
 * Loads the layout of a level and puts a copy of it into the scene. ItemSelect chooses the
 * layout's name from the game mode when its first frame comes, and SetWaveData looks up the
 * template, keeps it in WaveObjDic and instantiates it under the zero position. CloseScene removes
 * the current copy but leaves the templates for the next load.
 */
#include "game/targets/levels/WaveMananger.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/level/UIStatusView.h"
#include "game/targets/levels/Animals.h"
#include "game/targets/levels/Conveyors.h"
#include "game/targets/levels/FruitThrower.h"
#include "game/targets/levels/Shuttles.h"
#include "game/targets/levels/Spinners.h"

namespace game {
namespace {

// A template takes most of a megabyte and is quickly built again, so a long sitting does not keep them all.
constexpr std::size_t kMostTemplatesKept = 3;

}  // namespace

WaveMananger& WaveMananger::GetWaveMananger() {
    return OnDemand(_instance, "WaveMananger");
}

void WaveMananger::SetWaveData(const std::string& wave, Ref<SceneObject> tran) {
    zeroPosTran = tran;
    // The HUD's grandparent is the top of the scene.
    if (Hud() && !tran) zeroPosTran = Scenes::Find("TargetPool/ZeroPos");
    // Without a container nothing is loaded, and currentObj stays as it was.
    if (!zeroPosTran) return Log::Error("关卡容器获取错误！，请检查");

    const std::string path = GameDefines::PREFAB_DIRECTORY_LEVEL + wave;
    if (!WaveObjDic.contains(wave)) {
        // The whole store is emptied at once, not just its oldest entry: with three templates
        // kept, a fourth name drops them and is then stored alone. A name that is already stored
        // drops nothing.
        if (WaveObjDic.size() >= kMostTemplatesKept) ForgetTemplates();
        WaveObjDic[wave] = Resources::FindTemplate(path);
    }
    // A failed search is stored as well, so asking for the same name again throws without another
    // search until the store is emptied.
    if (!WaveObjDic[wave]) throw Fault("There is no template \"{}\"", path);
    currentObj = Instantiate(WaveObjDic[wave], zeroPosTran);
    currentObj->SetActive(true);
}

void WaveMananger::ForgetTemplates() {
    // The exchange empties the store before the first template is destroyed, so no entry in it
    // refers to a destroyed one.
    for (const auto& [wave, layout] : std::exchange(WaveObjDic, {})) {
        if (layout) layout->Destroy();
    }
}

void WaveMananger::CloseScene() {
    // Only the latest copy is remembered, so this has to run before the next SetWaveData if the
    // old layout is to go.
    if (currentObj) currentObj->Destroy();
    currentObj = nullptr;
}

void WaveMananger::AddScript(int index, SceneObject& obj) {
    // The index is the number in the controller's name, and a number without a case adds nothing.
    switch (index) {
        case 3: obj.Add<Level3Controller>(); break;
        case 4: obj.Add<Level4Controller>(); break;
        case 8: obj.Add<Level8Controller>(); break;
        case 11: obj.Add<Level11Controller>(); break;
        case 13: obj.Add<Level13Controller>(); break;
        case 14: obj.Add<Level14Controller>(); break;
        case 15: obj.Add<Level15Controller>(); break;
        case 17: obj.Add<Level17Controller>(); break;
        case 18: obj.Add<Level18Controller>(); break;
        case 20: obj.Add<Level20Controller>(); break;
        case 21: obj.Add<Level21Controller>(); break;
        case 22: obj.Add<Level22Controller>(); break;
        case 23: obj.Add<Level23Controller>(); break;
        case 24: obj.Add<Level24Controller>(); break;
        default: break;
    }
}

void ItemSelect::OnFirstFrame() {
    ZeroPos = Object().Child("ZeroPos");
    WaveMananger& loader = WaveMananger::GetWaveMananger();
    switch (Game().GamePattern) {
        case GamePattern::Common:
        case GamePattern::First: return loader.SetWaveData(Game().NowLevel, ZeroPos);
        case GamePattern::Pvp: return loader.SetWaveData(Game().PvPLevelName, ZeroPos);
        case GamePattern::PvpRace:
        // Race layouts have names of their own: a PvPLevelName of "5" loads "race_5" here but "5"
        // in the Pvp mode.
        case GamePattern::PvpClassic: return loader.SetWaveData("race_" + Game().PvPLevelName, ZeroPos);
        // This mode loads no layout here.
        case GamePattern::Time: return;
    }
}

}  // namespace game
