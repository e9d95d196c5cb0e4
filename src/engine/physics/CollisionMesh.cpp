#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Fault.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

struct NearestFront : btTriangleRaycastCallback {
    NearestFront(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        nearest = {fraction, FromBullet(normal)};
        return fraction;
    }

    std::optional<CollisionMesh::Crossing> nearest;
};

btIndexedMesh IndexedPart(const Mesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices[0].position);
    part.m_vertexStride = sizeof(Vertex);
    return part;
}

// Faces of one part have vertices of their own, so the parts are found by where the corners lie. Meshes of
// scenery have tens of thousands of vertices, so places are told apart by sorting rather than by a tree.
using Corner = std::uint32_t;

std::vector<Vec3> Positions(const Mesh& mesh) {
    std::vector<Vec3> corners;
    corners.reserve(mesh.vertices.size());
    // Adding nothing turns -0 into 0, which stand for one place.
    for (const Vertex& vertex : mesh.vertices) corners.push_back(vertex.position + 0.f);
    return corners;
}

// The first vertex at each place stands for all the vertices there.
std::vector<Corner> CornerIds(const std::vector<Vec3>& corners) {
    std::vector<Corner> order(corners.size());
    std::iota(order.begin(), order.end(), 0);
    const auto place = [&](Corner i) { return std::tie(corners[i].x, corners[i].y, corners[i].z); };
    std::ranges::stable_sort(order, [&](Corner a, Corner b) { return place(a) < place(b); });
    std::vector<Corner> ids(corners.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const bool isNewPlace = k == 0 || place(order[k - 1]) != place(order[k]);
        ids[order[k]] = isNewPlace ? order[k] : ids[order[k - 1]];
    }
    return ids;
}

std::uint64_t EdgeKey(Corner a, Corner b) {
    return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

// The triangles of each part, as indices, in the order in which the mesh has them. Triangles belong to one
// part when they share an edge; solids that only meet at a corner stay apart.
std::vector<std::vector<std::uint32_t>> ConnectedParts(const Mesh& mesh, const std::vector<Corner>& ids) {
    const std::size_t triangles = mesh.indices.size() / 3;
    std::vector<std::size_t> root(triangles);
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t t) {
        while (root[t] != t) t = root[t] = root[root[t]];
        return t;
    };
    std::unordered_map<std::uint64_t, std::size_t> edges;
    edges.reserve(triangles * 2);
    for (std::size_t t = 0; t < triangles; ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Corner a = ids[mesh.indices[t * 3 + k]], b = ids[mesh.indices[t * 3 + (k + 1) % 3]];
            const auto [known, isNew] = edges.try_emplace(EdgeKey(a, b), t);
            if (!isNew) root[find(t)] = find(known->second);
        }
    }
    // Parts in the order of the triangles that stand for them.
    std::vector<std::size_t> partOf(triangles, triangles);
    std::vector<std::pair<std::size_t, std::vector<std::uint32_t>>> parts;
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::size_t r = find(t);
        if (partOf[r] == triangles) {
            partOf[r] = parts.size();
            parts.emplace_back(r, std::vector<std::uint32_t>{});
        }
        auto& part = parts[partOf[r]].second;
        for (std::size_t k = 0; k < 3; ++k) part.push_back(mesh.indices[t * 3 + k]);
    }
    std::ranges::sort(parts, {}, &std::pair<std::size_t, std::vector<std::uint32_t>>::first);
    std::vector<std::vector<std::uint32_t>> result;
    result.reserve(parts.size());
    for (auto& [key, part] : parts) result.push_back(std::move(part));
    return result;
}

// Closed when each edge is met once each way, by triangles that face out alike.
bool IsClosed(const std::vector<std::uint32_t>& part, const std::vector<Corner>& ids) {
    std::unordered_map<std::uint64_t, int> edges;
    edges.reserve(part.size());
    for (std::size_t i = 0; i < part.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Corner from = ids[part[i + k]], to = ids[part[i + (k + 1) % 3]];
            if (from == to) continue;
            edges[EdgeKey(from, to)] += from < to ? 1 : -1;
        }
    }
    return std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; });
}

// The corners of a part, each place once, in the order in which the part first has them.
std::vector<Vec3> CornersOf(const std::vector<std::uint32_t>& part, const std::vector<Vec3>& corners,
                            const std::vector<Corner>& ids) {
    std::unordered_set<Corner> seen;
    std::vector<Vec3> result;
    for (std::uint32_t index : part) {
        if (seen.insert(ids[index]).second) result.push_back(corners[index]);
    }
    return result;
}

// Convex when no corner stands in front of any face.
bool IsConvex(const std::vector<std::uint32_t>& part, const std::vector<Vec3>& corners,
              const std::vector<Vec3>& places) {
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const Vec3& place : places) {
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    constexpr float kTolerance = 1e-4f;
    const float slack = glm::distance(low, high) * kTolerance;
    for (std::size_t i = 0; i < part.size(); i += 3) {
        const Vec3 a = corners[part[i]];
        const Vec3 normal = glm::cross(corners[part[i + 1]] - a, corners[part[i + 2]] - a);
        const float length = glm::length(normal);
        if (length == 0) continue;
        for (const Vec3& place : places) {
            if (glm::dot(place - a, normal) / length > slack) return false;
        }
    }
    return true;
}

}  // namespace

CollisionMesh::CollisionMesh(MeshPtr source) : mesh(std::move(source)) {
    if (!mesh || mesh->indices.empty()) throw Fault("A collider needs at least one triangle");
    const Bounds bounds = BoundsOf(*mesh);
    center = bounds.Center();
    halfSize = bounds.Size() / 2.f;
}

CollisionMesh::~CollisionMesh() = default;

std::optional<CollisionMesh::Crossing> CollisionMesh::Cross(Vec3 from, Vec3 to) {
    NearestFront search(from, to);
    Triangles().performRaycast(&search, ToBullet(from), ToBullet(to));
    return search.nearest;
}

// The vertices are gone over once for all the directions: a mesh of pieces has thousands, and a pass for each
// direction would fetch them all 27 times.
const std::vector<Vec3>& CollisionMesh::OutermostPoints() {
    if (outermost) return *outermost;
    constexpr int kDirections = 27;
    std::array<Vec3, kDirections> directions;
    for (int code = 0; code < kDirections; ++code)
        directions[code] = Vec3(code % 3 - 1, code / 3 % 3 - 1, code / 9 - 1) / glm::max(halfSize, 1e-3f);
    // The first vertex that reaches farthest in each direction.
    std::array<float, kDirections> farthest;
    std::array<std::size_t, kDirections> chosen{};
    const std::vector<Vertex>& vertices = mesh->vertices;
    for (int code = 0; code < kDirections; ++code)
        farthest[code] = glm::dot(vertices[0].position, directions[code]);
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const Vec3 position = vertices[i].position;
        for (int code = 0; code < kDirections; ++code) {
            const float reach = glm::dot(position, directions[code]);
            if (reach > farthest[code]) {
                farthest[code] = reach;
                chosen[code] = i;
            }
        }
    }
    std::vector<Vec3>& points = outermost.emplace();
    for (const std::size_t i : chosen) {
        const Vec3 point = vertices[i].position;
        if (std::ranges::find(points, point) == points.end()) points.push_back(point);
    }
    return points;
}

const CollisionMesh::Solids& CollisionMesh::Parts() {
    if (solids) return *solids;
    solids = std::make_unique<Solids>();
    const std::vector<Vec3> corners = Positions(*mesh);
    const std::vector<Corner> ids = CornerIds(corners);
    for (const std::vector<std::uint32_t>& part : ConnectedParts(*mesh, ids)) {
        std::vector<Vec3> places;
        if (IsClosed(part, ids)) places = CornersOf(part, corners, ids);
        if (!places.empty() && IsConvex(part, corners, places)) {
            solids->hulls.push_back(std::move(places));
        } else {
            solids->rest.insert(solids->rest.end(), part.begin(), part.end());
        }
    }
    if (solids->rest.empty()) return *solids;
    btIndexedMesh rest = IndexedPart(*mesh);
    rest.m_numTriangles = static_cast<int>(solids->rest.size() / 3);
    rest.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(solids->rest.data());
    solids->restView = std::make_unique<btTriangleIndexVertexArray>();
    solids->restView->addIndexedMesh(rest);
    solids->restTree = std::make_unique<btBvhTriangleMeshShape>(solids->restView.get(), true);
    return *solids;
}

std::shared_ptr<btCollisionShape>& CollisionMesh::ShapeAt(std::string_view kind, Vec3 scale) {
    return shapes[{kind, scale.x, scale.y, scale.z}];
}

btBvhTriangleMeshShape& CollisionMesh::Triangles() {
    if (tree) return *tree;
    view = std::make_unique<btTriangleIndexVertexArray>();
    view->addIndexedMesh(IndexedPart(*mesh));
    tree = std::make_unique<btBvhTriangleMeshShape>(view.get(), true);
    return *tree;
}

}  // namespace engine
