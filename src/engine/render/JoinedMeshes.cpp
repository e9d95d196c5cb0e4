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
    uploadedIndices = placed.indices;
    if (kind == Kind::Moving) return;

    // Scenery is culled by its facets, and never placed again.
    facets = Facets(placed);
    placed.vertices = {};
    placements = {};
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

void JoinedMeshes::PickSeen(const View& view) {
    const SeenKey key{view.WorldToClip(), view.position, view.layers, joins};
    if (seen == key) return;
    seen = key;

    const Frustum frustum(key.worldToClip);
    const bool isOrthographic = view.projection[3].w != 0;
    const Vec4 eye = isOrthographic ? Vec4(view.rotation * -kForward, 0) : Vec4(view.position, 1);
    pickedIndices.clear();
    picked.clear();
    for (const Part& part : whole) {
        const MeshRenderer& renderer = *part.renderer;
        if ((view.layers >> renderer.Object().Layer() & 1) == 0 || !frustum.Touches(renderer.WorldSphere()))
            continue;
        const std::size_t first = pickedIndices.size();
        facets.AppendSeen(pickedIndices, part.firstIndex, part.count, eye, frustum);
        picked.push_back({part.renderer, first, pickedIndices.size() - first});
    }
    geometry.UploadIndices(pickedIndices);
    uploadedIndices.clear();
}

// Most frames pick what the last one did.
void JoinedMeshes::UploadPicked() {
    if (pickedIndices == uploadedIndices) return;
    geometry.UploadIndices(pickedIndices);
    std::swap(uploadedIndices, pickedIndices);
}

}  // namespace engine
