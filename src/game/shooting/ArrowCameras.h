#pragma once

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

class Arrow;

// Moves a camera that rides an arrow along the path that its name chooses, timed by the flight.
class CameraFollow : public Component {
public:
    // The arrow has stuck.
    void StopAllActive();
    Routine WaitToChangeStatus();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Chase();
    void SwingRound();
    void FlyBy();
    void RiseToLookout();
    void KillPath() const;
    float Span(float share) const { return share * CameraSpeed * index; }
    Routine waitToChangeObjPos();
    Routine waitToRecover(Vec3 position);

    std::vector<Tween> tPool;
    // The final push-in, and the glide to "FollowObj".
    Tween tt, tt1;
    Ref<SceneObject> obj;
    Ref<Arrow> arrow;
    float CameraSpeed = 1;
    float index = 1;
    Ref<SceneObject> parent;
    // It keeps looking at the arrow.
    bool asd = false;
    // It has left the arrow for a lookout, and looks at the arrow from there.
    bool isOnLookout = false;
    bool haveGo = false;
};

// Sways the close camera "Camera1".
class ArrowFollow : public Component {
public:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    Routine WaitForLanding();

    bool CanGo = false;
    // The side, the offset, and the direction of the sway for side 0 and side 1.
    int num = 0;
    float x = 0;
    int b = 1, c = -1;
};

}  // namespace game
