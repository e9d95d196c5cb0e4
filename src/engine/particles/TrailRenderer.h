#pragma once

#include "engine/render/Billboards.h"

namespace engine {

// A ribbon along the way that the object has come, narrowing and fading with age.
class TrailRenderer : public Billboards {
public:
    // How long a point of the way is shown.
    float time = 0.5f;
    float startWidth = 1;
    Color color;
    float glow = 0;

    void OnDisable() override;
    void Advance(float seconds) override;
    void AppendTriangles(Mesh& mesh, const View& view) const override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    Transient<std::vector<Point>> points;
};

}  // namespace engine
