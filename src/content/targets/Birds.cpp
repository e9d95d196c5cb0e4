// The duck and the chicken: one rig, and the clips that their scripts ask for.
#include "content/targets/Effects.h"
#include "content/targets/TargetKit.h"
#include "engine/scene/Resources.h"
#include "game/shooting/Tag.h"
#include "game/targets/ShotWatch.h"
#include "game/targets/targets/ChickenScript.h"
#include "game/targets/targets/DuckScript.h"

namespace content::targets {
namespace {

// Brings the models down to the size at which walking birds fit on their shelves.
constexpr float kRigScale = 0.57f;
// The full height of a bird. Its half is what MakeLoneBird lowers it by, so a bird 12 high stands
// with its root at -6 under its holder.
constexpr float kBirdHeight = 12;
// Side-on, which is how a bird is known, and a little towards the player.
constexpr float kProfileYaw = 245;
// Paths by which the clips reach the parts, counted from the object that holds the animation.
// AddRig has to create children under exactly these names, so rename a part in both places.
constexpr const char *kBody = "Rig/Body", *kHead = "Rig/Body/Head", *kRightWing = "Rig/Body/RightWing",
                     *kLeftWing = "Rig/Body/LeftWing", *kRightLeg = "Rig/Body/RightLeg",
                     *kLeftLeg = "Rig/Body/LeftLeg";

// From rest through the poses, evenly spaced, and back to rest.
Clip::Keys Through(float seconds, const std::vector<Vec3>& poses) {
    // keys already holds the rest key, so its size is the number of the next pose. With 3 seconds
    // and five poses the step is 3 / 6, which puts them at 0.5, 1, 1.5, 2 and 2.5. Without poses
    // only the two rest keys remain.
    Clip::Keys keys{{0, {}}};
    for (const Vec3& pose : poses) keys.push_back({seconds * keys.size() / (poses.size() + 1), pose});
    keys.push_back({seconds, {}});
    return keys;
}

// Takes the right wing's keys by value, since the same list is then mirrored for the left one.
// Only the turn about z changes sign, which lifts both wings together; a turn about x or y would
// be copied as it is.
Clip& TurnWings(Clip& clip, Clip::Keys right) {
    clip.Turn(kRightWing, right);
    for (auto& key : right) key.value.z = -key.value.z;
    return clip.Turn(kLeftWing, right);
}

// The head has five poses and so a key every 0.5 seconds; the body has three and so one every
// 0.75, which makes it rise twice, at 0.75 and 2.25. The clip plays once unless the caller adds
// Looping.
Clip LookAbout(std::string name) {
    constexpr float kSeconds = 3;
    return Clip(std::move(name), kSeconds)
        .Turn(kHead, Through(kSeconds, {{0, -45, 0}, {0, -45, 8}, {-8, 0, 0}, {0, 35, -8}, {0, 35, 0}}))
        .Move(kBody, Through(kSeconds, {{0, 0.012f, 0}, {}, {0, 0.012f, 0}}));
}

// Seven poses split the time into eighths: at 2 seconds the head is down at 0.25, 0.75 and 1.25.
// The two empty poses at the end are a pause at rest, from three quarters of the clip on.
Clip Peck(std::string name, float seconds) {
    const Vec3 down(70, 0, 0), half(45, 0, 0), lean(18, 0, 0);
    // Head and body need the same number of poses here, or the lean would no longer fit the pecks.
    return Clip(std::move(name), seconds)
        .Turn(kHead, Through(seconds, {down, half, down, half, down, {}, {}}))
        .Turn(kBody, Through(seconds, {lean, lean, lean, lean, lean, {}, {}}));
}

// The wings move in tenths and the body in fifths, yet both are back at rest at 0.6 of the clip:
// sixth wing pose, third body pose. Adding a pose to one list shifts all its times and breaks that
// match.
Clip Flap(std::string name, float seconds) {
    const Vec3 up(0, 0, 95), low(0, 0, 25);
    // TurnWings returns a reference to this local clip, so it needs a name, and the function
    // returns a copy of it.
    Clip clip(std::move(name), seconds);
    return TurnWings(clip, Through(seconds, {up, low, up, low, up, {}, {}, {}, {}}))
        .Turn(kBody, Through(seconds, {{-12, 0, 0}, {-12, 0, 0}, {}, {}}));
}

// Each swing has its keys at quarters: out at 0.15 seconds, rest at 0.3, the other way at 0.45.
// The legs get opposite signs, and the head nods twice, once for each step. All tracks end at
// rest, where they began, so the loop has no jump.
Clip Waddle(std::string name) {
    constexpr float kSeconds = 0.6f;
    const auto swing = [](Vec3 angles) { return Through(kSeconds, {angles, {}, -angles}); };
    return Clip(std::move(name), kSeconds)
        .Looping()
        .Turn(kRightLeg, swing({38, 0, 0}))
        .Turn(kLeftLeg, swing({-38, 0, 0}))
        .Turn(kBody, swing({0, 0, 7}))
        .Turn(kHead, Through(kSeconds, {{14, 0, 0}, {}, {14, 0, 0}}));
}

// A startled leap that ends on its back, feet in the air.
Clip KeelOver(std::string name) {
    // The keys are written out because this clip, unlike those made by Through, must not return to
    // rest: its last keys leave the body upside down and raised. The turn ends at kLanding, as the
    // fall does, and the kick of the legs starts there.
    constexpr float kLanding = 0.65f, kEnd = 1;
    const Vec3 onBack(0, 0.55f, 0);
    Clip clip(std::move(name), kEnd);
    return TurnWings(
               clip,
               {{0, {}}, {0.15f, {0, 0, 110}}, {0.3f, {0, 0, 30}}, {0.45f, {0, 0, 110}}, {kEnd, {0, 0, 70}}})
        .Move(kBody, {{0, {}},
                      {0.35f, {0, 0.85f, 0}, Ease::OutQuad},
                      {kLanding, onBack, Ease::InQuad},
                      {0.8f, onBack + kUp * 0.07f, Ease::OutQuad},
                      {kEnd, onBack, Ease::InQuad}})
        .Turn(kBody, {{0, {}}, {kLanding, {0, 0, 180}}})
        .Turn(kHead, {{0, {}}, {0.2f, {-25, 0, 0}}, {kLanding, {85, 0, 0}}})
        .Turn(kRightLeg, {{kLanding, {}}, {0.8f, {40, 0, 0}}, {kEnd, {15, 0, 0}}})
        .Turn(kLeftLeg, {{kLanding, {}}, {0.8f, {-40, 0, 0}}, {kEnd, {-15, 0, 0}}});
}

// The joint becomes the origin of the part, so a clip that turns the part swings it about that
// point. The wings, legs and head are children of the body and follow its moves.
SceneObject& AddPart(SceneObject& body, std::string_view name, const Shape& shape, Vec3 joint) {
    SceneObject& part = body.AddChild(name, joint);
    part.Add<MeshRenderer>(shape.Finish());
    return part;
}

// Returns the body rather than the rig. Only the body and the head are given scoring colliders;
// wings and legs are for show.
SceneObject& AddRig(SceneObject& object, const models::Bird& bird, int points) {
    // The left wing needs its shape mirrored as well as its joint; the legs share one shape, and
    // only the joint changes sides.
    const Vec3 mirror(-1, 1, 1);
    SceneObject& rig = object.AddChild("Rig");
    // The scale is on the rig alone. "Feathers" hangs beside it, unscaled, which is why its height
    // is multiplied by hand: 0.4 * 0.57 = 0.228.
    rig.SetUniformScale(kRigScale);
    SceneObject& body = AddPart(rig, "Body", bird.body, {});
    AddScoring(body, points, Tag::Doll, bird.body.Finish());
    AddScoring(AddPart(body, "Head", bird.head, bird.neck), points, Tag::Doll, bird.head.Finish());
    AddPart(body, "RightWing", bird.rightWing, bird.shoulder);
    AddPart(body, "LeftWing", Shape(bird.rightWing).Scale(mirror), bird.shoulder * mirror);
    AddPart(body, "RightLeg", bird.leg, bird.hip);
    AddPart(body, "LeftLeg", bird.leg, bird.hip * mirror);
    effects::Feathers(object.AddChild("Feathers", {0, 0.4f * kRigScale, 0}), bird.feathers);
    return body;
}

// Both callers put their clips on the object before this adds the script. The hit handler finds
// its parts again by type and by the name "Feathers", which therefore has to match the one in
// AddRig.
template <class Script>
void MakeBird(SceneObject& object, const models::Bird& model, int points) {
    auto& reaction = AddReaction(object, AudioType::HitRuan);
    reaction.Tran = AddRig(object, model, points);
    object.Add<Script>();
    OnHit(reaction, [](SceneObject& bird) {
        bird.Require<Script>().BeHit();
        bird.Child("Feathers").Require<ParticleSystem>().Play();
        // A fallen bird is worth nothing more.
        for (const Ref<MeshCollider>& collider : bird.GetAllInSubtree<MeshCollider>())
            collider->Object().SetName("0");
    });
}

// Holds a bird that belongs to no set piece still while an arrow flies; its script does so on a few levels
// only.
class LoneBird : public Component {
    // Looks for a duck first and otherwise demands a chicken, so the component belongs on the same
    // object as one of the two scripts. A dead bird stays enabled during a shot, or the arrow that
    // killed it would freeze its fall.
    void OnFrame() override {
        const Ref<DuckScript> duck = Object().Get<DuckScript>();
        const bool isDead = duck ? duck->isDeath : Object().Require<ChickenScript>().IsDeath;
        Object().Require<Animated>().SetEnabled(isDead || !IsShotRunning());
    }
};

// The maker is a template argument, so that each instance is a plain function that RegisterTarget
// can take.
template <void (*make)(SceneObject&, const Style&)>
void MakeLoneBird(SceneObject& root, const Style& style) {
    SceneObject& bird = NestUnderCameras(root, {1});
    bird.SetLocalPose({0, -kBirdHeight / 2, 0}, {0, kProfileYaw, 0}, Vec3(kBirdScale));
    make(bird, style);
    HoldStillDuringShots(bird);
}

}  // namespace

void HoldStillDuringShots(SceneObject& bird) {
    bird.Add<LoneBird>();
}

void MakeDuck(SceneObject& object, const Style& style) {
    auto& animation = object.Add<Animation>();
    // The first clip runs until a script chooses another. The second and third idle are played at half speed.
    animation.Add(LookAbout("wait").Looping()).playsOnEnable = true;
    // At half speed these last 2 and 1.6 seconds, close to the chicken's 2 and 1.8, which are
    // written at full length.
    animation.Add(LookAbout("idle1")).Add(Peck("idle2", 1)).Add(Flap("idle3", 0.8f));
    animation.Add(Waddle("walk")).Add(KeelOver("groundedDeath"));
    MakeBird<DuckScript>(object, Resources::Cached(KeyOf("Duck"), models::Duck), style.points);
}

// The three idle layers loop. Walking and dying are tied to parameters instead, whose names must
// be the ones that the script sets.
void MakeChicken(SceneObject& object, const Style& style) {
    object.Add<Animator>()
        .AddLayer(LookAbout("idle").Looping())
        .AddLayer(Peck("peck", 2).Looping())
        .AddLayer(Flap("flap", 1.8f).Looping())
        .AddParameter("CanWalk", Waddle("walk"))
        .AddParameter("CanDeath", KeelOver("death"));
    MakeBird<ChickenScript>(object, Resources::Cached(KeyOf("Chicken"), models::Chicken), style.points);
}

// Each bird is offered twice. As a target it gets a camera nest, the profile pose and the pause
// during shots; as a template it is bare, in the default style, and whoever creates it places it.
void RegisterBirds() {
    RegisterTarget("duck", MakeLoneBird<MakeDuck>, kBirdHeight);
    RegisterTarget("chicken", MakeLoneBird<MakeChicken>, kBirdHeight);
    Resources::RegisterTemplate("Prefabs/Model/DUCK", [](SceneObject& root) { MakeDuck(root); });
    Resources::RegisterTemplate("Prefabs/Model/Chicken", [](SceneObject& root) { MakeChicken(root); });
}

}  // namespace content::targets
