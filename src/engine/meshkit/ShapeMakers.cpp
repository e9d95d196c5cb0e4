/*
 * Builds surfaces from polygons, mostly by laying out rows of points that AddSheet joins into
 * four-sided cells. Lathe makes such rows by turning a profile about the y axis; Taper, Capsule
 * and Torus only supply profiles to it, and Sphere is a Capsule with no straight part. The order
 * of the rows, and of the points in them, decides which way a surface faces. A row that goes once
 * around has to repeat its first point at the end, since AddSheet does not close it.
 */
#include <array>

#include "engine/meshkit/Shape.h"

namespace engine {
namespace {

// The point of the unit circle at `step` of `steps`, the same at both ends of the turn.
Vec2 Around(int step, int steps) {
    // Without the remainder, the sine of a full turn would miss zero by a rounding error, and the
    // two ends of a row would not quite meet.
    const float angle = 2 * kPi * (step % steps) / steps;
    return {std::cos(angle), std::sin(angle)};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Moves each corner to the left of the way round, which is inwards for a counter-clockwise
// outline. The mitre keeps both edges at the full distance: for directions (1, 0) and (0, 1) it is
// (1, 1), which shifts the corner by (-distance, distance). Neighbouring points must differ, or an
// edge has no direction.
Shape::Outline Inset(const Shape::Outline& outline, float distance) {
    Shape::Outline inner;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // The floor keeps a corner that nearly doubles back from being thrown far away.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        inner.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * distance);
    }
    return inner;
}

// Ear clipping; three points for each triangle.
Shape::Outline Triangulate(Shape::Outline rest) {
    Shape::Outline triangles;
    for (std::size_t i = 0, misses = 0; rest.size() >= 3; i %= std::max<std::size_t>(rest.size(), 1)) {
        const std::size_t middle = (i + 1) % rest.size();
        const Vec2 a = rest[i], b = rest[middle], c = rest[(i + 2) % rest.size()];
        const auto isInside = [&](Vec2 p) {
            // The triangle's own corners are in `rest` too and would count as inside, because
            // points on an edge do.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(rest, isInside);
        // After a full round without an ear the corner is cut anyway, so the loop also ends for an
        // outline that crosses itself or lies on one line.
        if (!isEar && ++misses <= rest.size()) {
            ++i;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        rest.erase(rest.begin() + middle);
        misses = 0;
    }
    return triangles;
}

// The rows of a rounded box run from its bottom to its top, each once around.
std::vector<Vec3> RoundedRow(Vec3 core, float radius, float latitude, float side, int steps) {
    std::vector<Vec3> row;
    // The cosine of 90 degrees is not quite zero in floats; an exact zero draws each arc of the
    // end rows together into one point.
    const float reach = std::abs(latitude) >= 90 ? 0 : radius * std::cos(Radians(latitude));
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 sign = glm::sign(Around(2 * corner + 1, 8));
        for (int step = 0; step <= steps; ++step) {
            // Each corner has both ends of its quarter turn, so the flat sides span from one
            // corner's last point to the next one's first. With 4 steps a row has 4 * 5 + 1 = 21
            // points.
            const Vec2 out = Around(corner * steps + step, 4 * steps) * reach;
            row.emplace_back(sign.x * core.x + out.x, side * core.y + radius * std::sin(Radians(latitude)),
                             sign.y * core.z + out.y);
        }
    }
    row.push_back(row.front());
    return row;
}

}  // namespace

// A cell faces along (next row - this row) x (next point - this point). Each row needs at least as
// many points as the one before it, whose length bounds the loop.
Shape& Shape::AddSheet(const std::vector<std::vector<Vec3>>& rows) {
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto &low = rows[row - 1], &high = rows[row];
        for (std::size_t i = 1; i < low.size(); ++i)
            AddPolygon(std::array{low[i - 1], high[i - 1], high[i], low[i]});
    }
    return *this;
}

Shape Shape::Box(Vec3 size) {
    Shape box;
    for (int face = 0; face < 6; ++face) {
        Vec3 out, u, v;
        // Flipping `u` together with `out` keeps u x v pointing outwards on the three negative
        // faces as well.
        out[face % 3] = u[(face + 1) % 3] = face < 3 ? 0.5f : -0.5f;
        v[(face + 2) % 3] = 0.5f;
        box.AddPolygon(std::array{(out - u - v) * size, (out + u - v) * size, (out + u + v) * size,
                                  (out - u + v) * size});
    }
    return box;
}

// `radius` may be at most half the shortest side, or the core turns negative, and `steps` at least
// 1. Latitude 0 comes twice, once for each side of the core, and the upright walls lie between
// those two rows: 2 steps give -90, -45, 0, 0, 45, 90.
Shape Shape::RoundedBox(Vec3 size, float radius, int steps) {
    const Vec3 core = size / 2.f - radius;
    std::vector<std::vector<Vec3>> rows;
    for (int step = steps; step >= 0; --step)
        rows.push_back(RoundedRow(core, radius, -90.f * step / steps, -1, steps));
    for (int step = 0; step <= steps; ++step)
        rows.push_back(RoundedRow(core, radius, 90.f * step / steps, 1, steps));
    Shape box;
    box.AddSheet(rows).AddPolygon(rows.front());
    // Reversed, so that the top faces up where the bottom faces down.
    return box.AddPolygon(std::vector(rows.back().rbegin(), rows.back().rend()));
}

// In the profile, x is the distance from the axis and y the height. It has to run upwards along
// the outside for the surface to face outwards.
Shape Shape::Lathe(const Outline& profile, int sides) {
    std::vector<std::vector<Vec3>> rows;
    for (const Vec2& point : profile) {
        auto& row = rows.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const Vec2 out = Around(side, sides) * point.x;
            row.emplace_back(out.x, point.y, out.y);
        }
    }
    return Shape().AddSheet(rows);
}

Shape Shape::Taper(float bottom, float top, float height, int sides) {
    // Starting and ending on the axis closes both ends. The base stands at y = 0, not centred.
    return Lathe({{0, 0}, {bottom, 0}, {top, height}, {0, height}}, sides);
}

Shape Shape::Sphere(float radius, int sides) {
    return Capsule(radius, 2 * radius, sides);
}

Shape Shape::Capsule(float radius, float height, int sides) {
    // A quarter of the sides, rounded, for each quarter arc: 16 sides give 4 steps.
    const int steps = std::max((sides + 2) / 4, 2);
    const float straight = std::max(height / 2 - radius, 0.f);
    Outline profile{{0, -straight - radius}};
    for (int step = 1; step <= steps; ++step) {
        const Vec2 arc = Around(step, 4 * steps) * radius;
        // The last point of the arc is set level by hand, because the cosine there is not exactly
        // zero.
        profile.emplace_back(arc.y, step == steps ? -straight : -straight - arc.x);
    }
    // Mirrors the lower half, rim first, so that the profile goes on upwards.
    for (int i = steps; i >= 0; --i) profile.emplace_back(profile[i].x, -profile[i].y);
    return Lathe(profile, sides);
}

Shape Shape::Torus(float radius, float thickness, int sides, int tubeSides) {
    Outline profile;
    // `thickness` is the tube's own radius: 5 and 1 reach from 4 to 6.
    for (int step = 0; step <= tubeSides; ++step)
        profile.push_back(Vec2(radius, 0) + Around(step, tubeSides) * thickness);
    return Lathe(profile, sides);
}

Shape Shape::Grid(Vec2 size, Size cells) {
    std::vector<std::vector<Vec3>> rows(cells.y + 1);
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            // Centred on the origin and facing up; both cell counts must be at least 1.
            const Vec2 point = (Vec2(x, z) / Vec2(cells) - 0.5f) * size;
            rows[z].emplace_back(point.x, 0, point.y);
        }
    }
    return Shape().AddSheet(rows);
}

Shape Shape::Ring(float inner, float outer, int sides) {
    std::vector<std::vector<Vec3>> rows(2);
    for (int side = 0; side <= sides; ++side) {
        rows[0].emplace_back(Around(side, sides) * outer, 0);
        rows[1].emplace_back(Around(side, sides) * inner, 0);
    }
    return Shape().AddSheet(rows);
}

// Expects a counter-clockwise outline and a bevel of at most half the depth. A depth of 2 with a
// bevel of 0.25 puts the loops at z = 1, 0.75, -0.75 and -1.
Shape Shape::Extrude(const Outline& outline, float depth, float bevel) {
    const Outline face = bevel > 0 ? Inset(outline, bevel) : outline;
    const float half = depth / 2;
    const auto loop = [](const Outline& points, float z) {
        std::vector<Vec3> row;
        for (const Vec2& point : points) row.emplace_back(point, z);
        row.push_back(row.front());
        return row;
    };
    Shape shape;
    shape.AddSheet(
        {loop(face, half), loop(outline, half - bevel), loop(outline, bevel - half), loop(face, -half)});
    const Outline corners = Triangulate(face);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        shape.AddPolygon(
            std::array{Vec3(corners[i], half), Vec3(corners[i + 1], half), Vec3(corners[i + 2], half)});
        // Two corners change places, so that the back faces away from the front.
        shape.AddPolygon(
            std::array{Vec3(corners[i], -half), Vec3(corners[i + 2], -half), Vec3(corners[i + 1], -half)});
    }
    return shape;
}

Shape Shape::Beam(Vec3 from, Vec3 to, float thickness) {
    // The box is the same from either end, so only the line of its z axis matters.
    return Box({thickness, thickness, glm::distance(from, to)})
        .Place(Compose((from + to) / 2.f, LookRotation(to - from), Vec3(1)));
}

Shape Shape::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    const std::size_t last = path.size() - 1;
    std::vector<std::vector<Vec3>> rows;
    Vec3 up = kUp;
    for (std::size_t i = 0; i <= last; ++i) {
        // Spreads the radii evenly over the points by index, not by length: with 5 points and
        // radii 1, 2, 4, point 1 falls at 0.5 and gets 1.5. The path needs at least two points.
        const float place = static_cast<float>(i * (radii.size() - 1)) / last;
        const auto lower = static_cast<std::size_t>(place);
        const float radius = Lerp(radii[lower], radii[std::min(lower + 1, radii.size() - 1)], place - lower);
        // Each ring starts from the one before, so the tube never twists.
        const Quat frame = LookRotation(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1], up);
        up = frame * kUp;
        auto& row = rows.emplace_back();
        for (int side = sides; side >= 0; --side)
            row.push_back(path[i] + frame * Vec3(Around(side, sides) * radius, 0));
    }
    Shape tube;
    tube.AddSheet(rows).AddPolygon(rows.front());
    return tube.AddPolygon(std::vector(rows.back().rbegin(), rows.back().rend()));
}

// A Catmull-Rom curve, which passes through every given point. Each stretch leaves out its end,
// which the next one begins with, so 4 points at 5 steps give 3 * 5 + 1 = 16. `points` must not be
// empty.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
    // Repeats the end points as the missing neighbours of the first and last stretch.
    const auto at = [&](int i) { return points[std::clamp<int>(i, 0, points.size() - 1)]; };
    std::vector<Vec3> path;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            path.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    path.push_back(points.back());
    return path;
}

}  // namespace engine
