/*
 * Assembles props from two parallel records: one Shape for each coat, which is what is seen, and a
 * list of boxes, which is what arrows meet. Add touches only the first and Block only the second,
 * while Solid feeds both. The Put methods merge a copy of another prop into this one, so nesting
 * leaves no link to the original.
 */
#include "content/scenery/Prop.h"

namespace content::scenery {
namespace {

// Close up, what is solid shows what it is made of.
Detail DetailOf(Surface surface) {
    switch (surface) {
        case Surface::Soft: return Detail::Grain;
        case Surface::Metal: return Detail::Metal;
        case Surface::Masonry: return Detail::Plaster;
    }
    return Detail::Unset;
}

}  // namespace

Shape& WithDetail(Shape& shape, Detail detail) {
    return shape.CodeFaces([detail](std::span<const Vertex> face) -> std::optional<Vec2> {
        // A nonzero uv.x means that the face already has a detail, so the first one given wins and
        // callers can set a finer one before Solid.
        if (face[0].uv.x != 0) return std::nullopt;
        Vec3 low = face[0].position, high = low;
        for (const Vertex& vertex : face) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        const Vec3 size = high - low;
        const bool isUpright = size.y > std::max(size.x, size.z);
        return Vec2(static_cast<float>(detail), isUpright ? 1 : 0);
    });
}

Prop& Prop::Add(const Shape& shape, Coat coat) {
    shapes[static_cast<int>(coat)].Add(shape);
    return *this;
}

Prop& Prop::Solid(const Shape& shape, Surface surface, Coat coat) {
    // A copy, because WithDetail writes to the shape it is given.
    Shape detailed = shape;
    return Add(scenery::WithDetail(detailed, DetailOf(surface)), coat).Block(shape.GetBounds(), surface);
}

Prop& Prop::Block(const Bounds& bounds, Surface surface) {
    constexpr float kThinnest = 0.5f;
    // A flat panel would give a box with no depth, so each side is at least 0.5, spread evenly
    // about the centre.
    obstacles.push_back({bounds.Center(), {}, glm::max(bounds.Size(), kThinnest), surface});
    return *this;
}

Prop& Prop::Put(const Prop& other, Vec3 position, float yaw, float scale) {
    return PutTurned(other, position, AngleAxis(yaw, kUp), scale);
}

Prop& Prop::PutTurned(const Prop& other, Vec3 position, Quat rotation, float scale) {
    const Mat4 placement = Compose(position, rotation, Vec3(scale));
    for (int coat = 0; coat < kCoatCount; ++coat)
        shapes[coat].Add(Shape(other.shapes[coat]).Place(placement));
    for (const Obstacle& box : other.obstacles) {
        // The scale is one number for all axes, so a turned box remains a box and only its size
        // needs scaling.
        obstacles.push_back(
            {placement * Vec4(box.center, 1), rotation * box.rotation, box.size * scale, box.surface});
    }
    return *this;
}

Prop& Prop::PutFar(const Prop& other, Vec3 position, float yaw, float scale) {
    for (int coat = 0; coat < kCoatCount; ++coat) {
        // Only the body changes coat. The other prop's obstacles are left behind, which puts it
        // out of reach.
        const int target = static_cast<Coat>(coat) == Coat::Body ? static_cast<int>(Coat::Backdrop) : coat;
        shapes[target].Add(other.shapes[coat], position, yaw, scale);
    }
    return *this;
}

}  // namespace content::scenery
