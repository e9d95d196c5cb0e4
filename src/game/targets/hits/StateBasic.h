#pragma once

#include "engine/animation/Animation.h"
#include "game/foundation/data/Data.h"
#include "game/foundation/flow/AudioType.h"
#include "game/targets/movers/TweenMananger.h"

namespace game {

class Broken;

// On each collider of a target: the name under which its reaction is registered.
class NameData : public Component {
public:
    explicit NameData(std::string name = {}) : NAME(std::move(name)) {}

    std::string NAME;
};

enum class ItemStatus { One = 3 };

class ShotSetArrow {
public:
    virtual void SetArrowParentOrPalyEffects(const Data& data) = 0;

protected:
    ~ShotSetArrow() = default;
};

// The base of what a target does when it is hit.
class StateBasic : public TweenStateBasic {
public:
    // Steps of a state machine that no reaction runs.
    virtual void Satrt() { FaultOnMissingStep(); }
    virtual void OnUpdate() { FaultOnMissingStep(); }
    virtual void Exit() { FaultOnMissingStep(); }

    // Puts the target's name on everything active below it.
    virtual void SetData();
    // The reaction to one hit.
    virtual void StartOperation(const Data& data) = 0;
    // Takes the arrow along and reports the points.
    virtual void SetArrowParentOrPalyEffects(const Data& data);

    game::ItemStatus ItemStatus = ItemStatus::One;
    std::string Name;
    // Where an arrow that sticks is parented.
    Ref<SceneObject> Tran;
    Ref<engine::Animation> Animation;
    // A prop whose action a hit sets off.
    Ref<SceneObject> EventObj;
    AudioType musicType = AudioType::Target;
    // Hidden or destroyed by a hit, the latter after `m_DesTime`.
    Ref<SceneObject> ExitDesObj;
    float m_DesTime = 0;
    int level = 0;
    ShotSetArrow* shotSetArrow = nullptr;
    Ref<game::Broken> Broken;

    void OnFirstFrame() override;
    void OnDestroy() override;

protected:
    [[noreturn]] static void FaultOnMissingStep() { throw Fault("not implemented"); }
    void Register();
    void Unregister() const;
    void TakeArrow(const Data& data) const;
    // In PvP the points go to the side that shot.
    static void ReportForShooter(const Data& data);
    void PlayAnimationAndEvent() const;

    // Everything active in the target, and of that what carries its name.
    std::vector<Ref<SceneObject>> m_transforms;
    std::vector<Ref<SceneObject>> transforms;
};

// A loose piece stops being a trigger and falls.
void LetFall(SceneObject& piece);
// A piece at rest covers its own shadow flattened onto the floor beneath it, so from now on the piece casts
// one only while it flies or tumbles.
void CastShadowOnlyWhileMoving(SceneObject& piece);
// Hands a spent piece to the bow's pool, on the debris layer. Tagged "Far", it is a miss to hit it.
void ParkPiece(SceneObject& piece, bool tagsAsMiss = true);

}  // namespace game
