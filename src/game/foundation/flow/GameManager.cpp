/*
 * Sets up a level's rules, changes scenes, stops and restarts time, keeps equipment, gold and the
 * best score, and places copies of scene objects. The manager's members hold the running state,
 * and changes that must last are copied into the object that `Record()` returns. Level rules and
 * weapon entries are found by id in lists filled at the start-up, so those calls belong after it.
 */
#include "game/foundation/flow/GameManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIManager.h"

namespace game {
namespace {

constexpr int kTimedStageType = 2;

template <class Asset>
Asset Checked(Asset asset, std::string_view name) {
    if (!asset) Log::Error("AssetBundleManager.Instance().Load [ {} ] is Null !!", name);
    return asset;
}

}  // namespace

// Needs `stageTypes` loaded and `NowLevel` set, since `RequireRow` insists on a row. Type 2 makes
// a timed level and every other type a common one; the time limit is taken in both cases.
void GameManager::TakeLevelRules() {
    const StageType& row = RequireRow(stageTypes, &StageType::Num, NowLevel);
    waveType = row.Type == kTimedStageType ? WaveType::Time : WaveType::Common;
    GameDefines::COMMON_TIME_TIME = row.Time;
}

// Looks at the first and last rows only, so the table has to be in order of `LevelID`. Rows from 5
// to 40 include both 5 and 40. An empty table gives false before `front()` is reached.
bool GameManager::GetLevel() const {
    return !windPowerDatas.empty() && NowLevel >= windPowerDatas.front().LevelID &&
           NowLevel <= windPowerDatas.back().LevelID;
}

const std::string& GameManager::Getcutscenehintdate() const {
    return cutscenehintdate.at(Random::Int(0, std::ssize(cutscenehintdate)));
}

void GameManager::LoadScene(std::string_view name) {
    UIManager::Instance().RemoveAll();
    Camera::ClearFrame();
    UIManager::Instance().RemoveUIDic();
    Scenes::Load(name);
}

// Scale and flag change together here. `OnHideGame` changes the scale too but leaves `isPause`
// alone, so the flag stands for this kind of pause only.
void GameManager::PauseGame() {
    Time::SetScale(0);
    isPause = true;
}

void GameManager::StartGame() {
    Time::SetScale(1);
    isPause = false;
}

// `slot` refers to one of the three id members. All three are then copied, so the record matches
// the manager after any change.
void GameManager::Equip(int& slot, int id) {
    slot = id;
    WeaponDataSynchronization();
}

// Relies on `CompleteOwnership`, which gives each bow, arrow and sight of the tables an entry at
// the start-up.
void GameManager::SetWeaponData(int id) {
    RequireRow(weaponDatas(), &WeaponData::id, id).IsBuy = true;
    WeaponDataSynchronization();
}

void GameManager::WeaponDataSynchronization() const {
    Record().BowId = bowId;
    Record().ArrrowId = arrowId;
    Record().gunSightId = gunSightId;
}

void GameManager::SetGetPlayerGold1(int amount) {
    Record().PlayerGold = SaturatingAdd(Record().PlayerGold, amount);
}

// Only ever raises the saved best, whereas `SetPlayerScore1` overwrites it.
void GameManager::SavePvpData() const {
    Record().PvpMaxScore = std::max(Record().PvpMaxScore, ThisNowScore);
}

SceneObject& GameManager::InstantiateSceneObject(Ref<SceneObject> parent, SceneObject& original) {
    SceneObject& copy = Instantiate(original, parent);
    // Without a parent there is no layer to take over, and the copy keeps the pose it was made
    // with.
    if (!parent) return copy;
    copy.SetLocalPose({});
    if (RectLayout* rect = RectLayout::Of(copy)) {
        rect->SetAnchoredPosition({});
        const Vec2 span = rect->AnchorMax() - rect->AnchorMin();
        // Anchors from (0, 0) to (1, 1) span 1 by 1, so zero extra size makes the copy fill that
        // area. Anchors that meet on an axis span 0 there, and the size is left as it was.
        if (span.x != 0 && span.y != 0) rect->SetExtraSize({});
    }
    copy.SetLayer(parent->Layer());
    return copy;
}

void GameManager::SetGameObj(SceneObject& go, SceneObject& parent, Vec3 scale, Vec3 pos, Vec3 rotate) {
    // The parent is set first because the local pose is measured against it.
    go.SetParent(parent);
    go.SetLocalPose(pos, rotate, scale);
}

void GameManager::SetParticle(const ParticleSystem& ps, Vec3 pos, Vec3 euler, Vec3 scale, SceneObject& parent,
                              float) {
    SceneObject& copy = Instantiate(ps.Object(), parent);
    copy.SetLocalPose(pos, euler, scale);
    copy.Require<ParticleSystem>().Play();
}

// A HUD that is not registered counts as not shown, just like an inactive one.
bool GameManager::GetBoolStatus() {
    const Ref<UIBase> hud = UIManager::Instance().Registered("StatusView");
    return !hud || !hud->Object().IsActive();
}

Ref<SceneObject> GameManager::AssetRelate::ResourcesLoadCheckNull(std::string_view name) {
    return Checked(Resources::FindTemplate(name), name);
}

SpritePtr GameManager::AssetRelate::ResourcesLoadSprite(std::string_view name) {
    const std::string path = fmt::format("Sprites/{}", name);
    return Checked(Sprite::Find(path), path);
}

}  // namespace game
