#pragma once

#include "engine/animation/Animated.h"
#include "engine/render/Camera.h"

namespace engine {

// A component that builds see-through triangles for each view: particles and trails.
class Billboards : public Animated {
public:
    // What the particle shader makes of a quad; it travels in the normal's x. A puff is a cloud
    // lit from above, so its corners carry screen-aligned coordinates rather than spun ones.
    enum class Look { Soft, Dot, Star, Chip, Puff };

    virtual void AppendTriangles(Mesh& mesh, const View& view) const = 0;

    // Null for the particle shader without parameters.
    MaterialPtr material;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // `uv` runs from -1 to 1; `glow` from 0, which covers what is behind, to 1, which adds light to it.
    static Vertex Corner(Vec3 position, Color color, Vec2 uv, Look look, float glow) {
        return {position, {static_cast<float>(look), glow, 0}, color, uv};
    }
};

}  // namespace engine
