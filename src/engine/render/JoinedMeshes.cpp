#include "engine/render/JoinedMeshes.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

void JoinedMeshes::Join(std::vector<const MeshRenderer*> chosen) {
    std::vector<const Material*> materials;
    for (const MeshRenderer* renderer : chosen) {
        if (std::ranges::count(materials, renderer->material.get()) == 0)
            materials.push_back(renderer->material.get());
    }
    std::ranges::stable_sort(
        chosen, {}, [&](const MeshRenderer* r) { return std::ranges::find(materials, r->material.get()); });

    if (kind == Kind::Moving && IsLaidOutAs(chosen)) {
        PlaceMoved();
    } else {
        LayOut(chosen);
    }
}

bool JoinedMeshes::IsLaidOutAs(const std::vector<const MeshRenderer*>& chosen) const {
    if (chosen.size() != whole.size()) return false;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (chosen[i] != whole[i].renderer || chosen[i]->SharedMesh() != placements[i].mesh ||
            Mirrors(chosen[i]->Object().WorldMatrix()) != Mirrors(placements[i].matrix))
            return false;
    }
    return true;
}

void JoinedMeshes::LayOut(const std::vector<const MeshRenderer*>& chosen) {
    ++joins;
    placed.vertices.clear();
    placed.indices.clear();
    whole.clear();
    placements.clear();
    // A scene's scenery is tens of thousands of vertices: grown by doubling, its copies would outweigh it.
    std::size_t vertexCount = 0, indexCount = 0;
    for (const MeshRenderer* renderer : chosen) {
        vertexCount += renderer->GetMesh().vertices.size();
        indexCount += renderer->GetMesh().indices.size();
    }
    // Cleared, they keep nothing worth copying: one that must grow lets go of its memory first, rather than
    // hold it beside the larger block until that is made. Moving things grow by an arrow at each shot.
    if (placed.vertices.capacity() < vertexCount) placed.vertices = std::vector<Vertex>();
    if (placed.indices.capacity() < indexCount) placed.indices = std::vector<std::uint32_t>();
    placed.vertices.reserve(vertexCount);
    placed.indices.reserve(indexCount);
    whole.reserve(chosen.size());
    placements.reserve(chosen.size());
    for (const MeshRenderer* renderer : chosen) {
        const Mat4& matrix = renderer->Object().WorldMatrix();
        whole.push_back({renderer, placed.indices.size(), renderer->GetMesh().indices.size()});
        placements.push_back({renderer->SharedMesh(), matrix, renderer->tint, placed.vertices.size()});
        Append(placed, renderer->GetMesh(), matrix, renderer->tint);
    }
    geometry.Upload(placed);
    picked = whole;
    if (kind == Kind::Moving) {
        uploadedIndices = placed.indices;
        return;
    }

    // Scenery is culled by its facets, and never placed again. What is seen changes its indices all the
    // time, so no copy of the uploaded ones is kept to compare with.
    facets = Facets(placed);
    // Assigned braces, a vector would keep its memory; an empty one moved in takes it.
    placed.vertices = std::vector<Vertex>();
    placements = std::vector<Placement>();
    uploadedIndices = std::vector<std::uint32_t>();
}

// Whatever moved, or changed its tint, is placed again, and the vertices from the first to the last of them
// are sent once.
void JoinedMeshes::PlaceMoved() {
    std::size_t first = placed.vertices.size(), end = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const MeshRenderer& renderer = *whole[i].renderer;
        Placement& placement = placements[i];
        const Mat4& matrix = renderer.Object().WorldMatrix();
        if (matrix == placement.matrix && renderer.tint == placement.tint) continue;
        placement.matrix = matrix;
        placement.tint = renderer.tint;
        const std::vector<Vertex>& source = placement.mesh->vertices;
        PlaceVertices(std::span(placed.vertices).subspan(placement.firstVertex), source, matrix,
                      renderer.tint);
        first = std::min(first, placement.firstVertex);
        end = std::max(end, placement.firstVertex + source.size());
    }
    if (first < end) geometry.UpdateVertices(first, std::span(placed.vertices).subspan(first, end - first));
}

void JoinedMeshes::Pick(const Filter& filter) {
    seen.reset();
    pickedIndices.clear();
    picked.clear();
    for (const Part& part : whole) {
        if (!filter(*part.renderer)) continue;
        picked.push_back({part.renderer, pickedIndices.size(), part.count});
        const auto source = placed.indices.begin() + static_cast<std::ptrdiff_t>(part.firstIndex);
        pickedIndices.insert(pickedIndices.end(), source, source + static_cast<std::ptrdiff_t>(part.count));
    }
    UploadPicked();
}

// Software GL clips a batch of vertices as a whole when any of its triangles crosses the edge of the space
// it draws in, and clipping costs far more than drawing. So the opaque triangles that reach past that edge
// are drawn apart, after the rest; see-through ones keep their order, which their blending depends on.
void JoinedMeshes::PickSeen(const View& view, const Mat4& clipping) {
    const SeenKey key{view.WorldToClip(), clipping, view.position, view.layers, joins};
    if (seen == key) return;
    seen = key;

    const Frustum frustum(key.worldToClip), clipped(clipping);
    const bool isOrthographic = view.projection[3].w != 0;
    const Vec4 eye = isOrthographic ? Vec4(view.rotation * -kForward, 0) : Vec4(view.position, 1);
    pickedIndices.clear();
    picked.clear();
    acrossIndices.clear();
    std::vector<Part> across;
    for (const Part& part : whole) {
        const MeshRenderer& renderer = *part.renderer;
        const Vec4 sphere = renderer.WorldSphere();
        if ((view.layers >> renderer.Object().Layer() & 1) == 0 || !frustum.Touches(sphere)) continue;
        const std::size_t first = pickedIndices.size(), firstAcross = acrossIndices.size();
        std::vector<std::uint32_t>& edge = renderer.material->isTransparent ? pickedIndices : acrossIndices;
        // Most parts stand wholly in view, and their triangles need no test but which way they face.
        facets.AppendSeen(pickedIndices, edge, part.firstIndex, part.count, eye, frustum,
                          frustum.Across(sphere, Frustum::kAllPlanes), clipped,
                          clipped.Across(sphere, Frustum::kAllPlanes));
        picked.push_back({part.renderer, first, pickedIndices.size() - first});
        if (acrossIndices.size() > firstAcross)
            across.push_back({part.renderer, firstAcross, acrossIndices.size() - firstAcross});
    }
    for (Part& part : across) {
        part.firstIndex += pickedIndices.size();
        picked.push_back(part);
    }
    pickedIndices.insert(pickedIndices.end(), acrossIndices.begin(), acrossIndices.end());
    geometry.UploadIndices(pickedIndices);
    uploadedIndices = std::vector<std::uint32_t>();
}

// Most frames pick what the last one did.
void JoinedMeshes::UploadPicked() {
    if (pickedIndices == uploadedIndices) return;
    geometry.UploadIndices(pickedIndices);
    std::swap(uploadedIndices, pickedIndices);
}

}  // namespace engine
