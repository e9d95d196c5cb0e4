/*
 * Edits a mesh in place, one face at a time. AddPolygon gives each face its own run of vertices,
 * and ForEachFace finds those runs again from the indices, which lets painting, coding and Deform
 * treat a face as a unit. Faces therefore meet only by position: Scatter draws its numbers from a
 * rounded position, and Smooth groups normals by the same key.
 */
#include "engine/meshkit/Shape.h"

#include <glm/gtc/noise.hpp>
#include <unordered_map>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Equal for points that differ only by rounding.
std::uint64_t KeyOf(Vec3 point) {
    std::uint64_t key = 0;
    // Rounds each coordinate to a multiple of 1/997, so 1 and 1.0001 both count as 997. The
    // unsigned arithmetic wraps on overflow, which is harmless for a key.
    for (int axis = 0; axis < 3; ++axis)
        key = key * 0x100000001b3 + static_cast<std::uint64_t>(std::lround(point[axis] * 997));
    return key;
}

Vec3 MiddleOf(std::span<const Vertex> face) {
    Vec3 sum;
    for (const Vertex& vertex : face) sum += vertex.position;
    return sum / static_cast<float>(face.size());
}

// False where the face has no area.
bool ShadeFlat(std::span<Vertex> face) {
    Vec3 area;
    for (std::size_t i = 2; i < face.size(); ++i) {
        // The cross products of the fan add up to a vector along the normal, twice the face's area
        // long. Summing them all gives a normal even where the first three corners lie on one
        // line.
        area += glm::cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    }
    for (Vertex& vertex : face) vertex.normal = Normalized(area);
    return glm::length(area) > 1e-10f;
}

}  // namespace

float Noise(Vec3 point) {
    return glm::perlin(point);
}

float Scatter(Vec3 point, int seed) {
    return RandomStream(KeyOf(point) + seed).Float(-1, 1);
}

Shape& Shape::AddPolygon(std::span<const Vec3> corners) {
    const std::size_t first = mesh.vertices.size();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Leaves out a corner that equals the next one, the last being compared with the first: A,
        // B, B, C becomes A, B, C.
        if (corners[i] != corners[(i + 1) % corners.size()]) mesh.vertices.push_back({corners[i]});
    }
    const std::span face(mesh.vertices.begin() + first, mesh.vertices.end());
    if (ShadeFlat(face)) {
        CloseFan(mesh, face.size());
    } else {
        // Takes back the vertices of a face without area, so that the mesh is as it was before the
        // call.
        mesh.vertices.resize(first);
    }
    return *this;
}

Shape& Shape::Add(const Shape& other) {
    Append(mesh, other.mesh);
    return *this;
}

Shape& Shape::Add(const Shape& other, Vec3 position, float yaw, float scale) {
    Append(mesh, other.mesh, Compose(position, AngleAxis(yaw, kUp), Vec3(scale)));
    return *this;
}

Shape& Shape::Place(const Mat4& placement) {
    const Mesh before = std::exchange(mesh, {});
    Append(mesh, before, placement);
    return *this;
}

Shape& Shape::Mirror(int axis) {
    Vec3 factors(1);
    factors[axis] = -1;
    // Scales a copy, because Scale changes the shape it is called on and the original half must
    // stay.
    return Add(Shape(*this).Scale(factors));
}

Shape& Shape::InsideOut() {
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    // Swapping two corners reverses the winding to match the turned normals. Each triangle keeps
    // its lowest index, so ForEachFace still finds the same faces.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
    return *this;
}

// A face is a run of triangles that share its lowest vertex, and owns the vertices up to its highest.
void Shape::ForEachFace(const std::function<void(std::span<Vertex>)>& visit) {
    const auto triangle = [&](std::size_t i) { return std::span(mesh.indices).subspan(i, 3); };
    for (std::size_t i = 0; i < mesh.indices.size();) {
        const std::uint32_t first = std::ranges::min(triangle(i));
        std::uint32_t last = first;
        // Triangles 4 5 6 and 4 6 7 share the lowest index 4 and reach up to 7, so the face is
        // vertices 4 to 7.
        for (; i < mesh.indices.size() && std::ranges::min(triangle(i)) == first; i += 3)
            last = std::max(last, std::ranges::max(triangle(i)));
        visit(std::span(mesh.vertices).subspan(first, last - first + 1));
    }
}

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& move) {
    // Clears the normals, because the next loop uses them to add up areas.
    for (Vertex& vertex : mesh.vertices) vertex = {move(vertex.position), {}, vertex.color, vertex.uv};
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
               &c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += area;
    }
    ForEachFace([](std::span<Vertex> face) {
        // The first vertex belongs to every triangle of its face, so it alone has the sum for the
        // whole face; the others may have only a part.
        const Vec3 normal = Normalized(face[0].normal);
        for (Vertex& vertex : face) vertex.normal = normal;
    });
    return *this;
}

Shape& Shape::Jitter(float amount, int seed) {
    return Deform([=](Vec3 p) {
        // Corners at the same position get the same offset, which keeps neighbouring faces
        // together. Three seeds per call make the axes differ, and the next seed shares none: 1
        // uses 3 to 5, 2 uses 6 to 8.
        return p + Vec3(Scatter(p, 3 * seed), Scatter(p, 3 * seed + 1), Scatter(p, 3 * seed + 2)) * amount;
    });
}

Shape& Shape::Paint(Color color) {
    for (Vertex& vertex : mesh.vertices) vertex.color = color;
    return *this;
}

Shape& Shape::Paint(const Painter& painter) {
    for (Vertex& vertex : mesh.vertices) vertex.color = painter(vertex.position);
    return *this;
}

Shape& Shape::Paint(Color bottom, Color top) {
    const Bounds bounds = GetBounds();
    // The lower limit on the height avoids dividing by zero: a level sheet gets `bottom`
    // throughout.
    return Paint(
        [&](Vec3 p) { return Lerp(bottom, top, (p.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f)); });
}

Shape& Shape::PaintFaces(const Painter& painter) {
    ForEachFace([&](std::span<Vertex> face) {
        const Color color = painter(MiddleOf(face));
        for (Vertex& vertex : face) vertex.color = color;
    });
    return *this;
}

Shape& Shape::Mottle(float amount, int seed) {
    ForEachFace([&](std::span<Vertex> face) {
        // An amount of 0.1 gives factors from 0.9 to 1.1.
        const float factor = 1 + amount * Scatter(MiddleOf(face), seed);
        for (Vertex& vertex : face) vertex.color = Color(vertex.color).Shaded(factor);
    });
    return *this;
}

Shape& Shape::CodeFaces(const Coder& coder) {
    ForEachFace([&](std::span<Vertex> face) {
        if (const std::optional<Vec2> uv = coder(face))
            for (Vertex& vertex : face) vertex.uv = *uv;
    });
    return *this;
}

Shape& Shape::Smooth(float crease) {
    std::unordered_map<std::uint64_t, std::vector<Vec3>> normalsAt;
    // Collected before any normal changes, so the result does not depend on the order of the
    // vertices.
    for (const Vertex& vertex : mesh.vertices) normalsAt[KeyOf(vertex.position)].push_back(vertex.normal);
    const float limit = std::cos(Radians(crease));
    for (Vertex& vertex : mesh.vertices) {
        Vec3 sum;
        for (const Vec3& normal : normalsAt[KeyOf(vertex.position)]) {
            // At 50 degrees the limit is about 0.64: the edges of a box, whose normals have a dot
            // product of 0, stay sharp.
            if (glm::dot(normal, vertex.normal) >= limit) sum += normal;
        }
        vertex.normal = Normalized(sum);
    }
    return *this;
}

float Shape::Volume() const {
    float sixfold = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Six times the signed volume of the tetrahedron from the origin to this triangle. On a
        // closed shape the parts outside cancel, wherever the origin lies; reversed winding flips
        // the sign.
        sixfold += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return sixfold / 6;
}

}  // namespace engine
