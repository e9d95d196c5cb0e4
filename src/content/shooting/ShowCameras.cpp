/*
 * Builds two cameras that can take the screen from the player. Sweep bakes a swing between two
 * stations into a clip, AddAnimatedCamera gathers such clips on one camera and ties its director
 * to them, and AddShowCameras puts that camera and a parked one under one holder. Their priority
 * is above the aim camera's, so they draw in its place while active.
 */
#include "content/shooting/ShowCameras.h"

#include "content/shooting/Rig.h"
#include "game/shooting/CamearMananger.h"

namespace content {
namespace {

// The middle of the lane, where most targets stand.
const Vec3 kFocus{0, 20, 150};
constexpr float kMoveSeconds = 2.5f;
constexpr float kSlowMotion = 0.4f;

// Where the camera stands, told by the way that it looks at the focus and from how far.
struct Station {
    float pitch;
    float yaw;
    float distance;
};

// Swings round the focus from one station to the other, and then gives the screen back.
Clip Sweep(CamAniType type, Station from, Station to) {
    constexpr int kSteps = 24;
    Clip::Keys positions, angles;
    // Keys at the two ends alone would not do: Rotate starts and ends at the same spot, so a
    // straight blend would not move the camera at all. The 25 keys hold it close to the arc.
    for (int step = 0; step <= kSteps; ++step) {
        // The easing is already in `share`, so the keys are evenly spaced and linear. Half way, at
        // 1.25 s, Rotate has reached a yaw of 180.
        const float progress = static_cast<float>(step) / kSteps, share = Eased(Ease::InOutSine, progress);
        const Vec3 facing = Lerp(Vec3(from.pitch, from.yaw, 0), Vec3(to.pitch, to.yaw, 0), share);
        // Stepping back from the focus against the view keeps it centred: {0, 0, 120} stands at
        // (0, 20, 30).
        const Vec3 position = kFocus - FromEuler(facing) * kForward * Lerp(from.distance, to.distance, share);
        positions.push_back({progress * kMoveSeconds, position, Ease::Linear});
        angles.push_back({progress * kMoveSeconds, facing, Ease::Linear});
    }
    return Clip(std::string(NameOf(type)), kMoveSeconds)
        .Move("", positions)
        .Turn("", angles)
        .At(kMoveSeconds, [](SceneObject& camera) { camera.SetActive(false); });
}

void AddAnimatedCamera(SceneObject& parent) {
    SceneObject& camera = AddCamera(parent, "AnimatedCamera", {}, kShowPriority, 60).Object();
    auto& animation = camera.Add<Animation>();
    // LookRatate sets the slow motion at 1.0 s of its clip and 1 again at 1.5 s, around the moment
    // when its yaw crosses 0.
    animation.Add(Sweep(CamAniType::DebugCamearAnimation, {0, 0, 120}, {0, 0, 45}))
        .Add(Sweep(CamAniType::Camear2, {40, 0, 45}, {0, 0, 120}))
        .Add(Sweep(CamAniType::Rotate, {12, 0, 45}, {12, 360, 45}))
        .Add(Sweep(CamAniType::LeftMove, {4, -25, 80}, {4, 25, 80}))
        .Add(Sweep(CamAniType::LookRatate, {-10, 50, 45}, {20, -50, 45})
                 .Call(0.4f * kMoveSeconds, &CamAnimaionMananger::SetTimeLocal, kSlowMotion)
                 .Call(0.6f * kMoveSeconds, &CamAnimaionMananger::SetTimeLocal, 1))
        .Add(Sweep(CamAniType::RearRotate, {10, 180, 45}, {5, 0, 70}));

    auto& director = camera.Add<CamAnimaionMananger>();
    director._instance = director;
    director.camear = camera;
    director.CamearAni = animation;
    director.playable = {animation, std::string(NameOf(CamAniType::Rotate))};
}

}  // namespace

void AddShowCameras(SceneObject& scene) {
    SceneObject& holder = scene.AddChild("ShowCameras");
    holder.Add<CamearShow>().m_Camera = AddCamera(holder, "ParkedCamera", {}, kShowPriority, 60);
    AddAnimatedCamera(holder);
}

}  // namespace content
