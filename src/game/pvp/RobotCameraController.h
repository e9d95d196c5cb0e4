#pragma once

#include "game/pvp/RobotShooter.h"

namespace engine {
class RectLayout;
}

namespace game {

class UIStatusView;

// The opponent of the race and the classic match: its turn, and the hand-over of the turn and the view
// between it and the player (RobotCameraControllerTurns.cpp).
class RobotCameraController : public RobotShooter {
public:
    static Ref<RobotCameraController> Instance() { return instance; }

    void StartAllActive() override;
    // After every shot: ends the match, or flies the view to whoever shoots next.
    void MoveBwtweenCamera(bool IsPlayer);

    Routine waitToCloseCamera() const;
    // Both turn the camera to some score spot: from now on, or once over that time.
    Routine RotateToDot() const;
    void rotateToDotOnce(float time);

    // Set in content

    // Holds every bow, by name.
    Ref<SceneObject> BossItem;
    // Flies between the two shooters' views.
    Ref<Camera> BetweenCamera;

    // Its shots of the race, or of the classic match's round.
    int ArrowCount = 0;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    void ChooseEquipment();
    void SetArrowEffects();
    Routine waitToMoveArrow();
    Routine waitToHaveLaGong();
    void GetShotDot() override;
    void ShootAtSpot() override;
    void OpenFollowCamera(const SceneObject& arrow);

    bool MatchGoesOn();
    void SetBetweenTarget();
    void BeginTurn();
    Routine MouseClickHint();
    void ShowHint();

    static inline Ref<RobotCameraController> instance;

    // Held, since `Hud()` is empty in the frame in which a match is left.
    Ref<UIStatusView> hud;
    int ArrowIndex = 0, BowIndex = 0;
    Ref<SceneObject> effects;
    // The camera that rides its last arrow.
    Ref<SceneObject> nowCamera;

    // The turn goes to the player.
    bool isplayer = false;
    // The view flies to the one and leaves the other.
    Ref<Camera> nowMoveTo, LastMoveTo;

    Ref<RectLayout> CanvasTran;
    // Answers a tap during the NPC's turn.
    Ref<SceneObject> HintPanel;
    // A tap may open the hint.
    bool IsOpen = true;
    float HintPanelStopTime = 1;
};

}  // namespace game
