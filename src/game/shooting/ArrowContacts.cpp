#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/Tag.h"
#include "game/targets/hits/LevelManangr.h"
#include "game/targets/hits/StateBasic.h"
#include "game/targets/targets/ParadropMananger.h"
#include "game/targets/targets/TargetShake.h"

namespace game {
namespace {

constexpr int kCrateScore = -1;

// A scoring collider is named by its points.
int GradeOf(const SceneObject& collider) {
    const std::optional<int> grade = ParseInt(collider.Name());
    if (!grade) Faults::Report("A scoring collider's name is not a number", &collider);
    return grade.value_or(0);
}

std::string ParentName(const SceneObject& object) {
    return object.Parent() ? object.Parent()->Name() : "";
}

}  // namespace

void Arrow::OnTriggerContact(Collider& collider) {
    Touch(collider);
    EndTurn();
}

// Where turns are taken, a contact that nothing has reported is a miss.
void Arrow::EndTurn() {
    if (Game().IsTurnBased() && FirstTime(ClassicAddscore)) Hud()->AddScore(0, ArrowType);
}

void Arrow::Touch(const Collider& collider) {
    const SceneObject& other = collider.Object();
    const float pitch = Object().LocalAngles().x;
    if (ArrowController::Instance()->m_MoveCurveType == MoveCurveType::curve && pitch > 85 && pitch < 88)
        Object().LookAt(other.Position());
    if (ArrowEffects) ArrowEffects->Stop();
    // Outside common levels an arrow has one trigger contact; a doomed collider gets no second.
    if (Game().GamePattern != GamePattern::Common) Object().Require<BoxCollider>().Destroy();

    if (other.Tag() == Tag::SpecialLabel) CanAddPoint = true;
    if (Tag::IsOneOf(other.Tag(), {Tag::Wing, Tag::Bro, Tag::SpecialLabel})) return;
    if (other.Tag() == Tag::kongtou) return HitCrate();

    const Ref<NameData> nameData = other.Get<NameData>();
    isopen = static_cast<bool>(nameData);
    if (!nameData) return HitUnnamed(collider);

    Data data{.name = nameData->NAME,
              .arrow = Object(),
              .ArrowType = ArrowType,
              .count = Hud()->ArrowCount(),
              .score = Game().ThisNowScore};
    Body().constraints = {.rotation = {false, false, true}};
    if (CanAddPoint) HitNamed(other, data);
    if (CanDotwice) LevelManangr::_instance().OpenEvent(data);
}

void Arrow::HitCrate() {
    if (!CanAddPoint) return;
    ArrowController::Instance()->ParadropMananger->StopMove();
    CollisionChangeStatus();
    Object().SetActive(false);
    ReportMiss(kCrateScore);
}

void Arrow::HitUnnamed(const Collider& collider) {
    const SceneObject& other = collider.Object();
    const std::string message =
        fmt::format("collider异常 ={}  {}{}", other.Name(), other.Tag(), ParentName(other));
    // A scoring collider needs a name. Scenery has none, and is where the stray arrows of a match end.
    collider.isTrigger ? Faults::Report(message, &other) : Log::Error("{}", message);
    if (CanAddPoint) LandAsMiss();
}

void Arrow::HitNamed(const SceneObject& other, Data& data) {
    const std::string& kind = other.Tag();
    if (kind == Tag::Wooden) {
        Stick();
    } else if (kind == Tag::Doll) {
        Stop("waitToCloseObj");
        data.grade = GradeOf(other);
        Stick();
        // A thicker shaft stays visible from the shooting line.
        Object().SetLocalScale(Object().LocalScale() + Vec3(10, 10, 0));
        if (const Ref<TargetShake> shake = other.Ancestor(2).Get<TargetShake>()) shake->DoShake();
    } else if (kind == Tag::Broken) {
        FlyWithForce = true;
        SetParent();
        Object().Destroy();
        data.grade = GradeOf(other);
        data.IsSetParent = false;
        ChangeStatus2();
    } else if (Tag::IsOneOf(kind, {Tag::XiGua, Tag::XiGuaAdd, Tag::Daiup, Tag::Balloon})) {
        DropAway(data, kind == Tag::Balloon ? 0 : GradeOf(other));
        if (kind == Tag::XiGuaAdd) CanAddPoint = true;
        if (kind == Tag::Daiup) PlayParticle("Tie");
    } else if (kind == Tag::Far) {
        LandAsMiss();
    }
}

void Arrow::Stick() {
    CanAddPoint = false;
    SetParent();
    Body().SetGravity(false);
    ChangeStatus2();
    // A shot at scenery that meets a target on its way has a flight of its own to end.
    Tween::KillAllOf(Object());
    GetTargetRotate();
    PlayParticle("Wooden");
    Object().Require<BoxCollider>().Destroy();
}

void Arrow::DropAway(Data& data, int grade) {
    SetParent();
    data.grade = grade;
    data.IsSetParent = false;
    ChangeStatus();
}

void Arrow::LandAsMiss() {
    if (Game().IsPvp()) Body().SetVelocity({});
    if (ArrowType == ArrowType::Npc) SetParent();
    CollisionChangeStatus();
    Start(waitToDes(Object(), 1));
    ReportMiss();
}

void Arrow::ReportMiss(int score) const {
    if (Game().IsTurnBased()) return;
    // The camera is the player's, so the miss of a duel's opponent has none to bring back.
    if (ArrowType == ArrowType::Npc) return TweenMananger::PlayTween();
    if (!Game().HaveToChange) Hud()->AddScore(score);
}

void Arrow::OnSolidContact(const Collision& collision) {
    if (!CanAddPoint) return;
    const SceneObject& other = collision.other.Object();
    const std::string& kind = other.Tag();
    Body().constraints = {.rotation = {false, false, true}};
    if (ArrowEffects) ArrowEffects->Stop();
    if (kind == Tag::Wing || kind == Tag::Arrow || isopen) return;
    if (tag.empty()) tag = kind;

    if (kind == Tag::Tie && tag == Tag::Tie) {
        BounceOffMetal(other);
    } else if (kind == Tag::Tu) {
        StickInSoil();
        if (tag == Tag::Tu) LeaveScuff(collision);
    } else if (kind == Tag::Far) {
        LandAsMiss();
    } else {
        Body().SetVelocity({});
        CanAddPoint = _isFiring = false;
        // Scenery that no rule knows is where the shot ends, a miss like the backdrop; the arrow stays in it.
        if (!Tag::IsListed(kind)) {
            HaveShooting = false;
            ReportMiss();
        }
    }
    EndTurn();
}

void Arrow::BounceOffMetal(const SceneObject& other) {
    auto& collider = Object().Require<BoxCollider>();
    collider.bounciness = 0;
    collider.isTrigger = false;
    Body().SetGravity(true);
    FlyWithForce = true;
    SetParent();
    CanAddPoint = CanDotwice = _isFiring = HaveShooting = false;
    PlaySound(ParentName(other).find("墙壁") != std::string::npos ? AudioType::Qiang : AudioType::HitTie);
    PlayParticle("Tie");
    Body().SetVelocity({0, 0, Random::Int(15, 20)});
    Hud()->ReduceArrowNum();
    FadeTrail(0.2f);
    Timer(2).OnComplete([this] { Body().SetVelocity({}); });
    if (!Hud()->IsWait && Game().GamePattern != GamePattern::PvpClassic) Hud()->OutSideGetChange();
}

// The mark lies on the face that was hit, facing back along the flight, on whatever carries that face. Only
// an arrow that stays leaves one: a box that stops arrows may stand a little clear of what is seen of a
// round thing, and a mark there without its arrow would hang in the air.
void Arrow::LeaveScuff(const Collision& collision) const {
    constexpr float kLift = 0.06f;
    if (!scuff) return;
    const Vec3 outward =
        glm::dot(collision.normal, Object().Forward()) < 0 ? collision.normal : -collision.normal;
    SceneObject& mark = Instantiate(scuff);
    mark.SetPosition(collision.point + outward * kLift);
    mark.SetRotation(LookRotation(-outward, std::abs(outward.y) > 0.9f ? kForward : kUp));
    mark.SetActive(true);
    mark.SetParent(collision.other.Object());
}

void Arrow::StickInSoil() {
    FlyWithForce = true;
    Body().SetVelocity({});
    Body().constraints = Constraints::All();
    Tween::KillAllOf(Object());
    if (tag != Tag::Tu) return;
    SetParent();
    CanAddPoint = HaveShooting = _isFiring = false;
    PlaySound(AudioType::HitRuan);
    ReportMiss();
    Hud()->ReduceArrowNum();
    PlayParticle("Wooden");
}

}  // namespace game
