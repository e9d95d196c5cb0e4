#pragma once

#include <array>
#include <vector>

#include "content/Content.h"
#include "engine/meshkit/Shape.h"

namespace content::scenery {

// How a part is drawn. Each coat of a location is one mesh; they are drawn in this order, so that little
// is painted twice.
enum class Coat {
    // Lit, and casts a shadow.
    Body,
    // Lit, but casts none: the distance, and roofs that would put everything in the dark.
    Backdrop,
    // What lies on the ground.
    Marking,
    Ground,
    // Unlit: clouds, lamps, bright windows.
    Glow,
    // Unlit and see-through: halos and sunbeams.
    Veil,
};
inline constexpr int kCoatCount = 6;

// What matt shading draws on a surface seen from close by. The numbers are those of the lit shader.
enum class Detail {
    // None, as on the ground; what is solid takes the detail of its surface instead.
    Unset,
    // None, where what is solid should stay clean: glass, fresh paint.
    Smooth,
    Grain,
    Plaster,
    Brick,
    Bark,
    Leaves,
    Metal,
    Tiles,
    Straw,
    Cloth,
    Concrete,
};

// Gives the faces of `shape` that have no detail yet this one. Wood's grain runs along the longer side of
// each face.
Shape& WithDetail(Shape& shape, Detail detail);
inline Shape WithDetail(Shape&& shape, Detail detail) {
    return std::move(WithDetail(shape, detail));
}

// An arrow sticks in what is soft, and glances off the others.
enum class Surface { Soft, Metal, Masonry };

// A box that stops arrows.
struct Obstacle {
    Vec3 center;
    Quat rotation;
    Vec3 size;
    Surface surface;
};

// A piece of scenery: what is seen of it and what an arrow meets. Props nest, up to a whole location.
// A prop stands on its origin and shows its front to -z, where the player is.
class Prop {
public:
    // Only seen.
    Prop& Add(const Shape& shape, Coat coat = Coat::Body);
    // Seen, and solid within its bounds.
    Prop& Solid(const Shape& shape, Surface surface, Coat coat = Coat::Body);
    // Solid, and not seen.
    Prop& Block(const Bounds& bounds, Surface surface);
    Prop& Put(const Prop& other, Vec3 position = {}, float yaw = 0, float scale = 1);
    Prop& PutTurned(const Prop& other, Vec3 position, Quat rotation, float scale = 1);
    // Out of an arrow's reach and of the shadow map: it becomes backdrop.
    Prop& PutFar(const Prop& other, Vec3 position, float yaw = 0, float scale = 1);

    const Shape& ShapeOf(Coat coat) const { return shapes[static_cast<int>(coat)]; }
    const std::vector<Obstacle>& Obstacles() const { return obstacles; }

private:
    std::array<Shape, kCoatCount> shapes;
    std::vector<Obstacle> obstacles;
};

}  // namespace content::scenery
