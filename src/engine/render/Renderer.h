#pragma once

#include "engine/render/JoinedMeshes.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"

namespace engine {

// Draws the running scene with the current GL context. Meshes are placed on the processor and joined by
// material, the static ones once and the moving ones when they move, so a frame is a handful of draws.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit Renderer(bool multisample);

    static bool IsSoftware();

    // `worldUi` is drawn into the scene; `screenUi`, in screen pixels, over it.
    Statistics Draw(const DrawList& worldUi, const DrawList& screenUi);
    Picture ReadWindow() const;
    // Lets go at once of the GL side of the textures that nothing holds any more, which a draw does anyway.
    void ForgetUnusedTextures() { textures.ForgetExpired(); }

private:
    using Filter = JoinedMeshes::Filter;

    void DrawScreenView(const View& view, const DrawList& worldUi);
    void DrawScene(const View& view, bool hasSky);
    void DrawParts(const JoinedMeshes& batch, const Filter& filter, const Material* override = nullptr);
    void UpdateStatic();
    void JoinMoving();
    void DrawGroundShadows(const Filter& filter);
    void DrawBillboards(const View& view);
    void DrawRuns(const DrawList& list, const Material& plain, bool clips);
    void DrawFullScreen(const Material& material, const TexturePtr& texture = nullptr);
    bool Use(const Material& material, const TexturePtr& mainTexture = nullptr);
    void Submit(const gpu::Geometry& geometry, std::size_t firstIndex, std::size_t count);
    // `clipping` takes the world to the clip space that GL draws in.
    void SetView(const View& view, const Mat4& clipping);
    void SetLight();
    static void BindWindow();

    int samples;
    bool isSoftware;
    int shadowMapSize;
    // Indices drawn since the last flush.
    std::size_t unflushed = 0;
    std::map<std::string, gpu::Program, std::less<>> programs;
    gpu::Textures textures;
    // What every shader may read, beside its material's parameters.
    Material globals{""};
    Atmosphere atmosphere;
    Vec3 sunDirection;

    JoinedMeshes scenery{JoinedMeshes::Kind::Scenery};
    int sceneryVersion = -1;
    JoinedMeshes moving{JoinedMeshes::Kind::Moving};
    gpu::Geometry stream;
    gpu::Geometry fullScreen;
    gpu::TextureName shadowMap;
    gpu::FramebufferName shadowFramebuffer;
    TexturePtr sceneTexture;
    Statistics statistics;
};

}  // namespace engine
