/*
 * Holds what the hit reactions share: registering under the object's name, labelling parts, taking
 * the arrow, reporting points and releasing loose pieces. On the first frame a target registers
 * itself and then stamps its name on its parts, so a hit on a part leads back to it. Spent pieces
 * move to the bow's pool and cast a shadow only while their body is awake.
 */
#include "game/targets/hits/StateBasic.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/hits/LevelManangr.h"

namespace game {
namespace {

// No result is itself remapped, so applying this twice changes nothing.
AudioType Remapped(AudioType sound) {
    switch (sound) {
        case AudioType::射中靶子: return AudioType::Target;
        case AudioType::玻璃杯子: return AudioType::Glass;
        case AudioType::Wooden:
        case AudioType::击中木头: return AudioType::击中木头2;
        case AudioType::Metal: return AudioType::HitTie;
        default: return sound;
    }
}

// Turns the shadow of a piece off while its body rests, and on again when it wakes. Heaps of shards would
// otherwise double the triangles drawn for them. It hears of the body's rests rather than asking in each
// frame, for a level's tens of spent pieces would each be fetched from memory in every frame.
class ShadowWhileMoving : public Component {
public:
    void OnFirstFrame() override {
        models = Object().GetAllInSubtree<MeshRenderer>(true);
        const Ref<RigidBody> body = Object().Get<RigidBody>();
        if (!body) return;
        body->restingChanged.Add(*this, [this](bool resting) { Cast(!resting); });
        // The signal reports only later changes, so the present state has to be applied once here.
        Cast(!body->IsResting());
    }

private:
    void Cast(bool moves) {
        // Starting with `casts` true, a piece that is already moving needs no write to its models.
        if (moves == casts) return;
        casts = moves;
        for (const Ref<MeshRenderer>& model : models)
            if (model) model->castsShadow = moves;
    }

    std::vector<Ref<MeshRenderer>> models;
    bool casts = true;
};

}  // namespace

void StateBasic::OnFirstFrame() {
    Register();
    SetData();
}

void StateBasic::OnDestroy() {
    // Unregister would create a hub if none were left, so teardown checks for an existing one
    // first.
    if (LevelManangr::Get()) Unregister();
}

void StateBasic::SetData() {
    const std::vector<SceneObject*> parts = Object().Subtree();
    m_transforms.assign(parts.begin(), parts.end());
    transforms.clear();
    for (SceneObject* part : parts) {
        // Skips the target itself, parts that share its name, and particle systems; these are
        // neither labelled nor treated as pieces.
        if (part->Name() == Object().Name() || part->Get<ParticleSystem>()) continue;
        part->Ensure<NameData>().NAME = Object().Name();
        transforms.emplace_back(part);
    }
    musicType = Remapped(musicType);
}

void StateBasic::SetArrowParentOrPalyEffects(const Data& data) {
    TakeArrow(data);
    Hud()->AddScore(data.grade);
}

void StateBasic::Register() {
    // The key is the name at this moment; renaming the object later would make Unregister miss the
    // entry.
    LevelManangr::_instance().AddEvent(Object().Name(), *this);
}

void StateBasic::Unregister() const {
    LevelManangr::_instance().DesEvent(Object().Name());
}

void StateBasic::TakeArrow(const Data& data) const {
    if (data.IsSetParent && data.arrow) data.arrow->SetParent(Tran);
}

void StateBasic::ReportForShooter(const Data& data) {
    Game().IsPvp() ? Hud()->AddScore(data.grade, data.ArrowType) : Hud()->AddScore(data.grade);
}

void StateBasic::PlayAnimationAndEvent() const {
    if (Animation) Animation->Play();
    if (EventObj) LevelManangr::_instance().PlayAniEvent(*EventObj);
}

void LetFall(SceneObject& piece) {
    // The piece must have both a collider and a body.
    piece.Require<Collider>().isTrigger = false;
    piece.Require<RigidBody>().SetGravity(true);
}

void CastShadowOnlyWhileMoving(SceneObject& piece) {
    piece.Ensure<ShadowWhileMoving>();
}

void ParkPiece(SceneObject& piece, bool tagsAsMiss) {
    // An ArrowController has to exist by now, as its pool becomes the parent.
    piece.SetParent(ArrowController::Instance()->ArrowPool);
    piece.SetLayer(kDebrisLayer);
    CastShadowOnlyWhileMoving(piece);
    if (tagsAsMiss) piece.SetTag(Tag::Far);
}

}  // namespace game
