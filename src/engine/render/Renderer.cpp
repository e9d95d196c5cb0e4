/*
 * Draws a frame: first the cameras that have a target texture, then the main view with its world
 * UI, then the screen UI. Static scenery is joined and its shadow map drawn when the scene's
 * version changes, while moving meshes are joined every frame and picked again for each view.
 * Values shared by the shaders sit in `globals`, which Use hands to a program before the
 * material's own, so they must be set before the draws that need them. GL state also carries over
 * from step to step, so the order of calls matters.
 */
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Billboards.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
// Software GL keeps the map in the process's own memory, at 8 MiB for the larger size. The smaller one
// softens shadow edges, which at 540 x 960 look as they did; in larger windows their steps show more.
constexpr int kShadowMapSize = 2048;
constexpr int kSoftwareShadowMapSize = 1024;
// Use numbers a draw's textures from unit 0, so an eighth one would land on the shadow map.
constexpr int kShadowUnit = 7;
// Software GL fills pixels on other threads, but only of what has been flushed. Handing it this many
// triangles at a time lets it fill them while the next are placed.
constexpr std::size_t kIndicesPerFlush = 3 * 12'000;
// Software GL clips every triangle that crosses the viewport's edge, and clipping costs far more than
// drawing. So there the viewport reaches this many times the picture's size past each of its edges, the
// view is shrunk to match and the scissor holds the picture: only what reaches further needs clipping.
constexpr float kGuardBand = 1;

// The view along the sun's rays that just holds the box, and whatever stands between it and the sun.
Mat4 SunView(Vec3 direction, const Bounds& box) {
    // Turns the world so that the sun's rays run along z. The box's extent along the three axes is
    // then the extent of the map.
    const Mat4 toSun = Compose({}, Inverse(LookRotation(direction)), Vec3(1));
    Vec3 min(1e9f), max(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the minimum or maximum on x, y and z: corner 5 is maximum x,
        // minimum y, maximum z.
        const Vec3 point =
            toSun * Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The near side is moved out by the box's diagonal, so that things outside the box but in the
    // sun's way still cast into it.
    return glm::ortho(min.x, max.x, min.y, max.y, min.z - glm::length(box.Size()), max.z) * toSun;
}

// The renderers that have something to draw, of those that stand still or of those that move.
std::vector<const MeshRenderer*> RenderersThat(bool standStill) {
    std::vector<const MeshRenderer*> chosen;
    for (const MeshRenderer* renderer : RenderScene::Get().renderers) {
        // Leaving out renderers without a material here lets the later filters and DrawParts use
        // the material without a null check.
        if (renderer->material && renderer->isStatic == standStill) chosen.push_back(renderer);
    }
    return chosen;
}

// Blended things are still tested against the depth but don't write it, so they hide nothing drawn
// after them.
void SetBlending(bool blends) {
    blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDepthMask(!blends);
}

void Clear(float alpha) {
    // glClear obeys the depth mask, which blending leaves off, so without this the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(bool multisample)
    : samples(multisample ? kSamples : 0),
      isSoftware(IsSoftware()),
      shadowMapSize(isSoftware ? kSoftwareShadowMapSize : kShadowMapSize) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One triangle reaching to 3 covers the whole square from -1 to 1. It is wound clockwise, as
    // glFrontFace asks, so culling keeps it.
    fullScreen.Upload({{{{-1, -1, 1}}, {{-1, 3, 1}}, {{3, -1, 1}}}, {0, 1, 2}});

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    // The map stays bound to its own unit, so Use need only tell each program the unit's number.
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    gpu::AllocateTexture(GL_DEPTH_COMPONENT16, Size(shadowMapSize));
    // Sampling the map then gives the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
}

// Needs a current GL context, as glGetString gives null without one.
bool Renderer::IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

Renderer::Statistics Renderer::Draw(const DrawList& worldUi, const DrawList& screenUi) {
    statistics = {};
    unflushed = 0;
    RenderScene& scene = RenderScene::Get();
    textures.ForgetExpired();
    // The light comes first because redrawing the static shadows reads the sun's direction and the
    // shadow box.
    SetLight();
    // The static shadow map follows this version alone, so a change to the sun or the shadow box
    // must raise it to be seen there.
    if (sceneryVersion != scene.staticVersion) UpdateStatic();
    JoinMoving();

    // Target textures are drawn before the window, so that the main view can show this frame's
    // pictures.
    for (const Camera* camera : scene.cameras) {
        if (!camera->target) continue;
        const gpu::Surface& surface = textures.SurfaceOf(camera->target, samples);
        surface.Bind();
        Clear(0);
        DrawScene(camera->GetView(), false);
        surface.Resolve();
    }

    BindWindow();
    Clear(1);
    // With no main camera the last view is drawn again. Before there has been any view, the window
    // gets just the screen UI.
    if (const Camera* camera = Camera::Main()) scene.lastView = camera->GetView();
    if (scene.lastView) DrawScreenView(*scene.lastView, worldUi);

    glDisable(GL_DEPTH_TEST);
    // Screen UI is measured in pixels from the bottom left corner. This replaces the view's
    // matrix, so it must follow the scene.
    globals.Set("_WorldToClip", glm::ortho<float>(0, Screen::Width(), 0, Screen::Height(), -1e5f, 1e5f));
    DrawRuns(screenUi, Material("ui"), true);
    return statistics;
}

// Straight into the window, unless smoothing or an effect needs a picture to work on.
void Renderer::DrawScreenView(const View& view, const DrawList& worldUi) {
    const Camera* camera = Camera::Main();
    ImageEffect* effect = camera ? camera->Object().First<ImageEffect>() : nullptr;
    const MaterialPtr effectMaterial = effect ? effect->PrepareImageEffect() : nullptr;
    const gpu::Surface* surface = nullptr;
    // Multisampling needs the extra picture even without an effect, and it is then copied to the
    // window as it is.
    if (samples > 0 || effectMaterial) {
        const Size size(Screen::Width(), Screen::Height());
        if (!sceneTexture || sceneTexture->GetSize() != size) sceneTexture = std::make_shared<Texture>(size);
        surface = &textures.SurfaceOf(sceneTexture, samples);
        surface->Bind();
        Clear(1);
    }
    DrawScene(view, true);
    // Drawn into the same picture as the scene, so an effect works on the world UI too.
    DrawRuns(worldUi, Material("ui"), false);
    if (!surface) return;

    // The samples must be resolved before the texture is read below.
    surface->Resolve();
    BindWindow();
    SetBlending(false);
    DrawFullScreen(effectMaterial ? *effectMaterial : Material("copy"), sceneTexture);
}

void Renderer::DrawScene(const View& view, bool hasSky) {
    glm::ivec4 picture;
    // Reads back the viewport that the caller has just bound, as x, y, width and height, so one
    // path serves both window and textures.
    glGetIntegerv(GL_VIEWPORT, &picture.x);
    const float widening = isSoftware ? 1 + 2 * kGuardBand : 1;
    // In software the view shrinks to a third. At a width of 540 the viewport then runs from -540
    // to 1080, and the view's right edge, now at 1/3, still lands on pixel 540.
    const Mat4 clipping = glm::scale(Mat4(1), {1 / widening, 1 / widening, 1}) * view.WorldToClip();
    const auto widen = [&] {
        const glm::ivec2 margin = glm::ivec2(Vec2(picture.z, picture.w) * (widening - 1) / 2.f);
        glViewport(picture.x - margin.x, picture.y - margin.y, picture.z + 2 * margin.x,
                   picture.w + 2 * margin.y);
    };
    SetView(view, clipping);
    // Culling uses the view as it is, not the shrunk one, or it would keep what lies in the margin
    // outside the picture.
    const Frustum frustum(view.WorldToClip());
    const auto isOnLayer = [&](const MeshRenderer& r) {
        // Bit n of the mask stands for layer n, so a mask of 5 shows layers 0 and 2.
        return (view.layers >> r.Object().Layer() & 1) != 0;
    };
    const auto isSeen = [&](const MeshRenderer& r) {
        return isOnLayer(r) && frustum.Touches(r.WorldSphere());
    };
    const auto isSolid = [&](const MeshRenderer& r) { return !r.material->isTransparent && isSeen(r); };
    const auto isClear = [&](const MeshRenderer& r) { return r.material->isTransparent && isSeen(r); };
    const auto castsIntoView = [&](const MeshRenderer& r) {
        const Vec4 sphere = r.WorldSphere();
        // How far a ray travels for each unit it falls. At a sun height of -0.5 this is 2, so a
        // centre 10 above the floor slides 20 along the ray and lands on it. The limit of 0.1
        // keeps a level sun from giving endless shadows.
        const float slant = 1 / std::max(-sunDirection.y, 0.1f);
        const Vec3 fallen = Vec3(sphere) + sunDirection * slant * (sphere.y - atmosphere.shadowBox.min.y);
        // The sphere grows by the slant too, since a low sun draws a shadow out. Views without a
        // sky get no ground shadows.
        return hasSky && r.castsShadow && isOnLayer(r) && frustum.Touches({fallen, sphere.w * slant});
    };
    // The solid, clear and shadow draws below all choose from this one pick, so it must also hold
    // casters that are out of sight themselves.
    moving.Pick([&](const MeshRenderer& r) { return isSeen(r) || castsIntoView(r); });
    scenery.PickSeen(view, clipping);

    glEnable(GL_SCISSOR_TEST);
    // Holds drawing to the picture while the viewport reaches past it.
    glScissor(picture.x, picture.y, picture.z, picture.w);
    widen();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    SetBlending(false);
    DrawParts(moving, isSolid);
    DrawParts(scenery, isSolid);
    if (hasSky) {
        // The full-screen triangle isn't shrunk with the view, so in the wide viewport the sky
        // would come out too large.
        glViewport(picture.x, picture.y, picture.z, picture.w);
        DrawFullScreen(Material("sky"));
        widen();
    }

    SetBlending(true);
    // Shadows go onto the finished solids, before anything see-through is blended over them.
    DrawGroundShadows(castsIntoView);
    DrawParts(scenery, isClear);
    DrawParts(moving, isClear);
    DrawBillboards(view);
    // What follows, such as the world UI, is drawn with the plain view again, so viewport and
    // matrix go back together.
    glViewport(picture.x, picture.y, picture.z, picture.w);
    glDisable(GL_SCISSOR_TEST);
    SetView(view, view.WorldToClip());
}

// What moves is joined once a frame, whichever views see it, so that what stood still is not placed again.
void Renderer::JoinMoving() {
    moving.Join(RenderersThat(false));
}

// Neighbouring parts that pass the filter and share a material are one draw.
void Renderer::DrawParts(const JoinedMeshes& batch, const Filter& filter, const Material* override) {
    const Material* material = nullptr;
    std::size_t first = 0, count = 0;
    const auto flush = [&] {
        // The count is tested first because the material is still null when the first part
        // arrives.
        if (count > 0 && Use(*material)) Submit(batch.Geometry(), first, count);
        count = 0;
    };
    for (const JoinedMeshes::Part& part : batch.Picked()) {
        if (!filter(*part.renderer)) continue;
        const Material* wanted = override ? override : part.renderer->material.get();
        // Parts at 0 with 30 indices and at 30 with 60 become one draw of 90. A part that was
        // filtered out leaves a gap, which starts a new draw.
        if (wanted != material || part.firstIndex != first + count) {
            flush();
            material = wanted;
            first = part.firstIndex;
        }
        count += part.count;
    }
    flush();
}

void Renderer::UpdateStatic() {
    sceneryVersion = RenderScene::Get().staticVersion;
    scenery.Join(RenderersThat(true));
    // Only casters are picked, so the depth pass below can let every part through.
    scenery.Pick([](const MeshRenderer& renderer) { return renderer.castsShadow; });

    const Mat4 sunView = SunView(sunDirection, atmosphere.shadowBox);
    // The second matrix also takes clip space from -1..1 to the 0..1 of a texture and its depths:
    // -1 gives 0, and 1 gives 1. It stays in the globals for later frames.
    globals.Set("_WorldToClip", sunView).Set("_WorldToShadow", Compose(Vec3(0.5f), {}, Vec3(0.5f)) * sunView);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowMapSize, shadowMapSize);
    // This also opens the depth mask, without which the clear below would do nothing.
    SetBlending(false);
    // Must come before the scissor is turned on, or the rim would keep its old depths.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The rim stays clear, so whatever lies outside the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, shadowMapSize - 2, shadowMapSize - 2);
    glEnable(GL_DEPTH_TEST);
    // Triangles facing away from the sun cast as well, so single-sided sheets have shadows.
    // DrawScene turns culling on again.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the sun, so that lit faces don't shade
    // themselves.
    glPolygonOffset(2, 8);
    const Material depthOnly("depth");
    DrawParts(
        scenery, [](const MeshRenderer&) { return true; }, &depthOnly);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

// Moving things are flattened onto the floor. The stencil darkens each pixel once.
void Renderer::DrawGroundShadows(const Filter& filter) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    // The first visible pixel raises the stencil from 0 to 1, and later ones there fail the test.
    // Pixels hidden by depth leave it alone. This counts on Clear having zeroed the stencil for
    // the view.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    const Material flattened("ground_shadow");
    // Multiplies what is there by the shadow's colour: 0.5 under a shadow of 0.6 becomes 0.3.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    DrawParts(moving, filter, &flattened);
    // Later blended draws count on the mode set in the constructor.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_STENCIL_TEST);
}

void Renderer::DrawBillboards(const View& view) {
    DrawList list;
    for (const Billboards* source : RenderScene::Get().billboards) {
        if ((view.layers >> source->Object().Layer() & 1) == 0) continue;
        // Neighbouring sources with the same material share a run, and so a draw. The triangles
        // are built anew for each view.
        list.Use({.material = source->material});
        source->AppendTriangles(list.mesh, view);
    }
    DrawRuns(list, Material("particle"), false);
}

void Renderer::DrawRuns(const DrawList& list, const Material& plain, bool clips) {
    if (list.mesh.indices.empty()) return;
    stream.Upload(list.mesh);
    SetBlending(true);
    // Triangles in the list may be wound either way.
    glDisable(GL_CULL_FACE);
    if (clips) glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < list.runs.size(); ++i) {
        const auto& [style, first] = list.runs[i];
        // A run ends where the next begins, and the last one at the end of the indices. A style
        // with nothing added to it gives an empty run, which is skipped.
        const std::size_t end =
            i + 1 < list.runs.size() ? list.runs[i + 1].firstIndex : list.mesh.indices.size();
        const Vec2 screen(Screen::Width(), Screen::Height());
        // The default clip of a billion each way shrinks to the whole screen here.
        const glm::ivec4 box = glm::round(glm::clamp(style.clip, Vec4(0), Vec4(screen, screen)));
        // Moved over by the screen's left edge, as the viewport is. A box turned inside out
        // becomes empty, since GL refuses negative sizes.
        glScissor(Screen::Left() + box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
        if (end > first && Use(style.material ? *style.material : plain, style.texture))
            Submit(stream, first, end - first);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawFullScreen(const Material& material, const TexturePtr& texture) {
    if (Use(material, texture)) Submit(fullScreen, 0, 3);
}

bool Renderer::Use(const Material& material, const TexturePtr& mainTexture) {
    // The program is made when its shader is first used and found by name from then on, so
    // materials that differ only in parameters share it.
    gpu::Program& program = programs.try_emplace(material.shader, material.shader).first->second;
    if (!program.Use()) return false;
    int unit = 0;
    const auto set = [&]<class T>(const std::string& name, const T& value) {
        if constexpr (std::is_same_v<T, TexturePtr>) {
            textures.Bind(value, unit);
            program.Set(name, unit++);
        } else {
            program.Set(name, value);
        }
    };
    // The material comes after the globals, so its value wins where both set the same name. The
    // main texture below wins over both.
    for (const Material* source : {static_cast<const Material*>(&globals), &material}) {
        for (const auto& entry : source->parameters)
            std::visit([&](const auto& value) { set(entry.first, value); }, entry.second);
    }
    if (mainTexture) set(std::string(Material::kMainTexture), mainTexture);
    program.Set("_ShadowMap", kShadowUnit);
    return true;
}

void Renderer::Submit(const gpu::Geometry& geometry, std::size_t firstIndex, std::size_t count) {
    statistics.triangles += static_cast<int>(count / 3);
    while (count > 0) {
        // With 30,000 indices waiting, a draw of 10,000 is split into 6,000, a flush, and 4,000.
        // The limit is a multiple of three, so whole triangles stay whole.
        const std::size_t share = isSoftware ? std::min(count, kIndicesPerFlush - unflushed) : count;
        geometry.Draw(firstIndex, share);
        ++statistics.drawCalls;
        firstIndex += share;
        count -= share;
        unflushed = (unflushed + share) % kIndicesPerFlush;
        if (isSoftware && unflushed == 0) glFlush();
    }
}

void Renderer::SetView(const View& view, const Mat4& clipping) {
    globals.Set("_WorldToClip", clipping).Set("_Eye", Vec4(view.position, 1));
    // Takes a point on the picture to a direction in the world. It uses the view's own projection,
    // not `clipping`, because full-screen draws aren't shrunk.
    globals.Set("_ClipToDirection",
                Compose({}, view.rotation, {1 / view.projection[0].x, 1 / view.projection[1].y, 1}));
}

void Renderer::SetLight() {
    const Ref<Light> light = RenderScene::Get().light;
    // Without a light the default air and a fixed sun direction stand in, so every global below is
    // still set.
    atmosphere = light ? light->atmosphere : Atmosphere{};
    sunDirection = light ? light->Object().Forward() : FromEuler({45, 30, 0}) * kForward;
    globals.Set("_SunDirection", Vec4(sunDirection, 0))
        .Set("_Sun", atmosphere.sun)
        .Set("_SunGlow", atmosphere.sunGlow);
    globals.Set("_SkyLight", atmosphere.skyLight).Set("_GroundLight", atmosphere.groundLight);
    globals.Set("_Fill", atmosphere.fill).Set("_SkyBand", atmosphere.skyBand);
    globals.Set("_Zenith", atmosphere.zenith).Set("_Horizon", atmosphere.horizon);
    // The second number is one over the haze's depth, 1/2250 by default, so the start and end must
    // differ.
    globals.Set("_Haze", Vec4(atmosphere.hazeStart, 1 / (atmosphere.hazeEnd - atmosphere.hazeStart), 0, 0));
    globals.Set("_Floor", atmosphere.shadowBox.min.y);
}

void Renderer::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::Left(), 0, Screen::Width(), Screen::Height());
}

Picture Renderer::ReadWindow() const {
    Picture picture(Screen::WindowSize());
    const Size size = picture.size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL gives the bottom row first, so rows are swapped end for end. With a height of 5, rows 0
    // and 1 change with 4 and 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    // Blending leaves arbitrary alpha in the window, so the picture is made opaque.
    for (Picture::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace engine
