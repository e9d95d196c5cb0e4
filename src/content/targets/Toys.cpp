// Targets that take an arrow and stay whole: the doll, the cut-out, the drum and the drone.
#include "content/levels/Pieces.h"
#include "content/targets/TargetKit.h"
#include "game/shooting/Tag.h"
#include "game/targets/targets/AnimationMananger.h"
#include "game/targets/targets/CraftScript.h"
#include "game/targets/targets/DollScript.h"
#include "game/targets/targets/SmokeTargets.h"

namespace content::targets {
namespace {

constexpr float kDollHeight = 21, kFigureHeight = 21, kDroneHeight = 10;
// The doll rocks about the middle of its round foot.
constexpr float kDollPivot = 5.6f;
const Vec3 kSlungBomb{0, -12, 0};

// The bull's-eye is worth the points, and the rest of the model half of them.
SceneObject& AddMarkedModel(SceneObject& parent, const MeshPtr& mesh, const models::Mark& mark, float drop,
                            int points) {
    SceneObject& body = AddModel(parent, "Body", mesh);
    AddScoring(body, points / 2, Tag::Doll, mesh);
    const Vec3 center = mark.center - Vec3(0, drop, 0.05f);
    AddScoring(body, points, Tag::Doll, Shape::Ring(0, mark.radius, 18).Move(center).Finish());
    return body;
}

void AddRotors(CraftScript& craft) {
    const MeshPtr mesh = MeshOf(KeyOf("Rotor"), 0, models::Rotor);
    for (int i = 0; i < std::ssize(craft.Wings); ++i) {
        craft.Wings[i] = AddModel(craft.Object(), "Rotor", mesh);
        craft.Wings[i]->SetLocalPose(models::RotorHub(i), {90, 40.f * i, 0});
    }
}

// A drone whose bomb has gone off is mere metal, or the next hit would set the bomb off again.
void Disarm(SceneObject& drone) {
    for (const Ref<MeshCollider>& collider : drone.GetAllInSubtree<MeshCollider>()) {
        collider->isTrigger = false;
        collider->Object().SetTag(Tag::Tie);
    }
}

void HitDrone(SceneObject& drone) {
    drone.Require<CraftScript>().BeHit();
    if (drone.Find("炸弹")) Disarm(drone);
}

// With "bomb" it carries one, and is spent after a hit.
void BuildDrone(SceneObject& root, const Entry& entry) {
    const Style style = StyleOf(entry);
    const Color shell = style.color.value_or(kRed);
    SceneObject& drone = root.AddChild(root.Name() + "无人机");
    const MeshPtr mesh = MeshOf(KeyOf("Drone", shell), 0, [=] { return models::Drone(shell); });
    AddMarkedModel(drone, mesh, models::kDroneMark, 0, style.points);
    AddRotors(drone.Add<CraftScript>());
    OnHit(AddReaction(drone, AudioType::射击铁皮), HitDrone);
    if (!entry.Flag("bomb")) return;
    const Shape sling = Shape::Rod({}, -kSlungBomb, 0.2f).Paint(Rgb(0xd9bd8a));
    AddModel(AddLitBomb(drone, style.points, kSlungBomb), "Sling", sling.Finish());
    AddCloseUp(root, kSlungBomb * 0.75f, 62);
}

// The skin booms and throws off its dust, in slow motion.
Clip Boom() {
    constexpr float kSlowMotion = 0.4f, kSlowSeconds = 0.3f;
    return Clip("Boom", 0.6f)
        .Scale("Body",
               {{0, Vec3(1)}, {0.08f, {1.12f, 1.12f, 0.8f}}, {0.3f, {0.95f, 0.95f, 1.1f}}, {0.6f, Vec3(1)}})
        .Call(0, &TargetScript::PlayParticle, models::kDrumMark.center)
        .Call(0, &AnimationEvent::SetTimeLocalTime, kSlowMotion)
        .Call(kSlowSeconds, &AnimationEvent::SetTimeLocalTime, 1);
}

void MakeDrum(SceneObject& object, const Style& style) {
    const Color shell = style.color.value_or(kRed);
    const MeshPtr mesh = MeshOf(KeyOf("BassDrum", shell), 0, [=] { return models::BassDrum(shell); });
    AddMarkedModel(object, mesh, models::kDrumMark, 0, style.points);
    object.Add<TargetScript>();
    object.Add<AnimationEvent>();
    AddReaction(object, AudioType::射中靶子).Animation = object.Add<Animation>().Add(Boom());
}

}  // namespace

void MakeDoll(SceneObject& object, const Style& style) {
    const Color dress = style.color.value_or(kRed);
    const MeshPtr mesh = MeshOf(KeyOf("Doll", dress), kDollPivot, [=] { return models::Doll(dress); });
    SceneObject& body = AddMarkedModel(object, mesh, models::kDollMark, kDollPivot, style.points);
    body.SetLocalY(kDollPivot - kDollHeight / 2);
    object.Add<DollScript>();
    auto& reaction = AddReaction(object, AudioType::new击中板子);
    reaction.Tran = body;
    OnHit(reaction, [](SceneObject& doll) { doll.Require<DollScript>().BeHit(); });
}

void MakeFigure(SceneObject& object, const Style& style) {
    constexpr float kDrop = kFigureHeight / 2;
    AddMarkedModel(object, MeshOf(KeyOf("Figure"), kDrop, models::Figure), models::kFigureMark, kDrop,
                   style.points);
    object.Add<HumanTargetScript>();
    OnHit(AddReaction(object, AudioType::Wooden), [](SceneObject& figure) {
        figure.Require<HumanTargetScript>().BeHit(models::kFigureMark.center - Vec3(0, kDrop, 0));
    });
}

void RegisterToys() {
    RegisterTarget("doll", MakeDoll, kDollHeight);
    RegisterTarget("figure", MakeFigure, kFigureHeight);
    RegisterTarget("drum", MakeDrum, 2 * models::kDrumRadius, "easel");
    RegisterPiece("drone", {BuildDrone, kDroneHeight / 2});
}

}  // namespace content::targets
