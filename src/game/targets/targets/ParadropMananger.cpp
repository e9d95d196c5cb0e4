/*
 * Carries the crate across the sky with one tween while a second, renewed at each end, sways its
 * yaw. OnFrame copies the tweened number to the object. A hit hides the crate, ends both tweens
 * and pays the reward, which stays on show for a moment.
 */
#include "game/targets/targets/ParadropMananger.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"

namespace game {
namespace {

constexpr float kFarSide = 100;
constexpr float kCrossingSeconds = 60;
constexpr float kSwaySeconds = 2.5f;
constexpr float kRewardShownSeconds = 1.5f;

}  // namespace

void ParadropMananger::StartMove() {
    trX = Animate().LocalX(kFarSide, kCrossingSeconds).OnComplete([this] { Object().Destroy(); });
    Rotate();
}

void ParadropMananger::Rotate() {
    // Starting from 0 this picks -100, then -80, then -100 again, so the yaw swings between the
    // two.
    yy = yy > Y1 ? Y1 : Y2;
    trY = TweenValue(ro, yy, kSwaySeconds).SetEase(Ease::Linear).OnComplete([this] { Rotate(); });
    tweens.push_back(trY);
}

void ParadropMananger::OnFirstFrame() {
    tweens.push_back(trX);
    TweenMananger::AddTwensEvent(*this);
    Coins_image->Object().SetActive(false);
    Coins_Text->Object().SetActive(false);
}

void ParadropMananger::OnFrame() {
    const Vec3 angles = Object().LocalAngles();
    Object().SetLocalAngles({angles.x, ro, angles.z});
    flash_image->Object().Rotate({0, 0, -1});
}

bool ParadropMananger::StopMove() {
    MeshRenderer->SetEnabled(false);
    BoxCollider->SetEnabled(false);
    ParticleSystem->Play();
    baoza->Play();
    trY.Kill();
    // A crossing left running could complete and destroy the object before the reward has been
    // shown.
    trX.Kill();
    Start(setAddCoins());
    return true;
}

Routine ParadropMananger::setAddCoins() {
    PlaySound(AudioType::kongtou);
    // Levels count from 1 and the list from 0; at() throws if the level has no entry.
    const int reward = Game().ReadStageRewardList.at(Game().NowLevel - 1).Copper / 2;
    Coins_Text->SetText(fmt::format("+{}", reward));
    GameManager::SetGetPlayerGold1(reward);
    canvas->Object().SetLocalAngles({0, -90, Object().LocalAngles().y});
    Coins_image->Object().SetActive(true);
    Coins_Text->Object().SetActive(true);
    flash_image->Object().SetActive(false);
    co_await Seconds(kRewardShownSeconds);
    canvas->Object().SetActive(false);
}

}  // namespace game
