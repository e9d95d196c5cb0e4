/*
 * Small builders that the models share, which leave size, place and colour to the caller.
 */
#include "content/targets/Models.h"

namespace content::models {

Shape FacingPlayer(Shape shape) {
    return shape.Turn({-90, 0, 0});
}

Shape Spot(Vec3 center, float radius, Color color, int sides) {
    return Shape::Ring(0, radius, sides).Paint(color).Move(center);
}

Shape Ball(Vec3 center, Vec3 radii, Color color, int sides) {
    return Shape::Sphere(1, sides).Scale(radii).Smooth(70).Paint(color).Move(center);
}

Shape::Outline RegularOutline(float radius, int corners, float firstAngle) {
    Shape::Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = Radians(firstAngle + 360.f * i / corners);
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

Shape Star(float radius, float depth, Color color) {
    Shape::Outline outline = RegularOutline(radius, 10, 90);
    // The odd corners become the notches: at radius 2, points at 2 alternate with notches at 0.9.
    for (std::size_t i = 1; i < outline.size(); i += 2) outline[i] *= 0.45f;
    return Shape::Extrude(outline, depth).Paint(color);
}

float ShareOfTurn(Vec3 point) {
    // Counts from +x towards +z, so a point on +z gives 0.25, which is side 7 of the melon's 28.
    return WrapAngle(Degrees(std::atan2(point.z, point.x))) / 360;
}

}  // namespace content::models
