/*
 * Builds the archer from painted primitive shapes and keeps his arms on the bow. Legs, torso, head
 * and quiver are merged into one mesh that stays as it was built. The arms are separate objects of
 * two bones each, and Reach bends them anew every frame towards the grip and the nock. The chest
 * faces +x, so the shoulders lie one behind the other on the z axis.
 */
#include "content/pvp/ArcherFigure.h"

#include "engine/meshkit/Shape.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

constexpr Color kTunic = Rgb(0xe0483a);
constexpr Color kCloth = Rgb(0xfff4dc);
constexpr Color kTrousers = Rgb(0x34446e);
constexpr Color kLeather = Rgb(0x8a5128);
constexpr Color kBrass = Rgb(0xffb52e);
constexpr Color kSkin = Rgb(0xf7c59a);
constexpr Color kHair = Rgb(0x5b3320);

constexpr float kShoulderHeight = 13;
constexpr float kShoulderReach = 2.1f;
const Vec3 kHead{0, 16, 0.1f};

// Bends an arm of two equal bones, which begins at this object, so that it ends at `hand`.
class Reach : public Component {
public:
    Ref<SceneObject> upperArm, forearm, hand;
    float boneLength = 0;
    // The side to which the elbow gives way.
    Vec3 elbowSide;

    // Solves a triangle: with equal bones the elbow lies over the middle of the line from shoulder
    // to hand. For bones of 2.85 and a hand 4 away, `half` is 2 and the elbow stands sqrt(8.1225 -
    // 4), about 2.03, off that line.
    void OnFrame() override {
        const Vec3 shoulder = Object().Position(), toHand = hand->Position() - shoulder;
        const Vec3 along = Normalized(toHand);
        // The cap keeps the root below from going negative. Beyond two bone lengths the elbow lies
        // on the line, the arm is straight and its end falls short of the hand.
        const float half = std::min(glm::length(toHand) / 2, boneLength);
        // Takes out the part of elbowSide that runs along the reach, so that the elbow moves
        // square to it: for a reach along +z, {1, 0.1, -0.6} leaves {1, 0.1, 0}. The two must not
        // be parallel, or nothing is left to normalise.
        const Vec3 aside = Normalized(elbowSide - along * glm::dot(elbowSide, along));
        const Vec3 elbow = shoulder + along * half + aside * std::sqrt(boneLength * boneLength - half * half);
        upperArm->LookAt(elbow);
        // The forearm has to be at the elbow before it is aimed, since its direction depends on
        // where it stands.
        forearm->SetPosition(elbow);
        forearm->LookAt(hand->Position());
    }
};

Shape Legs() {
    Shape leg =
        Shape::Tube({{0, 7.6f, 0.95f}, {0.25f, 4.4f, 1.6f}, {0, 2.4f, 1.9f}}, {1.15f, 0.95f, 0.72f}, 10)
            .Paint(kTrousers);
    leg.Add(Shape::Tube({{0, 0.5f, 2.1f}, {0, 3, 1.85f}}, {0.75f, 0.9f}, 10).Paint(kLeather));
    leg.Add(Shape::Rod({0, 2.8f, 1.87f}, {0, 3.5f, 1.78f}, 1.05f, 10).Paint(kLeather.Shaded(1.3f)));
    leg.Add(Shape::RoundedBox({2.9f, 1.1f, 1.6f}, 0.5f, 2).Paint(kLeather), {0.6f, 0.55f, 2.1f});
    return leg.Mirror(2);
}

Shape Torso() {
    const auto turned = [](const Shape::Outline& profile, Color color) {
        return Shape::Lathe(profile, 14).Scale({0.78f, 1, 1}).Paint(color.Shaded(0.88f), color);
    };
    Shape torso = turned(
        {{0, 6.4f}, {2.6f, 6.2f}, {1.9f, 8.8f}, {2.25f, 11.6f}, {2.2f, 13}, {1.2f, 13.9f}, {0, 14}}, kTunic);
    torso.Add(turned({{2.5f, 6.1f}, {2.7f, 6.1f}, {2.55f, 6.7f}, {2.3f, 6.8f}}, kBrass));
    torso.Add(turned({{1.8f, 8.3f}, {2.12f, 8.3f}, {2.08f, 9.2f}, {1.8f, 9.2f}}, kLeather));
    torso.Add(Shape::RoundedBox({0.3f, 1.1f, 1.2f}, 0.12f).Paint(kBrass), {1.65f, 8.75f, 0});
    torso.Add(Shape::Torus(1.15f, 0.5f, 14).Paint(kCloth), {0, 13.9f, 0});
    return torso.Add(Shape::Torus(2.6f, 0.2f, 16).Scale({0.68f, 1.6f, 1}).Turn({-42, 0, 0}).Paint(kLeather),
                     {0, 11.3f, 0});
}

// It looks along +z.
Shape Head() {
    Shape head = Shape::Sphere(1.9f, 14).Add(Shape::Sphere(0.36f, 8), {0, -0.2f, 1.9f});
    // This paint covers skull, nose and ears at once, so it has to come before the eyes and hair
    // are added.
    head.Add(Shape::Sphere(0.48f, 8).Scale({0.5f, 1, 0.8f}).Move({1.9f, -0.1f, 0.1f}).Mirror()).Paint(kSkin);
    head.Add(Shape::Sphere(0.24f, 8).Move({0.75f, 0.25f, 1.62f}).Mirror().Paint(Rgb(0x1d2b4a)));
    // Set back by 0.45, the hair ends at z 1.4 in front, behind the face at 1.9, but covers the
    // skull at the back.
    head.Add(Shape::Sphere(1.85f, 12).Paint(kHair), {0, 0.15f, -0.45f});
    head.Add(Shape::Tube(Spline({{0, -0.2f, -2}, {0, -0.7f, -2.8f}, {0, -2.2f, -2.9f}}), {0.3f, 0.6f, 0.1f})
                 .Paint(kHair));

    Shape cap = Shape::Lathe({{0, 0}, {2, 0}, {1.75f, 1}, {1, 1.8f}, {0, 2.1f}}, 12).Paint(kTunic);
    cap.Add(Shape::Torus(2.05f, 0.34f, 14).Paint(kTunic.Shaded(0.7f)), {0, 0.1f, 0}).Scale({1, 1, 1.2f});
    cap.Add(Shape::Tube(Spline({{0, 0.2f, 0.8f}, {0, 1.8f, -0.4f}, {0, 2.8f, -2.4f}}), {0.1f, 0.62f, 0.08f})
                .Scale({0.45f, 1, 1})
                .Turn({0, 0, -14})
                .Paint(kBrass, kCloth),
            {1.85f, 0.2f, 0});
    return head.Add(cap.Turn({-8, 0, 0}), {0, 0.8f, -0.1f});
}

Shape Quiver() {
    Shape quiver = Shape::Taper(0.65f, 0.85f, 5, 10).Paint(kLeather.Shaded(0.85f), kLeather.Shaded(1.2f));
    // The quiver widens by 0.2 over its height of 5, or 0.04 a unit, so both bands stand 0.1 proud
    // of it: 0.77 against 0.67 at the lower one.
    for (const float height : {0.5f, 4.4f})
        quiver.Add(Shape::Cylinder(0.75f + height * 0.04f, 0.4f).Paint(kBrass), {0, height, 0});
    Shape arrow = Shape::Cylinder(0.08f, 2.4f, 5).Paint(Rgb(0xe0a75e));
    for (const float yaw : {0.f, 90.f})
        arrow.Add(Shape::Box({0.6f, 0.95f, 0.06f}).Paint(kCloth), {0, 1.8f, 0}, yaw);
    for (int i = 0; i < 4; ++i)
        quiver.Add(Shape(arrow).Turn({7, 0, 0}).Move({0, 4.4f + 0.15f * i, 0.35f}), {}, 90.f * i + 20);
    return quiver;
}

void Show(SceneObject& object, Shape shape) {
    object.Add<MeshRenderer>(shape.Smooth().Finish());
}

// Both bones point along +z.
void AddArm(SceneObject& root, float side, SceneObject& hand, float boneLength, Vec3 elbowSide) {
    SceneObject& shoulder = root.AddChild("Shoulder", {0, kShoulderHeight, side * kShoulderReach});
    auto& reach = shoulder.Add<Reach>();
    reach.upperArm = shoulder.AddChild("UpperArm");
    reach.forearm = shoulder.AddChild("Forearm");
    reach.hand = hand;
    reach.boneLength = boneLength;
    reach.elbowSide = elbowSide;

    const auto at = [=](float share) { return kForward * boneLength * share; };
    Shape upperArm = Shape::Sphere(1).Add(Shape::Tube({at(0), at(0.45f)}, {0.95f, 0.85f}, 10)).Paint(kTunic);
    Show(*reach.upperArm, upperArm.Add(Shape::Tube({at(0.4f), at(1)}, {0.72f, 0.62f}, 10).Paint(kCloth)));
    Shape forearm = Shape::Sphere(0.64f).Add(Shape::Rod(at(0), at(0.3f), 0.58f, 10)).Paint(kCloth);
    forearm.Add(Shape::Tube({at(0.25f), at(0.8f)}, {0.66f, 0.5f}, 10).Paint(kLeather));
    Show(*reach.forearm, forearm.Add(Shape::Sphere(0.66f).Paint(kSkin), at(0.96f)));
}

}  // namespace

void BuildArcherFigure(SceneObject& root, SceneObject& grip, SceneObject& nock) {
    Shape body = Legs().Add(Torso()).Add(Head(), kHead, 12);
    Show(root.AddChild("Body"), body.Add(Quiver().Turn({-24, 0, -6}), {0.2f, 4.2f, -1.7f}));
    // The front arm holds the bow and can reach 5.7, twice its bone length; the rear arm draws the
    // string and can reach 7.
    AddArm(root, 1, grip, 2.85f, {-1, -1, 0});
    AddArm(root, -1, nock, 3.5f, {1, 0.1f, -0.6f});
}

}  // namespace content
