#pragma once

#include <array>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/Gpu.h"

namespace engine {

class MeshRenderer;

// Meshes placed on the processor and joined, by material, into one buffer, so that a frame is a handful of
// draws. Each view then picks the parts, or for scenery the triangles, that it can see.
class JoinedMeshes {
public:
    // One renderer's share of the indices.
    struct Part {
        const MeshRenderer* renderer;
        std::size_t firstIndex;
        std::size_t count;
    };

    using Filter = std::function<bool(const MeshRenderer&)>;

    // Where moving things' shadows lie: flat on a level floor, cast along the sun's rays.
    struct Floor {
        Vec3 sunDirection;
        float height;
    };

    // What a view draws of moving things, each from its own share of the picked indices.
    enum class Pass { Solid, Clear, Shadow };

    // Things that move keep a copy of their placed vertices, so that only what has moved is placed again.
    // Scenery is placed once and split into facets for culling.
    enum class Kind { Moving, Scenery };

    explicit JoinedMeshes(Kind kind) : kind(kind) {}

    // Places the meshes of the chosen renderers, grouped by material, and picks them all.
    void Join(std::vector<const MeshRenderer*> chosen);
    // Picks the whole parts that pass the filter.
    void Pick(const Filter& filter);
    // Of the scenery on the view's layers, picks the triangles that face it and touch its frustum. What the
    // same view saw last is kept. `clipping` takes the world to the clip space that GL draws in.
    void PickSeen(const View& view, const Mat4& clipping);
    // Of moving things, picks for each pass the triangles that face the view and touch it: the solid and the
    // see-through ones as they stand, the shadows as they lie on the floor. GL would turn the others away
    // only after placing their corners, which is most of what a triangle costs software GL. Those whose
    // shader moves their corners are left whole to GL, which alone knows where they end up.
    void PickFacing(const View& view, const Floor& floor, const Filter& solid, const Filter& clear,
                    const Filter& shadow, const Filter& movesCorners);

    const gpu::Geometry& Geometry() const { return geometry; }
    // Their indices are the picked ones.
    const std::vector<Part>& Picked() const { return picked; }
    const std::vector<Part>& Picked(Pass pass) const { return passes[static_cast<int>(pass)]; }

private:
    // What a moving part was placed with, to tell whether it has moved since.
    struct Placement {
        MeshPtr mesh;
        Mat4 matrix;
        Color tint;
        std::size_t firstVertex;
    };

    // Where the indices picked for a view came from.
    struct SeenKey {
        Mat4 worldToClip;
        Mat4 clipping;
        Vec3 position;
        std::uint32_t layers;
        int joins;

        bool operator==(const SeenKey&) const = default;
    };

    bool IsLaidOutAs(const std::vector<const MeshRenderer*>& chosen) const;
    void LayOut(const std::vector<const MeshRenderer*>& chosen);
    void PlaceMoved();
    void UploadPicked();

    Kind kind;
    gpu::Geometry geometry;
    std::vector<Part> whole;
    std::vector<Part> picked;
    std::array<std::vector<Part>, 3> passes;
    std::vector<Placement> placements;
    // The placed vertices and all their indices, kept for things that move.
    Mesh placed;
    std::vector<std::uint32_t> pickedIndices;
    std::vector<std::uint32_t> uploadedIndices;
    // The picked scenery triangles across the edge of the view, before they join the rest.
    std::vector<std::uint32_t> acrossIndices;
    // The moving triangles picked for each pass, before they are joined.
    std::array<std::vector<std::uint32_t>, 3> passIndices;
    Facets facets;
    int joins = 0;
    std::optional<SeenKey> seen;
};

}  // namespace engine
