/*
 * Records where the object has been and draws a ribbon through those points, turned to the camera.
 * Advance keeps the points from oldest to newest, and AppendTriangles makes a four-cornered piece
 * between each two neighbours.
 */
#include "engine/particles/TrailRenderer.h"

namespace engine {
namespace {

// Keeps a resting object from piling up points that give no direction.
constexpr float kShortestStep = 0.05f;
// A camera that rides along would otherwise look through the ribbon at its widest.
constexpr float kHiddenWithin = 4;
constexpr float kWholeBeyond = 22;

}  // namespace

void TrailRenderer::OnDisable() {
    Billboards::OnDisable();
    points.clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : points) point.age += seconds;
    // This comes before the new point is added, so a resting object always keeps one point.
    std::erase_if(points, [this](const Point& point) { return point.age >= time; });
    const Vec3 position = Object().Position();
    if (points.empty() || glm::distance(points.back().position, position) > kShortestStep)
        points.push_back({position, 0});
}

void TrailRenderer::AppendTriangles(Mesh& mesh, const View& view) const {
    // Strength is found by dividing by `time`.
    if (time <= 0) return;
    const auto addEdge = [&](std::size_t i, float firstSide) {
        const Vec3 position = points[i].position;
        const Vec3 heading =
            points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const float strength = Clamp01(1 - points[i].age / time);
        // Halfway, at a distance of 13, this is (13 - 4) / 18 = 0.5.
        const float nearness = Clamp01((glm::distance(position, view.position) - kHiddenWithin) /
                                       (kWholeBeyond - kHiddenWithin));
        const Vec3 across =
            Normalized(glm::cross(heading, position - view.position)) * (startWidth / 2 * strength);
        for (const float side : {firstSide, -firstSide}) {
            mesh.vertices.push_back(Corner(position + across * side,
                                           color.WithAlpha(color.a * strength * nearness), {0, side},
                                           Look::Soft, glow));
        }
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The second edge starts on the opposite side, so that the corners go round the piece
        // rather than crossing over.
        addEdge(i - 1, -1);
        addEdge(i, 1);
        CloseFan(mesh, 4);
    }
}

}  // namespace engine
