#pragma once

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

    const gpu::Geometry& Geometry() const { return geometry; }
    // Their indices are the picked ones.
    const std::vector<Part>& Picked() const { return picked; }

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
    std::vector<Placement> placements;
    // The placed vertices and all their indices, kept for things that move.
    Mesh placed;
    std::vector<std::uint32_t> pickedIndices;
    std::vector<std::uint32_t> uploadedIndices;
    // The picked scenery triangles across the edge of the view, before they join the rest.
    std::vector<std::uint32_t> acrossIndices;
    Facets facets;
    int joins = 0;
    std::optional<SeenKey> seen;
};

}  // namespace engine
