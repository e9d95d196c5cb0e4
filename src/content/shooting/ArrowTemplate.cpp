#include "content/shooting/Equipment.h"
#include "content/shooting/Rig.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/Arrow.h"
#include "game/shooting/ArrowCameras.h"
#include "game/shooting/Tag.h"

namespace content {
namespace {

using Look = Billboards::Look;
using Settings = ParticleSystem::Settings;

// The follow cameras' paths are in the arrow's own units, so this also sets how far they stand back.
constexpr float kArrowScale = 17;
constexpr float kFollowFieldOfView = 72;

// From the riding cameras a true-sized arrow is a speck, so in flight it grows with its distance from the
// eye.
class LargerInFlight : public Component {
public:
    void OnDisable() override { Resize(1); }

    void OnFrame() override {
        const float size = Object().LocalScale().z, wanted = WantedSize();
        if (size != wanted)
            Resize(std::abs(wanted - size) < 0.01f ? wanted : std::lerp(size, wanted, kCatchUp));
    }

private:
    static constexpr float kLargest = 2.6f;
    static constexpr float kCatchUp = 0.35f;
    // Keeps the nock well in front of the camera.
    static constexpr float kTrueSizeWithin = 0.95f * kArrowScale;

    void Resize(float size) {
        // It is seen nearly end on, so its girth counts for more than its length.
        const float girth = 2 * size - 1;
        Object().SetLocalScale({girth, girth, size});
        // A shadow would give the trick away.
        for (const Ref<MeshRenderer>& model : Object().GetAllInSubtree<MeshRenderer>(true))
            model->castsShadow = size == 1;
    }

    float WantedSize() const {
        const Ref<Camera> eye = Camera::Main();
        if (!eye || !Object().Parent()->Require<Arrow>()._isFiring) return 1;
        return std::clamp(glm::distance(eye->Object().Position(), Object().Position()) / kTrueSizeWithin, 1.f,
                          kLargest);
    }
};

// Effects fly back from the tip.
ParticleSystem& AddEffect(SceneObject& parent, std::string_view name, const Settings& settings) {
    SceneObject& object = parent.AddChild(name, {0, 0, -0.03f});
    object.SetLocalAngles({0, 180, 0});
    return object.Add<ParticleSystem>(settings);
}

void AddHitEffects(Arrow& arrow) {
    arrow.particle = AddEffect(arrow.Object(), "射击烟尘",
                               {.burst = 12,
                                .life = {0.4f, 0.8f},
                                .speed = {4, 13},
                                .size = {1, 2},
                                .growth = 2.2f,
                                .color = Rgb(0xfff4dc, 0.55f),
                                .otherColor = Rgb(0xd9bf94, 0.55f),
                                .spread = 85,
                                .drag = 5});
    arrow.particle->Object().AddChild("Chips").Add<ParticleSystem>(Settings{.burst = 16,
                                                                            .speed = {10, 26},
                                                                            .size = {0.25f, 0.6f},
                                                                            .color = Rgb(0xffe08a),
                                                                            .otherColor = Rgb(0xb9823f),
                                                                            .spread = 75,
                                                                            .gravity = 50,
                                                                            .drag = 2,
                                                                            .look = Look::Chip});
    ParticleSystem& sparks = AddEffect(arrow.Object(), "射击金属",
                                       {.burst = 28,
                                        .life = {0.2f, 0.55f},
                                        .speed = {18, 48},
                                        .size = {0.15f, 0.3f},
                                        .color = Rgb(0xfff6c0),
                                        .otherColor = Rgb(0xff9a2e),
                                        .spread = 85,
                                        .gravity = 60,
                                        .streak = 0.02f,
                                        .look = Look::Dot,
                                        .glow = 0.5f});
    arrow.FlameEffects = AddEffect(arrow.Object(), "Flame",
                                   {.rate = 420,
                                    .life = {0.12f, 0.3f},
                                    .speed = {1, 4},
                                    .size = {1.2f, 2.4f},
                                    .growth = 0.3f,
                                    .color = Rgb(0xffd23f),
                                    .otherColor = Rgb(0xff4a1a),
                                    .gravity = -25,
                                    .glow = 0.55f});
    for (ParticleSystem* effect : {arrow.particle.Get(), &sparks, arrow.FlameEffects.Get()})
        effect->Object().SetActive(false);
}

// Where an arrow went in: a dark hole in a ring of torn, paler stuff, with splinters, facing -z. In world
// units: the arrow leaves a copy of it at the top of the scene.
Shape ScuffMark() {
    constexpr int kSplinters = 7;
    Shape torn = Shape::Ring(0.36f, 0.62f, 12);
    for (int i = 0; i < kSplinters; ++i) {
        const float turn = 360.f / kSplinters * i + 17 * (i % 3), reach = 0.8f + 0.2f * (i % 3);
        const Vec2 along(std::cos(Radians(turn)), std::sin(Radians(turn))), across(-along.y, along.x);
        const Vec2 left = along * 0.55f + across * 0.1f, right = along * 0.55f - across * 0.1f;
        torn.AddPolygon(std::array{Vec3(left, 0), Vec3(along * reach, 0), Vec3(right, 0)});
    }
    Shape hole = Shape::Ring(0, 0.4f, 10).Paint(Rgb(0x1e160f)).Move({0, 0, -0.02f});
    return torn.Paint(Rgb(0x4f3f31)).Add(hole).TwoSided();
}

void AddScuff(Arrow& arrow) {
    SceneObject& scuff = arrow.Object().AddChild("Scuff");
    scuff.SetActive(false);
    static const MeshPtr mesh = ScuffMark().Finish();
    scuff.Add<MeshRenderer>(mesh).castsShadow = false;
    arrow.scuff = scuff;
}

void AddRidingCameras(SceneObject& arrow) {
    // "FollowCamera2" ends here, less half a unit: beside the shaft, so that it does not hide the hit.
    arrow.AddChild("FollowObj", {0.14f, 0.1f, -1.05f});
    const std::pair<const char*, Vec3> starts[] = {{"FollowCamera1", {0.3f, 0.2f, -1.8f}},
                                                   {"FollowCamera2", {-0.5f, 0.3f, -0.5f}},
                                                   {"FollowCamera3", {-0.08f, 0.1f, 0.5f}}};
    for (const auto& [name, position] : starts)
        AddCamera(arrow, name, position, kShotPriority, kFollowFieldOfView).Object().Add<CameraFollow>();
    AddCamera(arrow, "Camera", {0, 0.06f, -0.6f}, kShotPriority, kFollowFieldOfView);
    AddCamera(arrow, "Camera1", {0, 0.05f, -1}, kShotPriority, kFollowFieldOfView)
        .Object()
        .Add<ArrowFollow>();
}

}  // namespace

SceneObject& BuildArrowTemplate(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Arrow");
    root.SetActive(false);
    root.SetLayer(kArrowLayer);
    root.SetTag(Tag::Arrow);
    root.SetUniformScale(kArrowScale);
    root.Add<RigidBody>().isSwept = true;
    root.Add<BoxCollider>(Vec3(0.02f, 0.02f, kArrowLength), Vec3(0, 0, -kArrowLength / 2)).isTrigger = true;

    auto& arrow = root.Add<Arrow>();
    arrow.Trail = root.Add<TrailRenderer>();
    arrow.Trail->color = kWhite.WithAlpha(0.9f);
    arrow.Trail->SetEnabled(false);
    SceneObject& shaft = root.AddChild("LocalArrow");
    shaft.Add<Animation>();
    shaft.Add<LargerInFlight>();
    // The model is placed a little short of its holder; this sinks its point into what it hits.
    shaft.AddChild("Item", {0, 0, 0.06f});
    arrow.item = root.AddChild("Effect", {-0.0383f, 0, -kArrowLength * 0.8f});
    AddHitEffects(arrow);
    AddScuff(arrow);
    AddRidingCameras(root);
    return root;
}

}  // namespace content
