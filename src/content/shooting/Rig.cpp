#include "content/shooting/Rig.h"

#include "content/shooting/Equipment.h"
#include "content/shooting/ShowCameras.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/shooting/ArcherClips.h"
#include "game/shooting/ArrowController.h"
#include "game/shooting/CharacterControl.h"
#include "game/shooting/FitToNarrowScreen.h"

namespace content {
namespace {

// Only the aim camera sees it: from anywhere else it would be a pair of arms without a body.
constexpr std::string_view kFirstPersonLayer = "FirstPerson";

const Vec3 kEye{0, 16, 0};
// The HUD puts the flank camera at a fixed local position; from here, that lies inside the clear lane.
const Vec3 kFlankMount{-80, -25, -110};
constexpr float kDrawLength = 2.6f;
constexpr float kNockedScale = 11;

constexpr Color kGlove = Rgb(0x41609f);
constexpr Color kBracer = Rgb(0x6e4022);
constexpr Color kCuff = Rgb(0xfff4dc);
constexpr Color kSleeve = Rgb(0x3f9a45);

struct Pose {
    Vec3 position;
    Vec3 angles;
};

// Of the bow before the eye. Drawn, it is held low and to the right, and canted, so that its upper limb
// leaves the screen below the targets on the right. The arrow leaves from the bow, so it is held no lower:
// from further down an arrow would only graze a target that lies flat below the eye.
const Pose kLowered{{2.1f, -5.2f, 14.5f}, {-2, -28, -14}};
const Pose kRaised{{2.3f, -3.1f, 16.5f}, {-7, -5, -26}};
const Pose kKicked{{2.4f, -3.3f, 17.3f}, {7, -5, -28}};

MeshRenderer& Show(SceneObject& object, const MeshPtr& mesh,
                   const MaterialPtr& material = Material::Glossy()) {
    auto& renderer = object.Add<MeshRenderer>(mesh, material);
    renderer.castsShadow = object.Layer() != LayerNamed(kFirstPersonLayer);
    return renderer;
}

// The placements of a part of the figure in the eye's space that its poses may give. The figure is seen from
// the eye alone, and only the fronts of faces are drawn, so the faces that never turn towards the eye or
// never come into its view are left out: the drawing thread pays for every triangle handed to it, seen or
// not.
using Placements = std::shared_ptr<const std::vector<Mat4>>;

Mat4 LocalMatrixOf(const SceneObject& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// Of a child, placed so in the space of the parent's placements.
Placements Placed(const Placements& parent, const Mat4& placement) {
    std::vector<Mat4> placed;
    for (const Mat4& matrix : *parent) placed.push_back(matrix * placement);
    return std::make_shared<const std::vector<Mat4>>(std::move(placed));
}

// Of the bow, over the poses of the clips and whatever a blend of two of them gives, and over every narrowing
// of the screen, by which the figure steps aside.
Placements PlacementsOfTheBow() {
    constexpr int kBlendSteps = 6, kNarrowings = 2;
    std::vector<Mat4> placements;
    for (int a = 0; a <= kBlendSteps; ++a) {
        for (int b = 0; a + b <= kBlendSteps; ++b) {
            const float wa = static_cast<float>(a) / kBlendSteps, wb = static_cast<float>(b) / kBlendSteps;
            const float wc = 1 - wa - wb;
            const Vec3 position = kLowered.position * wa + kRaised.position * wb + kKicked.position * wc;
            const Vec3 angles = kLowered.angles * wa + kRaised.angles * wb + kKicked.angles * wc;
            for (int step = 0; step <= kNarrowings; ++step) {
                const float narrowing = static_cast<float>(step) / kNarrowings;
                const Vec3 aside = FitToNarrowScreen::kStepPerNarrowing * narrowing;
                placements.push_back(Compose(aside + position, FromEuler(angles), Vec3(1)));
            }
        }
    }
    return std::make_shared<const std::vector<Mat4>>(std::move(placements));
}

// Of the nocked arrow, which is drawn back to the full draw and tilts down a little.
Placements PlacementsOfTheNockedArrow(const Placements& bow, const SceneObject& nocked,
                                      const SceneObject& fullDraw) {
    constexpr int kDrawSteps = 4;
    constexpr float kMostTilt = -1;
    std::vector<Mat4> placements;
    for (int step = 0; step <= kDrawSteps; ++step) {
        const float drawn = static_cast<float>(step) / kDrawSteps;
        const Mat4 pose = Compose(glm::mix(nocked.LocalPosition(), fullDraw.LocalPosition(), drawn),
                                  FromEuler(nocked.LocalAngles() + Vec3(kMostTilt * drawn, 0, 0)), Vec3(1));
        const Placements placed = Placed(bow, pose);
        placements.insert(placements.end(), placed->begin(), placed->end());
    }
    return std::make_shared<const std::vector<Mat4>>(std::move(placements));
}

// One placement of a part before the eye, which it turns and scales evenly, and where the eye stands in
// the part's own space.
struct Placing {
    Mat4 placement;
    Vec3 eye;

    explicit Placing(const Mat4& placement) : placement(placement), eye(glm::inverse(placement)[3]) {}
};

// A triangle of a part, and the cross of its edges, which points to its front at twice its area.
struct Face {
    std::array<Vec3, 3> corners;
    Vec3 across;
};

// Whether the eye, at the origin and looking along +z, may see the face placed so. The view is at most
// that of the aim camera at rest on the widest screen; holding the draw narrows it.
bool IsSeen(const Face& face, const Placing& placing) {
    // The placements sample the poses: between two of them a face may turn a little further.
    constexpr float kGrazing = 0.05f, kWiderView = 4;
    constexpr float kHalfHeight = 35 + kWiderView;
    static const float upSlope = std::tan(Radians(kHalfHeight));
    static const float sideSlope = std::tan(
        std::atan(std::tan(Radians(35.f)) * FitToNarrowScreen::kWidestPortrait) + Radians(kWiderView));
    // Turned away by more than the grazing margin. An even turn and scale keep the angle, so this is
    // tested in the part's own space, and squared, so that nothing is normalised.
    const Vec3 toEye = placing.eye - face.corners[0];
    const float facing = glm::dot(face.across, toEye);
    if (facing <= 0 &&
        facing * facing >= kGrazing * kGrazing * glm::dot(face.across, face.across) * glm::dot(toEye, toEye))
        return false;
    // Beyond one of the planes that bound the view, it is out of sight.
    std::array<Vec3, 3> placed;
    for (std::size_t k = 0; k < 3; ++k) placed[k] = Vec3(placing.placement * Vec4(face.corners[k], 1));
    const auto allBeyond = [&](auto isBeyond) { return std::ranges::all_of(placed, isBeyond); };
    return !allBeyond([&](Vec3 p) { return p.y > p.z * upSlope; }) &&
           !allBeyond([&](Vec3 p) { return p.y < -p.z * upSlope; }) &&
           !allBeyond([&](Vec3 p) { return p.x > p.z * sideSlope; }) &&
           !allBeyond([&](Vec3 p) { return p.x < -p.z * sideSlope; });
}

// Keeps the triangles that the eye may see under one of the placements.
Mesh SeenPart(const Mesh& mesh, const std::vector<Mat4>& placements) {
    const std::vector<Placing> placings(placements.begin(), placements.end());
    Mesh seen;
    std::vector<std::uint32_t> newIndex(mesh.vertices.size(), UINT32_MAX);
    // Neighbouring triangles tend to be seen in the same pose, so the last that showed one is tried first.
    std::size_t lastSeenIn = 0;
    const auto isSeen = [&](const Face& face) {
        if (placings.empty()) return false;
        if (IsSeen(face, placings[lastSeenIn])) return true;
        for (std::size_t k = 0; k < placings.size(); ++k) {
            if (k != lastSeenIn && IsSeen(face, placings[k])) {
                lastSeenIn = k;
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Face face{{mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                   mesh.vertices[mesh.indices[i + 2]].position},
                  {}};
        face.across = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
        if (!isSeen(face)) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t& index = newIndex[mesh.indices[i + k]];
            if (index == UINT32_MAX) {
                index = static_cast<std::uint32_t>(seen.vertices.size());
                seen.vertices.push_back(mesh.vertices[mesh.indices[i + k]]);
            }
            seen.indices.push_back(index);
        }
    }
    return seen;
}

// The model of a part of the figure as the eye can see it, made once for each part.
const MeshPtr& SeenPart(std::string_view key, const MeshPtr& whole, const Placements& placements) {
    return Resources::Cached(fmt::format("FirstPerson/{}", key),
                             [&] { return std::make_shared<const Mesh>(SeenPart(*whole, *placements)); });
}

using MeshOf = const MeshPtr& (*)(std::string_view);

// Of a holder's models only the equipped one is ever shown, so each is made when it is first shown. On the
// first-person figure it is cut to what the eye can see.
class ModelWhenShown : public Component {
public:
    ModelWhenShown(std::string_view name, MeshOf meshOf) : name(name), meshOf(meshOf) {}

    void SeenOnlyFromTheEye(Placements seenUnder) { placements = std::move(seenUnder); }

    void OnEnable() override {
        if (Object().Get<MeshRenderer>()) return;
        Show(Object(), placements ? SeenPart(name, meshOf(name), placements) : meshOf(name));
    }

private:
    std::string name;
    MeshOf meshOf;
    Placements placements;
};

void SeeModelsOnlyFromTheEye(SceneObject& holder, const Placements& placements) {
    for (SceneObject* model : holder.Children()) {
        if (const Ref<ModelWhenShown> shown = model->Get<ModelWhenShown>())
            shown->SeenOnlyFromTheEye(placements);
    }
}

void AddModels(SceneObject& holder, const std::vector<std::string_view>& names, MeshOf meshOf) {
    for (const std::string_view name : names) {
        SceneObject& model = holder.AddChild(name);
        model.SetActive(false);
        model.Add<ModelWhenShown>(name, meshOf);
    }
}

// The rules turn a half to fixed angles, so its mount is turned such that those angles point at the nock.
SceneObject& AddStringHalf(SceneObject& bow, std::string_view name, float side, Vec3 drawnAngles) {
    const Vec3 atRest(0, -side * kBowHalfHeight, 0), drawn = atRest - kForward * kDrawLength;
    const Quat mountRotation = LookRotation(drawn, kRight) * Inverse(FromEuler(drawnAngles));
    SceneObject& mount = bow.AddChild("StringMount", {0, side * kBowHalfHeight, -kBraceHeight});
    mount.SetLocalRotation(mountRotation);
    SceneObject& half = mount.AddChild(name);
    half.SetLocalRotation(Inverse(mountRotation) * LookRotation(atRest, kRight));
    Show(half, Shape::Rod({}, kForward * glm::length(drawn), 0.028f, 5).Paint(kCuff).Finish(),
         Material::Unlit());
    return half;
}

Shape Finger(const std::vector<Vec3>& joints, float radius) {
    return Shape::Tube(Spline(joints, 3), {radius, radius * 0.9f}, 7)
        .Add(Shape::Sphere(radius * 0.9f, 7), joints.back());
}

// From the wrist to the shoulder, out of sight.
Shape Arm(Vec3 wrist, Vec3 shoulder) {
    const auto at = [&](float distance) { return wrist + Normalized(shoulder - wrist) * distance; };
    Shape arm = Shape::Tube({at(-0.2f), at(0.55f)}, {0.33f, 0.43f}, 10).Paint(kGlove);
    arm.Add(Shape::Rod(at(0.5f), at(0.72f), 0.47f, 10).Paint(kCuff));
    arm.Add(Shape::Tube({at(0.7f), at(2.2f)}, {0.42f, 0.5f}, 10).Paint(kBracer));
    for (const float strap : {1.1f, 1.75f})
        arm.Add(Shape::Rod(at(strap), at(strap + 0.12f), 0.46f + strap * 0.03f, 10).Paint(Rgb(0xffb52e)));
    for (const float fold : {2.3f, 2.75f})
        arm.Add(Shape::Tube({at(fold - 0.2f), at(fold), at(fold + 0.25f)}, {0.5f, 0.67f, 0.56f}, 10)
                    .Paint(kSleeve.Shaded(1.2f)));
    arm.Add(Shape::Rod(at(4.2f), at(4.5f), 0.68f, 10).Paint(kCuff));
    return arm.Add(Shape::Tube({at(2.15f), at(2.6f), shoulder}, {0.52f, 0.62f, 0.75f}, 10).Paint(kSleeve))
        .Smooth();
}

// A fist around the grip.
Shape BowHand() {
    Shape hand = Shape::RoundedBox({0.5f, 1, 0.95f}, 0.24f, 2).Turn({0, 18, 0}).Move({-0.36f, -0.85f, -0.2f});
    for (int i = 0; i < 4; ++i) {
        const float y = -0.48f - 0.25f * i;
        hand.Add(
            Finger({{-0.36f, y, 0.1f}, {-0.05f, y, 0.4f}, {0.34f, y, 0.2f}, {0.36f, y, -0.14f}}, 0.135f));
    }
    hand.Add(Finger({{-0.36f, -0.7f, -0.5f}, {-0.02f, -0.48f, -0.46f}, {0.27f, -0.36f, -0.25f}}, 0.16f));
    return hand.Smooth(70)
        .Paint(kGlove.Shaded(0.85f), kGlove.Shaded(1.15f))
        .Add(Arm({-0.45f, -1, -0.7f}, {-7.4f, -5.6f, -8}));
}

// Three fingers hooked round the string.
Shape DrawHand() {
    Shape hand =
        Shape::RoundedBox({0.34f, 0.8f, 0.75f}, 0.16f, 2).Turn({0, -20, 0}).Move({0.42f, -0.15f, -0.4f});
    for (const float y : {0.16f, -0.16f, -0.4f})
        hand.Add(
            Finger({{0.36f, y, -0.2f}, {0.22f, y, 0.14f}, {-0.04f, y, 0.15f}, {-0.16f, y, -0.04f}}, 0.105f));
    hand.Add(Finger({{0.42f, 0.1f, -0.62f}, {0.26f, 0.26f, -0.5f}, {0.12f, 0.2f, -0.34f}}, 0.115f));
    return hand.Smooth(70)
        .Paint(kGlove.Shaded(0.85f), kGlove.Shaded(1.15f))
        .Add(Arm({}, {6, -4.4f, -6}).Scale(0.8f).Move({0.58f, -0.25f, -0.75f}));
}

Clip PoseClip(std::string name, const std::vector<std::pair<float, Pose>>& poses) {
    Clip::Keys positions, angles;
    for (const auto& [time, pose] : poses) {
        positions.push_back({time, pose.position, Ease::OutCubic});
        angles.push_back({time, pose.angles, Ease::OutCubic});
    }
    return Clip(std::move(name), poses.back().first).Move("Bow", positions).Turn("Bow", angles);
}

ArrowController& BuildFigure(SceneObject& eye) {
    SceneObject& figure = eye.AddChild("Figure");
    figure.SetLayer(kFirstPersonLayer);
    figure.Add<Animation>()
        .Add(PoseClip(std::string(kDrawClip), {{0, kLowered}, {0.5f, kRaised}, {0.75f, kRaised}}))
        .Add(PoseClip(std::string(kReleaseClip), {{0, kRaised}, {0.1f, kKicked}, {0.5f, kLowered}}));
    figure.Add<CharacterControl>();
    figure.Add<FitToNarrowScreen>();

    SceneObject& object = figure.AddChild("Bow");
    object.SetLocalPose(kLowered.position, kLowered.angles);
    const StrungBow parts = BuildStrungBow(object);
    const Placements bowPlaces = PlacementsOfTheBow();
    const Placements arrowPlaces = PlacementsOfTheNockedArrow(bowPlaces, parts.nockedArrow, parts.fullDraw);
    SeeModelsOnlyFromTheEye(object, bowPlaces);
    SceneObject& item = parts.nockedArrow.Child("Item");
    SeeModelsOnlyFromTheEye(item, Placed(arrowPlaces, LocalMatrixOf(item)));
    Show(object.AddChild("Hand"), SeenPart("BowHand", BowHandMesh(), bowPlaces), Material::Matt());
    Show(parts.nock, SeenPart("DrawHand", DrawHandMesh(), Placed(arrowPlaces, LocalMatrixOf(parts.nock))),
         Material::Matt());

    auto& bow = object.Add<ArrowController>();
    bow.arrowAni = parts.nockedArrow;
    bow.Xian1 = parts.upperString;
    bow.Xian2 = parts.lowerString;
    bow.Arrow = BuildArrowTemplate(object);
    bow.Arrow->SetLocalPosition(parts.fullDraw.LocalPosition());
    bow.trailRenderer = bow.Arrow->Child("Effect");
    return bow;
}

Camera& AddIntroCamera(SceneObject& body, std::string_view name, Vec3 position, Vec3 lookAt) {
    Camera& camera = AddCamera(body, name, position, kShotPriority, 70);
    camera.Object().LookAt(lookAt);
    return camera;
}

}  // namespace

const MeshPtr& BowHandMesh() {
    return Resources::Cached("BowHand", [] { return BowHand().Finish(); });
}

const MeshPtr& DrawHandMesh() {
    return Resources::Cached("DrawHand", [] { return DrawHand().Finish(); });
}

Camera& AddCamera(SceneObject& parent, std::string_view name, Vec3 position, int priority,
                  float fieldOfView) {
    SceneObject& object = parent.AddChild(name, position);
    object.SetActive(false);
    auto& camera = object.Add<Camera>(priority, fieldOfView);
    camera.layers &= ~(1u << LayerNamed(kFirstPersonLayer));
    return camera;
}

StrungBow BuildStrungBow(SceneObject& bow) {
    AddModels(bow, BowNames(), BowMesh);
    const float length = kArrowLength * kNockedScale;
    SceneObject& nocked = bow.AddChild("NockedArrow", {0, 0, length - kBraceHeight});
    SceneObject& item = nocked.AddChild("Item");
    item.SetUniformScale(kNockedScale);
    AddModels(item, ArrowNames(), ArrowMesh);
    return {nocked, AddStringHalf(bow, "Xian1", 1, ArrowController::targetRot1),
            AddStringHalf(bow, "Xian2", -1, ArrowController::targetRot2),
            bow.AddChild("exit", nocked.LocalPosition() - kForward * kDrawLength),
            nocked.AddChild("Nock", {0, 0, -length})};
}

PlayerRig BuildPlayerRig(SceneObject& scene) {
    SceneObject& body = scene.AddChild("Player");
    SceneObject& eye = body.AddChild("FirstPersonCamera", kEye);
    ArrowController& bow = BuildFigure(eye);
    bow.CharactorObj = body;
    bow.CharactorCamera = eye.Add<Camera>(kAimPriority, 70);
    bow.CharactorCamera->SetEnabled(false);
    bow.TargetPoint = eye.AddChild("TargetPoint");
    bow.ArrowPool = scene.AddChild("ArrowPool");
    bow.camear =
        AddCamera(scene.AddChild("FlankMount", kFlankMount), "FlankCamera", {}, kShowPriority, 40).Object();
    AddShowCameras(scene);

    return {bow,
            AddCamera(body, "MissCamera", {-5, 19, 12}, kShotPriority, 34),
            {AddIntroCamera(body, "IntroLeft", {-26, 42, 56}, {4, 8, 190}).Object(),
             AddIntroCamera(body, "IntroRight", {24, 9, 62}, {-8, 20, 190}).Object()}};
}

}  // namespace content
