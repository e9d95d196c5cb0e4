#include "engine/core/Random.h"
#include "engine/meshkit/Shape.h"

namespace engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),
            Lerp(Color(a.color), Color(b.color), t), Lerp(a.uv, b.uv, t)};
}

// Across the longest side, at a slant.
Vec3 CutDirection(Vec3 size, RandomStream& random) {
    const float longest = std::max({size.x, size.y, size.z});
    const Vec3 slant(random.Float(-0.6f, 0.6f), random.Float(-0.6f, 0.6f), random.Float(-0.6f, 0.6f));
    const int axis = size.x == longest ? 0 : size.y == longest ? 1 : 2;
    Vec3 direction = slant * size / longest;
    direction[axis] = 1;
    return Normalized(direction);
}

// A cut through it leaves a fair share on each side, which one through the middle of the box around a bent
// shape does not. The box still bounds it, for a shape that is not quite closed.
Vec3 CenterOfMass(const Mesh& mesh) {
    const Bounds bounds = BoundsOf(mesh);
    Vec3 moment;
    float mass = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) {
            return mesh.vertices[mesh.indices[i + k]].position - bounds.Center();
        };
        const float share = glm::dot(corner(0), glm::cross(corner(1), corner(2)));
        moment += (corner(0) + corner(1) + corner(2)) * (share / 4);
        mass += share;
    }
    return glm::clamp(bounds.Center() + (mass > 0 ? moment / mass : Vec3(0)), bounds.min, bounds.max);
}

// An edge of the outline that a cut leaves, running anticlockwise seen from the side that is cut away.
struct RimEdge {
    Vec3 from, to;
    bool onSkin;
};

// Where a cut crosses an older cut face, each triangle of that face's fan gives the rim a short edge, all
// on one line. Joined, they give the new face one triangle where it had one for each, and the next cut
// fewer to cross. The rim's points stay where they were, so the face covers what it did.
std::vector<RimEdge> JoinStraightRuns(const std::vector<RimEdge>& rim) {
    Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const RimEdge& edge : rim) box = {glm::min(box.min, edge.from), glm::max(box.max, edge.from)};
    // Two triangles that share an edge find the point where the cut crosses it apart, each with its own
    // rounding.
    const float near = 1e-5f * glm::length(box.Size());
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> next(rim.size(), kNone), before(rim.size(), kNone);
    std::vector<int> comings(rim.size(), 0);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        for (std::size_t k = 0; k < rim.size(); ++k) {
            if (k != i && glm::distance(rim[i].to, rim[k].from) <= near) {
                next[i] = k;
                before[k] = i;
                ++comings[k];
                break;
            }
        }
    }
    // Whether the points lie between the ends, on the line through them.
    const auto isStraight = [&](Vec3 from, Vec3 to, std::span<const Vec3> points) {
        const Vec3 along = to - from;
        const float length = glm::length(along);
        return length > near && std::ranges::all_of(points, [&](Vec3 point) {
                   return glm::length(glm::cross(point - from, along)) <= near * length &&
                          glm::dot(point - from, along) > 0 && glm::dot(to - point, along) > 0;
               });
    };
    // Where an edge does not go straight on from the one before it, a run starts.
    const auto startsRun = [&](std::size_t i) {
        const std::size_t k = before[i];
        return k == kNone || comings[i] != 1 || rim[k].onSkin != rim[i].onSkin ||
               !isStraight(rim[k].from, rim[i].to, std::array{rim[k].to});
    };
    std::vector<bool> taken(rim.size(), false);
    std::vector<RimEdge> joined;
    const auto takeRun = [&](std::size_t first) {
        taken[first] = true;
        std::vector<Vec3> passed;
        std::size_t last = first;
        for (std::size_t k = next[last]; k != kNone && !taken[k] && comings[k] == 1; k = next[last]) {
            passed.push_back(rim[last].to);
            if (rim[k].onSkin != rim[first].onSkin || !isStraight(rim[first].from, rim[k].to, passed)) break;
            taken[k] = true;
            last = k;
        }
        joined.push_back({rim[first].from, rim[last].to, rim[first].onSkin});
    };
    for (std::size_t i = 0; i < rim.size(); ++i) {
        if (!taken[i] && startsRun(i)) takeRun(i);
    }
    for (std::size_t i = 0; i < rim.size(); ++i) {
        if (!taken[i]) takeRun(i);
    }
    return joined;
}

}  // namespace

std::vector<Shape> Shape::Fracture(int count, const CutLook& look, int seed) const {
    RandomStream random(seed);
    std::vector<Shape> pieces{*this};
    while (std::ssize(pieces) < count) {
        const auto largest = std::ranges::max_element(pieces, {}, &Shape::Volume);
        const Bounds bounds = largest->GetBounds();
        const Vec3 normal = CutDirection(bounds.Size(), random);
        const Vec3 point = CenterOfMass(largest->mesh) + normal * bounds.Size() * random.Float(-0.1f, 0.1f);
        Shape other = largest->KeepBehind(point, -normal, look);
        *largest = largest->KeepBehind(point, normal, look);
        pieces.push_back(std::move(other));
    }
    return pieces;
}

Shape Shape::KeepBehind(Vec3 point, Vec3 normal, const CutLook& look) const {
    const auto isCutFace = [&](const VertexColor& color) {
        return color.bytes == VertexColor(look.inside).bytes ||
               (look.rind && color.bytes == VertexColor(*look.rind).bytes);
    };
    Shape kept;
    std::vector<RimEdge> rim;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::size_t first = kept.mesh.vertices.size();
        std::pair<Vec3, Vec3> cut;
        for (int k = 0; k < 3; ++k) {
            const Vertex &a = mesh.vertices[mesh.indices[i + k]],
                         &b = mesh.vertices[mesh.indices[i + (k + 1) % 3]];
            const float heightA = glm::dot(a.position - point, normal),
                        heightB = glm::dot(b.position - point, normal);
            if (heightA < 0) kept.mesh.vertices.push_back(a);
            if ((heightA < 0) == (heightB < 0)) continue;
            kept.mesh.vertices.push_back(Between(a, b, heightA / (heightA - heightB)));
            (heightA < 0 ? cut.second : cut.first) = kept.mesh.vertices.back().position;
        }
        CloseFan(kept.mesh, kept.mesh.vertices.size() - first);
        if (cut.first != cut.second)
            rim.push_back({cut.first, cut.second, !isCutFace(mesh.vertices[mesh.indices[i]].color)});
    }

    Vec3 middle;
    for (const RimEdge& edge : rim) middle += edge.from / static_cast<float>(rim.size());
    Shape core, band;
    for (const auto& [from, to, onSkin] : JoinStraightRuns(rim)) {
        if (!look.rind || !onSkin) {
            core.AddPolygon(std::array{middle, from, to});
            continue;
        }
        const float reach = 1 - look.rindWidth;
        const Vec3 innerFrom = Lerp(middle, from, reach), innerTo = Lerp(middle, to, reach);
        core.AddPolygon(std::array{middle, innerFrom, innerTo});
        band.AddPolygon(std::array{innerFrom, from, to, innerTo});
    }
    kept.Add(core.Paint(look.inside));
    return look.rind ? kept.Add(band.Paint(*look.rind)) : kept;
}

}  // namespace engine
