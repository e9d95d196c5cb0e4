/*
 * Sets up the shooting stand when a level starts and supplies the arrows to shoot. It draws on the
 * game's data and the player's record for the trail effect, the bow and the arrow shown on it, and
 * clones each live arrow from a template. Rest poses are saved at the start so that the view can
 * be turned back later. Other shooting code reaches it, and the pool where landed arrows leave
 * their cameras, through one shared instance.
 */
#include "game/shooting/ArrowController.h"

#include "engine/core/Screen.h"
#include "game/foundation/core/ResourcesCache.h"
#include "game/foundation/flow/GameManager.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/RedDotMananger.h"
#include "game/shooting/Tag.h"
#include "game/targets/targets/ParadropMananger.h"

namespace game {
namespace {

constexpr float kSecondsToNock = 0.5f;

}  // namespace

void ArrowController::OnCreate() {
    instance = this;
    Width = static_cast<float>(Screen::Width());
}

void ArrowController::OnFirstFrame() {
    MaybeSendAirdrop();
    SetArrowEffects();
    StartGameRandomWinDirection();
    SaveRestPoses();
    // Set on the template before the first copy is made, so that every copy inherits the layer.
    Arrow->SetLayer(kArrowLayer);
    CreateNewArrow();
    ShowEquipment();
    RedDotMananger::_instance->BehaviorManagement(false);
    RobotArrowNum = Random::Int(0, std::ssize(Game().arrowDatas));
    LoadData();
    if (Game().GamePattern == GamePattern::Pvp) Start("TimeRobotShot", TimeRobotShot());
}

void ArrowController::OnDestroy() {
    // The cache may already be gone when the scene is torn down.
    if (const Ref<ResourcesCache> cache = ResourcesCache::GetI()) cache->AddEffects(effects);
}

// One common level in five, where there is a sky.
void ArrowController::MaybeSendAirdrop() const {
    // The draw gives 0 to 4; 0 to 3 return here and only 4 sends the drop.
    if (Game().GamePattern != GamePattern::Common || Random::Int(0, 5) <= 3) return;
    const std::string& scene = Game().GetCondition();
    if (scene != "室内" && scene != "室内外夕阳") ParadropManangerSatusMananger(true);
}

void ArrowController::ParadropManangerSatusMananger(bool trueOrFalse) const {
    if (trueOrFalse) {
        ParadropMananger->Object().SetActive(true);
    } else {
        // Stops the drop where it is, without hiding it.
        ParadropMananger->StopMove();
    }
}

void ArrowController::SetArrowEffects() {
    effects = ResourcesCache::Get().GetEffects(Game().GetTextureName());
    ResourcesCache::EffectsRecycling(*effects, *trailRenderer);
    effects->SetSiblingIndex(0);
}

void ArrowController::SaveRestPoses() {
    InitCaPos = CharactorCamera->Object().LocalPosition();
    InitCaRotation = CharactorCamera->Object().LocalAngles();
    InitRwPos = CharactorObj->LocalPosition();
    InitRwRotation = CharactorObj->LocalAngles();
    initTartRot1 = Xian1->LocalAngles();
    initTartRot2 = Xian2->LocalAngles();
}

void ArrowController::ShowEquipment() const {
    Object().Child(RequireRow(Game().bows, &Bow::WeaponID, Record().BowId).BowName).SetActive(true);
    // Arrow::Dress uses the same ArrowName for its prefab, so a row's name must match both the
    // prefab and a child of "Item".
    arrowAni->Child("Item/" + RequireRow(Game().arrowDatas, &ArrowData::ArrowID, Record().ArrrowId).ArrowName)
        .SetActive(true);
}

void ArrowController::LoadData() {
    tweens.clear();
    startpos = arrowAni->LocalPosition();
    exitpos = Object().Child("exit").LocalPosition();
    rotate = arrowAni->LocalAngles();
    arrowAni->SetActive(true);
}

void ArrowController::CreateNewArrow() {
    // `Arrow` is the template object here; the component class needs its full name, game::Arrow.
    NewArrow = Instantiate(Arrow, Object());
    NewArrow->SetLocalAngles(arrowAni->LocalAngles());
    // The type must be set before the arrow's first frame, when Dress picks the model by it. It
    // also decides whether Fire22 may light the flame, which needs ArrowType::Player.
    NewArrow->Require<game::Arrow>().SetGetArrow(
        Game().GamePattern == GamePattern::Common ? ArrowType::One : ArrowType::Player);
    NewArrow->SetActive(false);
}

Routine ArrowController::WaitToCreate() {
    co_await Seconds(kSecondsToNock);
    CreateNewArrow();
}

void ArrowController::RecoverChaRot() const {
    // Only the angles go back; the positions are left as they are.
    CharactorObj->SetLocalAngles(InitRwRotation);
    CharactorCamera->Object().SetLocalAngles(InitCaRotation);
}

void ArrowController::FollowCameraMove(SceneObject& go, Vec3 pos) {
    // Stops 20 short of the position along z: for a z of 60 it ends at 40, gathering speed on the
    // way.
    Animate(go).LocalPosition(pos - Vec3(0, 0, 20), 1.8f).SetEase(Ease::InQuad);
}

Routine ArrowController::waitToRecoverCameraChange() {
    co_await Seconds(1.5f);
    Game().IsCameraChange = false;
}

}  // namespace game
