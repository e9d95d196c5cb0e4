/*
 * Builds the round paper target on its straw boss. What is seen is one cached mesh, while hits are
 * told apart by separate trigger colliders: one for the boss and one for each ring. A reaction
 * component on the root is given the face object to move, so mesh, triggers and flag all move
 * together. The level entry's flags choose which reaction that is.
 */
#include "content/levels/RingFace.h"

#include "content/levels/Pieces.h"
#include "engine/meshkit/Shape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/shooting/Tag.h"
#include "game/targets/hits/Reactions.h"
#include "game/targets/hits/ShotEventAniBasic.h"
#include "game/targets/targets/TargetShake.h"

namespace content {
namespace {

constexpr int kRings = 10;
constexpr float kRingWidth = kRingFaceRadius / kRings;
constexpr float kBossRadius = kRingFaceRadius + 1.2f;
// The straw boss lies this far behind the paper.
constexpr float kPaperGap = 0.15f;

// From the middle out, two rings each.
constexpr Color kBands[] = {Rgb(0xffd52e), Rgb(0xf0432f), Rgb(0x2f9cf0), Rgb(0x2b3040), Rgb(0xfdfaf0)};

// Inner and outer are shares of one ring's width, which is 0.8. Ring 2 with the defaults runs from
// radius 1.6 to 2.4.
Shape RingShape(int fromMiddle, float inner = 0, float outer = 1) {
    return Shape::Ring((fromMiddle + inner) * kRingWidth, (fromMiddle + outer) * kRingWidth, 40);
}

// The profile is turned about the y axis with its depth in negative y. Tipping it by -90 degrees
// sends that depth to positive z, behind the paper: the front lies at z = 0.15 and the back at z =
// 2.
Shape Boss() {
    const float r = kBossRadius;
    return Shape::Lathe(
               {{0, -2}, {r - 0.6f, -2}, {r, -1.4f}, {r, -0.6f}, {r - 0.5f, -kPaperGap}, {0, -kPaperGap}}, 24)
        .Turn({-90, 0, 0});
}

Shape FaceModel() {
    constexpr float kLine = 0.93f;
    Shape face = Boss().Paint(Rgb(0xe8b95a)).Mottle(0.07f);
    for (int ring = 0; ring < kRings; ++ring) {
        // Integer division gives rings 0 and 1 the first colour, 2 and 3 the second, up to 8 and 9
        // with the fifth.
        const Color color = kBands[ring / 2];
        // The line between two rings of one colour.
        const bool hasLine = ring % 2 == 0;
        // An even ring gives up its outer 7 percent to the line, so ring 0 is coloured up to 0.744
        // and its line fills the rest up to 0.8. An odd ring ends where the colour changes and
        // needs no line.
        face.Add(RingShape(ring, 0, hasLine ? kLine : 1).Paint(color));
        // Ring 6 is nearly black, where a darkened line would not show, so its line is lightened
        // instead.
        if (hasLine) face.Add(RingShape(ring, kLine).Paint(Lerp(color, ring == 6 ? kWhite : kBlack, 0.3f)));
    }
    const Shape binding =
        Shape::Box({0.5f, 1.15f, 2.1f}).Paint(Rgb(0x9a5a2e)).Move({0, kBossRadius - 0.5f, 1.05f});
    // Turn changes a shape in place, so each strap starts from a fresh copy.
    for (int i = 0; i < 8; ++i) face.Add(Shape(binding).Turn({0, 0, 22.5f + 45 * i}));
    return face;
}

// The collider mesh is cached under the name, so two different shapes must not share one.
void AddTrigger(SceneObject& parent, const std::string& name, std::string_view tag,
                const std::function<Shape()>& shape) {
    SceneObject& object = parent.AddChild(name);
    object.SetTag(tag);
    object.Add<MeshCollider>(Resources::Cached("RingFace/" + name, [&] { return shape().Finish(); }))
        .isTrigger = true;
}

// The swings shrink from 9 to -5 to 2 degrees, and the last key equals the first, so the clip ends
// at rest and can be played again without a jump.
Clip Nod() {
    return Clip("Nod", 0.9f)
        .Turn("", {{0, {}}, {0.12f, {9, 0, 0}}, {0.36f, {-5, 0, 0}}, {0.62f, {2, 0, 0}}, {0.9f, {}}});
}

// A flag on top of the boss, which waves whenever it is set off.
SceneObject& AddFlag(SceneObject& face) {
    constexpr float kStaff = 9;
    const Shape model =
        Shape::Cylinder(0.3f, kStaff, 6)
            .Add(Shape::Sphere(0.6f, 6).Paint(kBands[0]), kUp * kStaff)
            .Add(Shape::Extrude({{0, 0}, {6.5f, 2}, {0, 4}}, 0.3f).Paint(kBands[1]), kUp * (kStaff - 4.5f));
    // The staff's foot lies 0.5 inside the boss's edge, so no gap shows. The model has its origin
    // at that foot, which is therefore the point it waves about.
    SceneObject& flag = face.AddChild("Flag", {0, kBossRadius - 0.5f, 1});
    flag.Add<MeshRenderer>(model.Finish());
    auto& waving = flag.Add<ShotEventAniBasic>();
    waving.rotateType = RotateType::Z;
    // The last angle is 0, which brings the flag back upright.
    for (const float angle : {-35.f, 30.f, -20.f, 0.f}) waving.Ani.push_back({angle, 0.3f, Ease::InOutSine});
    return flag;
}

// With "nods" it rocks back when hit, and with "flag" it waves one too; otherwise it shivers.
void BuildRingFace(SceneObject& root, const Entry& entry) {
    SceneObject& face = root.AddChild("Face");
    face.Add<MeshRenderer>(Resources::Cached("RingFace", [] { return FaceModel().Finish(); }));
    AddTrigger(face, "Boss", Tag::Wooden, Boss);
    // The triggers are named "10" in the middle down to "1" at the rim. They use the full ring
    // width, lines included, so they leave no gaps, and they lie in front of the boss trigger,
    // which alone covers the edge from radius 8 to 9.2.
    SceneObject& rings = face.AddChild("Rings");
    for (int ring = 0; ring < kRings; ++ring)
        AddTrigger(rings, std::to_string(kRings - ring), Tag::Doll, [ring] { return RingShape(ring); });

    // A flag implies nodding, even where "nods" is absent or false.
    const bool nods = entry.Flag("nods") || entry.Flag("flag");
    // Just one of the two components is added. The cast gives both branches of the conditional the
    // same type, StateBasic&.
    StateBasic& reaction =
        nods ? static_cast<StateBasic&>(root.Add<TargetAnimaTion>()) : root.Add<ShootingFollow>();
    reaction.Tran = face;
    reaction.musicType = AudioType::射中靶子;
    if (entry.Flag("flag")) reaction.EventObj = AddFlag(face);
    if (nods) {
        reaction.Animation = face.Add<Animation>().Add(Nod());
    } else {
        face.Add<TargetShake>();
    }
}

}  // namespace

void RegisterRingFace() {
    // The boss's radius is the foot depth, since the face's middle is its origin.
    RegisterPiece("ring_face", {BuildRingFace, kBossRadius, "easel"});
}

}  // namespace content
