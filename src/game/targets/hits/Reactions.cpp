/*
 * Implements what the kinds of target do when hit: shatter, burst, tumble, explode, animate or
 * just hold the arrow. Each StartOperation plays the sound and calls SetArrowParentOrPalyEffects,
 * which takes the arrow and reports the points. Loose pieces are toppled and then parked in the
 * bow's pool. Delayed cleanup runs from tweens or timed calls, while the first-frame methods
 * collect the pieces and register the names that hits are looked up by.
 */
#include "game/targets/hits/Reactions.h"

#include "engine/render/MeshRenderer.h"
#include "game/foundation/core/ResourcesCache.h"
#include "game/foundation/flow/AudioManager.h"

namespace game {
namespace {

constexpr float kSecondsUntilParked = 2;
constexpr float kBurstSeconds = 2;
constexpr float kBurstForce = 6000;
constexpr float kBurstRadius = 300;

// The point is a local position taken as a world point, which is what sets the piece tumbling.
void Topple(SceneObject& piece, int weakest, int limit, Vec3 point) {
    LetFall(piece);
    piece.Require<RigidBody>().AddForceAt(kForward * static_cast<float>(Random::Int(weakest, limit)), point,
                                          ForceMode::Impulse);
}

}  // namespace

void ShotBroken::OnFirstFrame() {
    // The base call comes first because it remaps musicType, which the effect choice reads, and
    // lists the pieces before the effect is created.
    StateBasic::OnFirstFrame();
    // A flying disc has no break effect.
    if (!Object().NameContains("飞盘")) ChooseBreakEffect();
}

void ShotBroken::ChooseBreakEffect() {
    const SceneObject& parent = *Object().Parent();
    const bool isSquare = parent.NameContains("正方形");
    const bool isRoundOrHexagon = parent.NameContains("圆形碎裂") || parent.NameContains("六角形碎裂");
    const bool isBulb = parent.NameContains("灯泡");
    // An effect that is already assigned is kept here, though the 酒瓶 sound below still replaces
    // it.
    if ((musicType == AudioType::木头击碎 || isSquare || isRoundOrHexagon || isBulb) && !ParticleSystem) {
        const Vec3 angles = isSquare           ? Vec3(0, -180, 0)
                            : isRoundOrHexagon ? Vec3(0, 180, 0)
                            : isBulb           ? Vec3(0)
                                               : Vec3(0, -90.00001f, -90.00001f);
        AddBreakEffect(isBulb ? "灯泡破碎" : "靶子破碎", {0, 0, -0.002f}, angles);
    } else if (musicType == AudioType::酒瓶) {
        AddBreakEffect("酒瓶破碎", {}, {});
    }
}

void ShotBroken::AddBreakEffect(std::string_view name, Vec3 position, Vec3 angles) {
    SceneObject& parked = ResourcesCache::Get().LoadEffectsObj(name);
    SceneObject& effect = Instantiate(parked, Object());
    // The cache would keep it for the rest of the run.
    parked.Destroy();
    ParticleSystem = effect.Get<engine::ParticleSystem>();
    if (!ParticleSystem) return;
    effect.SetLocalPose(position, angles, Vec3(3.5f));
    effect.SetActive(true);
}

void ShotBroken::StartOperation(const Data& data) {
    if (ParticleSystem) ParticleSystem->Play();
    PlaySound(musicType);
    SetArrowParentOrPalyEffects(data);
    for (const auto& piece : transforms) Topple(*piece, 20, 50, piece->LocalPosition());
    // The tween serves as a timer that leaves the pieces two seconds to tumble before they are
    // parked.
    TweenValue(time, kSecondsUntilParked, kSecondsUntilParked).SetEase(Ease::Linear).OnComplete([this] {
        for (const auto& piece : transforms) ParkPiece(*piece);
        Unregister();
    });
}

void ShotBroken::SetArrowParentOrPalyEffects(const Data& data) {
    if (Animation) Animation->Play();
    StateBasic::SetArrowParentOrPalyEffects(data);
    // Dropping the name right away keeps another hit from scoring while the pieces fall. The
    // second Unregister after the delay then finds nothing to erase, which is harmless.
    Unregister();
}

void XiGuaShotBroken::OnFirstFrame() {
    musicType = AudioType::西瓜碎;
    // The new name must be set before Register, which uses it as the key. The whole melon then
    // gets the same name, so a hit on it finds this reaction. The base OnFirstFrame is not called,
    // so no break effect is chosen.
    Object().SetName(Object().Parent()->Name() + "1");
    Register();
    ExitDesObj->Ensure<NameData>().NAME = Object().Name();
    for (SceneObject* piece : Object().Children())
        obj.push_back({piece, piece->Get<RigidBody>(), piece->Get<MeshCollider>()});
}

void XiGuaShotBroken::StartOperation(const Data& data) {
    PlayBurst();
    // Only the melon's renderer and collider are switched off; the object itself stays active.
    ExitDesObj->Require<MeshRenderer>().SetEnabled(false);
    ExitDesObj->Require<CapsuleCollider>().SetEnabled(false);
    PlaySound(musicType);
    for (const TranCommpot& piece : obj) {
        piece.PieceObject->SetActive(true);
        Topple(*piece.PieceObject, 30, 40, Object().LocalPosition());
        // The explosion is centred on the piece's own position, on top of the push from Topple.
        piece.rigidbody->AddExplosionForce(kBurstForce, piece.PieceObject->Position(), kBurstRadius);
        ParkPiece(*piece.PieceObject);
    }
    // This is the inherited ShotBroken version, so it also plays the animation and unregisters the
    // name.
    SetArrowParentOrPalyEffects(data);
}

void XiGuaShotBroken::PlayBurst() {
    ParticleSystem = ResourcesCache::Get().GetXiaGuaBaoZhaEffects();
    // Stopping first lets the reused effect start afresh after it has been moved to the melon.
    ParticleSystem->Stop();
    ParticleSystem->Object().SetParent(Object().Parent());
    ParticleSystem->Object().SetLocalPose({});
    ParticleSystem->Play();
    CallAfter("RecycleParticleSystem", kBurstSeconds, [this] { RecycleParticleSystem(); });
}

void XiGuaShotBroken::RecycleParticleSystem() const {
    if (ParticleSystem) ResourcesCache::Get().RecycleEffects(*ParticleSystem);
}

void PhysicsDiaup::OnFirstFrame() {
    StateBasic::OnFirstFrame();
    // The bodies are listed up front, since parking takes them out of this subtree while
    // StartOperation is still going through them.
    rigidbody = Object().GetAllInSubtree<RigidBody>();
    meshColliders = Object().GetAllInSubtree<MeshCollider>();
}

void PhysicsDiaup::StartOperation(const Data& data) {
    PlaySound(musicType);
    SetArrowParentOrPalyEffects(data);
    for (const auto& body : rigidbody) {
        Topple(body->Object(), 30, 40, Object().LocalPosition());
        ParkPiece(body->Object());
    }
    PlayAnimationAndEvent();
}

void ShotExplode::StartOperation(const Data& data) {
    PlaySound(musicType);
    if (obj) obj->SetActive(false);
    // The explosion object and DesObj must be set; only the model may be absent.
    ParticleSystem->SetActive(true);
    SetArrowParentOrPalyEffects(data);
    TweenValue(time, DesTime, DesTime).SetEase(Ease::Linear).OnComplete([this] {
        Unregister();
        DesObj->SetActive(false);
    });
}

void TargetAnimaTion::StartOperation(const Data& data) {
    PlaySound(musicType);
    SetArrowParentOrPalyEffects(data);
    PlayAnimationAndEvent();
    if (!ExitDesObj) return;
    // The field itself runs down to zero over its initial value, so 3 means destruction after
    // three seconds.
    TweenValue(m_DesTime, 0, m_DesTime).SetEase(Ease::Linear).OnComplete([this] {
        if (ExitDesObj) ExitDesObj->Destroy();
    });
}

void TargetAnimaTion::SetArrowParentOrPalyEffects(const Data& data) {
    // Unlike ShotBroken's version, this leaves the name registered, so the target can be hit
    // again.
    TakeArrow(data);
    ReportForShooter(data);
}

void ShootingFollow::StartOperation(const Data& data) {
    PlaySound(musicType);
    SetArrowParentOrPalyEffects(data);
}

void ShootingFollow::SetArrowParentOrPalyEffects(const Data& data) {
    TakeArrow(data);
    ReportForShooter(data);
}

}  // namespace game
