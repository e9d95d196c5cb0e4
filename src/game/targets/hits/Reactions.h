#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/targets/hits/StateBasic.h"

namespace game {

// Breaks into its pieces, each of which has a mesh collider and a body. Its sound and its parent's name
// choose the break effect.
class ShotBroken : public StateBasic {
public:
    void StartOperation(const Data& data) override;
    void SetArrowParentOrPalyEffects(const Data& data) override;

    Ref<engine::ParticleSystem> ParticleSystem;
    float time = 0;

    void OnFirstFrame() override;

private:
    void ChooseBreakEffect();
    void AddBreakEffect(std::string_view name, Vec3 position, Vec3 angles);
};

// One piece of something that bursts.
struct TranCommpot {
    Ref<SceneObject> PieceObject;
    Ref<RigidBody> rigidbody;
    Ref<engine::MeshCollider> MeshCollider;
    Ref<engine::BoxCollider> BoxCollider;
};

// A watermelon in pieces, its children. The whole melon is its sibling `ExitDesObj`.
class XiGuaShotBroken : public ShotBroken {
public:
    void SetData() override {}
    void StartOperation(const Data& data) override;

    void OnFirstFrame() override;

private:
    void PlayBurst();
    void RecycleParticleSystem() const;

    std::vector<TranCommpot> obj;
};

// A stack whose bodies all tumble.
class PhysicsDiaup : public StateBasic {
public:
    void StartOperation(const Data& data) override;

    void OnFirstFrame() override;

private:
    std::vector<Ref<RigidBody>> rigidbody;
    std::vector<Ref<MeshCollider>> meshColliders;
};

// Swaps its model for an explosion, and is cleared away after `DesTime`.
class ShotExplode : public StateBasic {
public:
    void Satrt() override {}
    void OnUpdate() override {}
    void Exit() override {}
    void StartOperation(const Data& data) override;

    Ref<SceneObject> obj;
    // The explosion's object.
    Ref<SceneObject> ParticleSystem;
    float DesTime = 0;
    Ref<SceneObject> DesObj;
    float time = 0;
};

// Plays its animation, whose events do the rest.
class TargetAnimaTion : public StateBasic {
public:
    void Satrt() override {}
    void OnUpdate() override {}
    void Exit() override {}
    void StartOperation(const Data& data) override;
    void SetArrowParentOrPalyEffects(const Data& data) override;
    void SetArrowTran(SceneObject& obj) const { obj.SetParent(Tran); }
    void DesObj(game::ItemStatus) {}
};

// Only takes the arrow along and scores.
class ShootingFollow : public StateBasic {
public:
    void StartOperation(const Data& data) override;
    void SetArrowParentOrPalyEffects(const Data& data) override;
};

}  // namespace game
