/*
 * Drives four interface effects by feeding numbers to materials or triangles to a mesh. Particles
 * get the clip rectangle of their list, a light sweep is a routine that advances a time value
 * frame by frame, a mask draws a frame of triangles around a hole, and a spotlight eases its
 * radius towards a target. The sweep and the spotlight keep their progress in fields between
 * frames.
 */
#include "game/foundation/effects/UiEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Gui.h"
#include "engine/ui/ScrollView.h"

namespace game {
namespace {

constexpr float kSpotlightSmoothing = 0.3f;

}  // namespace

void ParticleMask::OnCreate() {
    // A material of its own, since the clip differs from list to list.
    MaterialPtr& material = Object().Require<ParticleSystem>().material;
    // The particle system and `mt` share this one copy, so what SetClip writes later shows in the
    // particles.
    mt = material = std::make_shared<Material>(material ? *material : Material("particle"));
    mask = Object().GetInAncestors<ClipMask>();
    Object().GetInAncestors<ScrollView>()->onValueChanged.Add(this, [this] { SetClip(); });
    SetClip();
}

void ParticleMask::SetClip() const {
    const auto corners = mask->Layout().WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough to describe the whole rectangle.
    mt->Set("_ClipRect", Vec4(Vec2(corners[0]), Vec2(corners[2]))).Set("_UseClipRect", 1.f);
}

void SetFlowTexMaterial::OnCreate() {
    image = Object().Get<Image>();
    if (!image) return;
    imageMat = std::make_shared<Material>(shader);
    // The light's material goes on only while a sweep runs.
    image->material = nullptr;
}

void SetFlowTexMaterial::OnDisable() {
    // A stopped routine never reaches its own last line, so the material has to be taken off here.
    if (image) image->material = nullptr;
    Stop("SlowLight");
}

void SetFlowTexMaterial::OnWaitAnim(float time) {
    // Without this, two sweeps would advance the same `moveTime` and the light would run at double
    // speed.
    Stop("SlowLight");
    endMoveTime = time;
    Start("SlowLight", SlowLight());
}

Routine SetFlowTexMaterial::SlowLight() {
    image->material = imageMat;
    // The last step may overshoot: with an end time of 1 and frames of 0.4 seconds, the shader
    // sees 0.4, 0.8 and 1.2, and then the sweep ends. An end time of 0 shows nothing.
    for (moveTime = 0; moveTime < endMoveTime;) {
        moveTime += Time::Delta();
        SetShader();
        co_await NextFrame();
    }
    image->material = nullptr;
}

void SetFlowTexMaterial::SetShader() {
    // The limits are written back to the fields, even when there is no material yet.
    skewRadio = Clamp01(skewRadio);
    length = std::clamp(length, 0.f, 0.5f);
    if (!imageMat) return;
    imageMat->Set("_FlowlightColor", color)
        .Set("_Power", power)
        .Set("_MoveSpeed", speed)
        .Set("_MoveTime", moveTime);
    imageMat->Set("_LargeWidth", largeWidth)
        .Set("_LittleWidth", littleWidth)
        .Set("_SkewRadio", skewRadio)
        .Set("_Lengthlitandlar", length);
    imageMat->Set("_WidthRate", widthRate)
        .Set("_HeightRate", heightRate)
        .Set("_XOffset", xOffsetRate)
        .Set("_YOffset", yOffsetRate);
}

void HollowOutMask::SetTarget(Ref<RectLayout> target) {
    _target = target;
    // No target gives an empty hole, which Paint takes as a sign to cover everything.
    const Rect hole = target ? target->BoundsIn(Object()) : Rect{};
    _targetMin = hole.min;
    _targetMax = hole.max;
}

void HollowOutMask::Paint(const Brush& brush) const {
    const Rect hole{_targetMin, _targetMax};
    if (hole == Rect{}) return Graphic::Paint(brush);
    const Atlas::Region& white = brush.atlas->White();
    brush.Use(white.texture);
    Mesh& mesh = brush.list->mesh;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // Adds eight vertices: 0 to 3 are the outer corners and 4 to 7 the hole's, in the same order,
    // so a corner and its partner are always 4 apart.
    for (const Rect& rect : {Layout().GetRect(), hole}) {
        for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)})
            brush.AddVertex(rect.At(corner), white.uv.At(Vec2(0.5f)), GetColor());
    }
    // Each side becomes two triangles between the outer edge and the hole; nothing covers the hole
    // itself. Side 3 wraps round to corner 0 and, with `base` at 0, gives 7, 3, 0 and 7, 0, 4.
    for (std::uint32_t side = 0; side < 4; ++side) {
        const std::uint32_t from = base + side, to = base + (side + 1) % 4;
        mesh.indices.insert(mesh.indices.end(), {from + 4, from, to, from + 4, to, to + 4});
    }
}

void Guide::OnCreate() {
    const Canvas& canvas = Scenes::Find("Canvas")->Require<Canvas>();
    corners = target->Layout().WorldCorners();
    const Vec2 low = WordToCanvasPos(canvas, corners[0]), high = WordToCanvasPos(canvas, corners[2]);
    // Half the diagonal, so the circle reaches the target's corners: a target of 60 by 80 gives
    // 50.
    diameter = glm::distance(low, high) / 2;
    center = {(low + high) / 2.f, 0, 0};

    const auto& image = Object().Require<Image>();
    // Starts at the distance to this image's farthest corner, so that the circle takes in the
    // whole image at first.
    current = 0;
    for (const Vec3& corner : image.Layout().WorldCorners())
        current = std::max(current, glm::distance(WordToCanvasPos(canvas, corner), Vec2(center)));
    material = image.material;
    if (!material) throw Fault("A spotlight needs a material");
    material->Set("_Center", center).Set("_Silder", current);
}

void Guide::OnFrame() {
    // Pressing the button measures again and restarts the closing from the full radius.
    if (Services::Get<Device>().hasDebugAids && Gui::Button({}, {60, 24}, "Test")) OnCreate();
    const float next = SmoothDamp(current, diameter, yVelocity, kSpotlightSmoothing, Time::Delta());
    // `current` moves only together with the shader's value; once a step is too small to matter,
    // both rest.
    if (material && !Approximately(next, current)) material->Set("_Silder", current = next);
}

}  // namespace game
