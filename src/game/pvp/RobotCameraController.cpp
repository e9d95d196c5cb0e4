/*
 * Plays the NPC's turn as an archer with its own camera. StartAllActive starts the draw and two
 * routines side by side: one begins to move the arrow, the other waits for the full draw, pauses
 * and shoots. ShootAtSpot then makes the arrow, casts the aim and passes the view to a camera on
 * the arrow. Equipment is chosen before all this, since the trail effect is looked up by
 * ArrowIndex.
 */
#include "game/pvp/RobotCameraController.h"

#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/pvp/NpcAim.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "game/targets/hits/LevelManangr.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {
namespace {

// It owns the first ten bows and arrows of the tables.
constexpr int kEquipmentChoices = 10;
// Seconds, counted from the start of the draw.
constexpr float kPullBegins = 0.44f;
// After this many shots it stays with its spot, unless it is behind.
constexpr int kShotsUntilSettled = 4;

Ref<SceneObject> AnySpot() {
    const std::vector<ScoreGameObj>& spots = LevelManangr::_instance().ScoreList;
    // The upper bound is left out of the draw, so three spots give index 0, 1 or 2.
    return spots.empty() ? nullptr : spots[Random::Int(0, std::ssize(spots))].Tran;
}

}  // namespace

void RobotCameraController::OnFirstFrame() {
    ChooseEquipment();
    RobotShooter::OnFirstFrame();

    const SceneObject& playersView = ArrowController::Instance()->CharactorCamera->Object();
    // Under the same parent, the same local position puts this camera where the player's view is.
    BetweenCamera->Object().SetParent(playersView.Parent());
    BetweenCamera->Object().SetLocalPosition(playersView.LocalPosition());

    hud = Hud();
    CanvasTran = hud->CanvasTran;
    HintPanel = hud->HintPanel;
    SetArrowEffects();
}

void RobotCameraController::ChooseEquipment() {
    GameManager& game = Game();
    ArrowIndex = game.RobotArrowRandomIndex = Random::Int(0, kEquipmentChoices);
    BowIndex = Random::Int(0, kEquipmentChoices);
    // The tables need at least ten rows, as at throws beyond their end, and each name must match a
    // child of the model.
    BossItem->Child(game.bows.at(BowIndex).BowName).SetActive(true);
    arrowAni->Child("Item/" + game.arrowDatas.at(ArrowIndex).ArrowName).SetActive(true);
}

void RobotCameraController::SetArrowEffects() {
    effects = AttachArrowEffect(Game().arrowDatas.at(ArrowIndex).ArrowID, *trailRenderer);
}

void RobotCameraController::StartAllActive() {
    RobotCamera->SetEnabled(true);
    // Drops the roll: angles of (10, 20, 5) are kept as (10, 20, 0).
    thisRotation = RobotCamera->Object().LocalAngles() * Vec3(1, 1, 0);
    PlaySound(AudioType::LaGong);
    PlayDraw();
    Start(waitToMoveArrow());
    Start(waitToHaveLaGong());
}

Routine RobotCameraController::waitToMoveArrow() {
    co_await Seconds(kPullBegins);
    MoveArrow({.tilt = -0.5f, .turnDelay = 0.1f, .delay = 0, .stringEase = Ease::OutQuart});
}

Routine RobotCameraController::waitToHaveLaGong() {
    SetRobotRoatetion(true);
    co_await WaitForFullDraw();
    // A pause of 1, 2 or 3 whole seconds.
    co_await Seconds(Random::Int(1, 4));
    Shot();
}

void RobotCameraController::GetShotDot() {
    // With ArrowCount at 4 a new spot is still chosen; at 5 only an NPC that is behind chooses
    // again.
    if (PlayersLead() > 0 || ArrowCount <= kShotsUntilSettled) RobotShooter::GetShotDot();
}

void RobotCameraController::ShootAtSpot() {
    ++ArrowCount;
    ArrowController::Instance()->StartGameRandomWinDirection();
    SceneObject& arrow = InsatnceArrow();
    GetWindFctor();
    // An NPC that is behind casts its aim with 0 instead of the number it held.
    if (PlayersLead() > 0) m_num = 0;
    const Vec3 hitpoint = CastAim(m_num);

    TweenMananger::StopTween();
    hud->BeginShot(ArrowType::Npc);
    Game().HaveTarget = true;
    Shot(arrow, hitpoint);
    ShotAni();
    OpenFollowCamera(arrow);
}

void RobotCameraController::OpenFollowCamera(const SceneObject& arrow) {
    // Gives FollowCamera1 or FollowCamera2, so an arrow needs both children.
    nowCamera = arrow.Child(fmt::format("FollowCamera{}", Random::Int(1, 3)));
    nowCamera->SetActive(true);
    RobotCamera->SetEnabled(false);
}

Routine RobotCameraController::waitToCloseCamera() const {
    co_await Seconds(2);
    if (nowCamera) nowCamera->SetActive(false);
}

Routine RobotCameraController::RotateToDot() const {
    // The spot is drawn once, and its position is read again each frame, so the camera follows a
    // moving one. The loop has no end of its own while the spot is set; without spots it does not
    // start.
    for (const Ref<SceneObject> spot = AnySpot(); spot;) {
        RobotCamera->Object().LookAt(spot->Position());
        co_await NextFrame();
    }
}

void RobotCameraController::rotateToDotOnce(float time) {
    // The position is read once, so a spot that moves during the turn is not followed.
    if (const Ref<SceneObject> spot = AnySpot()) Animate(RobotCamera).LookAt(spot->Position(), time);
}

}  // namespace game
