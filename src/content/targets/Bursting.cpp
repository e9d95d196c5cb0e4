// Fruit, balloons, lanterns and bombs.
#include "content/levels/Pieces.h"
#include "content/targets/Effects.h"
#include "content/targets/TargetKit.h"
#include "game/shooting/Tag.h"
#include "game/targets/targets/BalloonScript.h"
#include "game/targets/targets/BombScript.h"
#include "game/targets/targets/FruitScripts.h"
#include "game/targets/targets/ShootingDestroyObj.h"

namespace content::targets {
namespace {

// Without stalks and fuses. A balloon's is twice the way from its middle to the end of its string.
constexpr float kAppleHeight = 6.5f, kMelonHeight = 11.6f, kPineappleHeight = 9.5f, kBalloonHeight = 30,
                kBombHeight = 9;

// The whole fruit, with the collider that hides with it.
void AddWholeFruit(SceneObject& object, std::string_view name, const Fractured& fruit, int points) {
    AddScoring(AddModel(object, name, fruit.whole), points, Tag::XiGua, fruit.whole);
}

// What is left after the burst, hidden until then. It is solid, so the next arrow sticks in it.
void AddHalfFruit(SceneObject& object, std::string_view name, const MeshPtr& half) {
    // The apple and the watermelon leave such a half; the pineapple has none.
    SceneObject& model = AddModel(object, name, half);
    model.SetTag(Tag::Tu);
    model.Add<MeshCollider>(half);
    model.SetActive(false);
}

template <class Script>
void AddFruitScript(SceneObject& object, const Fractured& fruit) {
    // The crumbs are prepared now and thrown at the hit, from the same object, so both calls must
    // be given the target itself.
    AddCrumbs(object, fruit);
    object.Add<Script>();
    OnHit(AddReaction(object, AudioType::西瓜碎), [](SceneObject& target) {
        auto& script = target.Require<Script>();
        // Asked before PlayParticle, so the answer describes the fruit as the arrow found it, not
        // as the burst leaves it. PlayParticle itself is called on each hit, armed or not.
        if (script.IsArmed()) ThrowCrumbs(target);
        script.PlayParticle();
    });
}

// Both kinds of melon use this one model under one key, so a change to its nine pieces shows in
// both.
const Fractured& Melon() {
    return FracturedOf(KeyOf("Melon"), kMelonHeight / 2, 9, models::Melon);
}

// The melon whose pieces stay on the ground.
void MakeMelon(SceneObject& object, const Style& style) {
    // Heavy, because the burst is violent.
    constexpr float kPieceMass = 4.5f;
    // Here the collider sits on the model itself, and the object's name carries the points, so it
    // must stay a plain number.
    SceneObject& whole = AddModel(object, std::to_string(style.points), Melon().whole);
    whole.SetTag(Tag::XiGua);
    whole.Add<CapsuleCollider>(5.2f, kMelonHeight).isTrigger = true;

    SceneObject& pieces = object.AddChild("Pieces");
    AddFragments(pieces, Melon(), 0, kPieceMass);
    // Runs after AddFragments, since it hides the children which that call has made. Until the hit
    // only the whole melon is seen.
    for (SceneObject* piece : pieces.Children()) piece->SetActive(false);
    // The reaction is on the holder of the pieces and not on the object; the whole melon, a
    // sibling, is handed to it separately.
    AddReaction<XiGuaShotBroken>(pieces, AudioType::西瓜碎).ExitDesObj = whole;
}

void MakeBomb(SceneObject& object, const Style& style) {
    auto& reaction = AddReaction<ShotExplode>(object, AudioType::Bomb);
    // Must come before the next line: this call also creates the explosion that is looked up there
    // by its name (small explosion).
    reaction.obj = AddLitBomb(object, style.points);
    reaction.ParticleSystem = reaction.DesObj = object.Child("小爆炸");
    // With this set, enabling the explosion is enough to start it.
    reaction.ParticleSystem->Require<ParticleSystem>().settings.playsOnEnable = true;
    // Longer than the explosion's smoke, whose last billows live for 1.8 seconds.
    reaction.DesTime = 2;
}

// Nothing is left of the paper but a shower of scraps.
void MakeLantern(SceneObject& object, const Style& style) {
    const Color paper = style.color.value_or(kOrange);
    const MeshPtr mesh =
        MeshOf(KeyOf("Lantern", paper), models::kLanternHeight / 2, [=] { return models::Lantern(paper); });
    SceneObject& shade = AddModel(object, "Shade", mesh);
    AddScoring(shade, style.points, Tag::XiGua, mesh);
    shade.Add<ShootingDestroyObj>();
    effects::Pop(object.AddChild("Scraps"), paper);
    OnHit(AddReaction(object, AudioType::气球破), [](SceneObject& lantern) {
        // Looked up at each hit, because the shade may already have been destroyed; a later hit
        // then does nothing. The scraps are its sibling and so outlive it.
        const Ref<SceneObject> whole = lantern.Find("Shade");
        if (!whole) return;
        lantern.Child("Scraps").Require<ParticleSystem>().Play();
        whole->Require<ShootingDestroyObj>().DestroyObj();
    });
}

// A peg in the ground, to tie a balloon to.
void Stake(SceneObject& parent, Vec3 foot, float /*width*/) {
    // The stake reaches from the ground to the foot of the balloon's string but is never shorter
    // than 1: a foot at 8 gives 8, a foot at 0.2 or below the ground gives 1.
    const float top = std::max(foot.y, 1.f);
    AddModel(parent, "Support", models::BalloonStake(top).Finish()).SetLocalPosition({foot.x, 0, foot.z});
}

}  // namespace

// Adds two children to the parent, the bomb and its explosion, and returns the bomb. The explosion
// is not put inside the bomb, so that it does not vanish with it; it is moved to the same position
// instead.
SceneObject& AddLitBomb(SceneObject& parent, int points, Vec3 position) {
    const MeshPtr mesh = MeshOf(KeyOf("Bomb"), kBombHeight / 2, models::Bomb);
    SceneObject& bomb = AddModel(parent, "炸弹", mesh);
    bomb.SetLocalPosition(position);
    AddScoring(bomb, points, Tag::XiGua, mesh);
    // The end of the fuse is measured from the foot of the model, while the bomb's origin is in
    // its middle, hence 4.5 less.
    effects::FuseSparks(bomb.AddChild("Fuse", models::FuseEnd() - kUp * kBombHeight / 2.f));
    effects::Explosion(AddBurstSlot(parent, "小爆炸")).Object().SetLocalPosition(position);
    return bomb;
}

void MakeApple(SceneObject& object, const Style& style) {
    const Color skin = style.color.value_or(kRed);
    const Fractured& apple =
        FracturedOf(KeyOf("Apple", skin), kAppleHeight / 2, 6, [=] { return models::Apple(skin); });
    AddWholeFruit(object, "HoleApple", apple, style.points);
    // The half needs the skin in its key as the whole apple does, or a green apple could leave a
    // red half. The flesh has one colour for all.
    const MeshPtr half =
        MeshOf(KeyOf("HalfApple", skin), kAppleHeight / 2, [=] { return models::HalfApple(skin); });
    AddHalfFruit(object, "HalfApple", half);
    effects::Splash(AddBurstSlot(object, "苹果爆炸"), models::kAppleFlesh, skin);
    AddFruitScript<AppleScript>(object, apple);
}

void MakeWatermelon(SceneObject& object, const Style& style) {
    AddWholeFruit(object, "Whole", Melon(), style.points);
    AddHalfFruit(object, "Half", MeshOf(KeyOf("HalfMelon"), kMelonHeight / 2, models::HalfMelon));
    effects::MelonSplash(AddBurstSlot(object, "西瓜爆炸"));
    AddFruitScript<WatermelonScript>(object, Melon());
}

// Only particles and crumbs are left of it. The chips take the green of the leaves, and the size
// of 1.2 gives 66 drops instead of 55.
void MakePineapple(SceneObject& object, const Style& style) {
    const Fractured& pineapple = FracturedOf(KeyOf("Pineapple"), kPineappleHeight / 2, 7, models::Pineapple);
    AddWholeFruit(object, "菠萝", pineapple, style.points);
    effects::Splash(AddBurstSlot(object, "菠萝爆炸"), models::kPineappleFlesh, kGreen, 1.2f);
    AddFruitScript<PineAppleScript>(object, pineapple);
}

void MakeBalloon(SceneObject& object, const Style& style) {
    const Color rubber = style.color.value_or(kRed);
    // Skin and string are shifted by the same half height, 15, so that they meet. Only the skin
    // depends on the colour, so balloons of all colours share one string.
    const MeshPtr skin =
        MeshOf(KeyOf("Balloon", rubber), kBalloonHeight / 2, [=] { return models::Balloon(rubber); });
    // The collider itself is worth 0, and the string has none, so an arrow passes through it.
    AddScoring(AddModel(object, "Skin", skin), 0, Tag::Balloon, skin);
    AddModel(object, "String", MeshOf(KeyOf("BalloonString"), kBalloonHeight / 2, models::BalloonString));
    effects::Pop(AddBurstSlot(object, "气球爆炸"), rubber);
    object.Add<BalloonScript>();
    OnHit(AddReaction(object, AudioType::气球破),
          [](SceneObject& target) { target.Require<BalloonScript>().BeHit(); });
}

void MakeWallBomb(SceneObject& object, const Style& style) {
    AddLitBomb(object, style.points);
    // The script switches its own box off; it lies inside the bomb, and arrows pass it.
    object.SetTag(Tag::Bro);
    object.Add<BoxCollider>().isTrigger = true;
    object.Add<BombScript>();
    // The handler leaves everything to the script, whereas MakeBomb hands the bomb and its
    // explosion to the reaction.
    OnHit(AddReaction(object, AudioType::盒子破),
          [](SceneObject& target) { target.Require<BombScript>().BeHit(); });
}

// "stake" is the support that the balloon names further down. "watermelon" leaves half a fruit
// that can be hit again, "melon" its pieces on the ground.
void RegisterBursting() {
    RegisterSupport("stake", Stake);
    RegisterTarget("apple", MakeApple, kAppleHeight);
    RegisterTarget("watermelon", MakeWatermelon, kMelonHeight);
    RegisterTarget("melon", MakeMelon, kMelonHeight);
    RegisterTarget("pineapple", MakePineapple, kPineappleHeight);
    RegisterTarget("balloon", MakeBalloon, kBalloonHeight, "stake");
    RegisterTarget("lantern", MakeLantern, models::kLanternHeight);
    RegisterTarget("bomb", MakeBomb, kBombHeight);
}

}  // namespace content::targets
