#pragma once

#include "engine/physics/RigidBody.h"
#include "game/Game.h"
#include "game/foundation/flow/AudioType.h"

namespace game {

// Glass, china or plaster: loose pieces that are held in place until a hit throws them apart.
// Each kind has `AddGrivacy` (gravity) for its hit clip. Where its close-up "Camera" is depends on the level.
class ShatteringTarget : public Component {
public:
    // What a dish or a villain reports by itself, on top of its collider's points.
    static constexpr int kOwnPoints = 5;

protected:
    using Pool = std::vector<Ref<SceneObject>>;

    struct Blast {
        float force;
        Vec3 center;
        float radius;
        // Seconds until the pieces count as debris.
        float parkDelay = 0.5f;
    };

    static Pool FirstChildren(const SceneObject& holder, int count);
    static void Throw(RigidBody& body, const Blast& blast);
    // The child "Camera" of the object that many levels up; 0 is its own.
    SceneObject& CameraAbove(int levels) const;
    void Shatter(const Pool& pieces, const Blast& blast);
    // A dish's or a villain's hit: its own points, its sound, back from its camera, and the pieces thrown
    // away from the middle of what carries it.
    void ShatterForOwnPoints(const Pool& pieces, SceneObject& camera, AudioType sound, float radius);

private:
    static Routine WaitToCloseCollider(Pool pieces, float delay);
};

// A dish, which reports its own points.
class DishScript : public ShatteringTarget {
public:
    static constexpr int kPieces = 6;

    void AddGrivacy();

    // Where the dish's object goes after the hit; may be empty.
    Ref<SceneObject> thisParent;

    void OnFirstFrame() override;

private:
    SceneObject& FindCamera() const;
    Routine waitToSetParent();

    Pool DishPool;
    // The camera of the rack.
    Ref<SceneObject> JiaZiCamera;
    bool CanAddPoint = true;
};

// The plaster figure of a villain, which reports its own points.
class BadPersonScript : public ShatteringTarget {
public:
    static constexpr int kPieces = 7;

    void AddGrivacy();

    void OnFirstFrame() override;

private:
    Pool BadPersonPool;
    Ref<SceneObject> camera;
    bool CanAddPoint = true;
};

class BottleScript : public ShatteringTarget {
public:
    static constexpr int kPieces = 6;

    void AddGrivacy();

    void OnFirstFrame() override;

private:
    Pool BottlePool;
    // Empty on most levels.
    Ref<SceneObject> BottleCamera;
    bool CanAddPoint = true;
};

// A glass ball, whose pieces are under its child "玻璃球".
class BubbleScript : public ShatteringTarget {
public:
    static constexpr int kPieces = 10;

    void AddGrivacy();

    void OnFirstFrame() override;

private:
    Routine WaitToCloneNewBubble();

    Pool BubblePool;
    Ref<SceneObject> BubbleCamera, Bubble;
    bool CanAddPoint = true;
};

// A light bulb, whose pieces are under its child "玻璃球". Every call shatters it again.
class BulbScript : public ShatteringTarget {
public:
    static constexpr int kPieces = 10;

    void AddGrivacy();

    void OnFirstFrame() override;

private:
    Pool BulbPool;
    // `BoLi` is the glass.
    Ref<SceneObject> BulbCamera, BoLi;
    // The filament; may be empty.
    Ref<RigidBody> Cylinder007rigidbodies;
};

}  // namespace game
