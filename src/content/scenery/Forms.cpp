/*
 * Makes the simple shapes from which props are put together: boxes, bars, panels, ropes and flat
 * markings. The functions build on each other, with Slab under Pillar, Strut under Truss and Rope,
 * and Panel under Stripes and HazardStripes. Ground shapes turn their level into a small height
 * through kLevelHeight, so that one marking covers another. Some results carry no colour, and the
 * caller must paint them.
 */
#include "content/scenery/Forms.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace content::scenery {
namespace {

// The highest level still lies under the shadows of moving things.
constexpr float kLevelHeight = 0.045f;

}  // namespace

// The corners may come in any order, since the size is taken as an absolute value and the middle
// stays the same.
Shape Slab(Vec3 min, Vec3 max, Color color) {
    return Shape::Box(glm::abs(max - min)).Move((min + max) / 2.f).Paint(color.Shaded(0.86f), color);
}

Shape Pillar(Vec3 foot, Vec3 size, Color color) {
    const Vec3 half(size.x / 2, 0, size.z / 2);
    return Slab(foot - half, foot + half + kUp * size.y, color);
}

// `from` and `to` must differ, because the bar takes its direction from them.
Shape Strut(Vec3 from, Vec3 to, float thickness) {
    const Quat frame = LookRotation(to - from);
    const Vec3 right = frame * kRight * (thickness / 2), up = frame * kUp * (thickness / 2);
    const std::array corners{right + up, right - up, -right - up, up - right};
    Shape strut;
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = corners[side], b = corners[(side + 1) % 4];
        strut.AddPolygon(std::array{from + a, to + a, to + b, from + b});
    }
    return strut;
}

Shape Panel(Vec2 min, Vec2 max, float z, Color color) {
    return Shape::Polygon({{min, z}, {min.x, max.y, z}, {max, z}, {max.x, min.y, z}}).Paint(color);
}

Shape Row(const Shape& shape, int count, Vec3 step) {
    Shape row;
    for (int i = 0; i < count; ++i) row.Add(shape, step * static_cast<float>(i));
    return row;
}

Shape Wheel(float radius, float width, int sides) {
    // The cylinder stands on y = 0, so it is centred before the turn; afterwards the same move
    // would push it off its axis.
    return Shape::Cylinder(radius, width, sides).Move({0, -width / 2, 0}).Turn({90, 0, 0});
}

Shape Truss(Vec3 from, Vec3 to, Vec3 depth, int bays, float thickness) {
    Shape truss = Strut(from, to, thickness).Add(Strut(from + depth, to + depth, thickness));
    const auto joint = [&](int i) {
        // Even joints lie on the first chord, odd ones on the second. With an odd number of bays
        // the zigzag ends on the second.
        return Lerp(from, to, static_cast<float>(i) / bays) + (i % 2 == 0 ? Vec3() : depth);
    };
    for (int i = 0; i < bays; ++i) truss.Add(Strut(joint(i), joint(i + 1), thickness * 0.6f));
    return truss;
}

Shape Stripes(Vec2 min, Vec2 max, float z, int count, Color even, Color odd) {
    const float width = (max.x - min.x) / count;
    Shape stripes;
    for (int i = 0; i < count; ++i)
        stripes.Add(
            Panel({min.x + i * width, min.y}, {min.x + (i + 1) * width, max.y}, z, i % 2 ? odd : even));
    return stripes;
}

Shape HazardStripes(Vec2 min, Vec2 max, float z) {
    const float height = max.y - min.y;
    // The height divides here, so it must be above zero. A strip 70 long and 4 high gets 17 + 1 =
    // 18 stripes.
    const int count = static_cast<int>((max.x - min.x) / height) + 1;
    // Each point moves right by its height above the lower edge, which slants the stripes by 45
    // degrees. They start one height too far left so that the upper edge is still covered, and the
    // clamp folds what sticks out back onto the ends.
    return Stripes({min.x - height, min.y}, max, z, count, kYellowPaint, kIron).Deform([=](Vec3 p) {
        return Vec3(std::clamp(p.x + p.y - min.y, min.x, max.x), p.y, p.z);
    });
}

Shape Halo(float radius, Color color) {
    constexpr int kRays = 12;
    // The ring at 0.45 gives the fade a bend: alpha falls to 0.55 * 0.55 = 0.30 of its full value
    // there, and to 0 at the rim.
    return Shape::Ring(0, radius * 0.45f, kRays)
        .Add(Shape::Ring(radius * 0.45f, radius, kRays))
        .Paint([=](Vec3 p) {
            const float inside = 1 - glm::length(p) / radius;
            return color.WithAlpha(color.a * inside * inside);
        });
}

Vec3 OnRope(Vec3 from, Vec3 to, float sag, float t) {
    // The term is 0 at both ends and exactly `sag` at t = 0.5.
    return Lerp(from, to, t) - kUp * (4 * sag * t * (1 - t));
}

Shape Rope(Vec3 from, Vec3 to, float sag, float thickness) {
    // A float, so that i / kLinks below is not a whole-number division, which would give 0 for
    // each i under 10.
    constexpr float kLinks = 10;
    Shape rope;
    for (int i = 0; i < kLinks; ++i)
        rope.Add(
            Strut(OnRope(from, to, sag, i / kLinks), OnRope(from, to, sag, (i + 1) / kLinks), thickness));
    return rope;
}

Shape Patch(Vec2 min, Vec2 max, int level) {
    const float y = level * kLevelHeight;
    return Shape::Polygon({{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}});
}

Shape Blot(Vec3 center, Vec2 radii, int level, int seed, int sides) {
    // The noise is read on the unit disc, before the radii apply, so a seed gives the same outline
    // at any size. The middle stays at 0.
    const Shape disc = Shape::Ring(0, 1, sides).Deform([=](Vec3 p) {
        return p * Vec3(radii, 0) * (1 + 0.45f * Noise(p * 1.2f + Vec3(0, 0, seed + 0.5f)));
    });
    return LaidFlat(disc, center, level);
}

Shape Trail(const std::vector<Vec3>& path, float width, int level) {
    const auto edge = [&](std::size_t i, float side) {
        // Takes the direction from the point before to the point after, or from the one neighbour
        // at an end. Adjoining pieces share this edge, so bends have no gaps.
        const Vec3 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        return path[i] + Normalized(glm::cross(kUp, along)) * (side * width / 2) +
               kUp * (level * kLevelHeight);
    };
    Shape trail;
    for (std::size_t i = 1; i < path.size(); ++i)
        trail.AddPolygon(std::array{edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)});
    return trail;
}

Shape LaidFlat(Shape shape, Vec3 center, int level) {
    return shape.Turn({90, 0, 0}).Move(center + kUp * (level * kLevelHeight));
}

Shape Sheet(const std::vector<float>& xs, const std::vector<float>& zs) {
    Shape sheet;
    for (std::size_t z = 1; z < zs.size(); ++z) {
        for (std::size_t x = 1; x < xs.size(); ++x)
            sheet.Add(Patch({xs[x - 1], zs[z - 1]}, {xs[x], zs[z]}, 0));
    }
    return sheet;
}

std::vector<float> Cuts(float first, float last, float step, float growth) {
    std::vector<float> cuts{first};
    // `step` must be above 0, or the walk could stand still. From -10 to 10 with step 4 and growth
    // 0.5 the cuts are -10, -1, 3.5, 9.25 and 10; the last is cut short to hit `last`.
    while (cuts.back() < last)
        cuts.push_back(std::min(cuts.back() + step + growth * std::abs(cuts.back()), last));
    return cuts;
}

float Blotches(Vec3 point, float size) {
    return Clamp01(0.5f + 0.75f * Noise(point / size + 0.37f));
}

Shape::Painter OncePerPoint(Shape::Painter painter) {
    using Point = std::array<std::uint32_t, 3>;
    struct Hash {
        std::size_t operator()(const Point& point) const {
            return (std::size_t{point[0]} * 73856093) ^ (std::size_t{point[1]} * 19349663) ^
                   (std::size_t{point[2]} * 83492791);
        }
    };
    // Shared, so that copies of the painter use one table, which lives as long as the last of
    // them. It has no lock: use the painter on one thread at a time.
    auto known = std::make_shared<std::unordered_map<Point, Color, Hash>>();
    return [painter = std::move(painter), known](Vec3 p) {
        Point point;
        // Compares the bits of the three floats, so only exactly equal points match; 0 and -0
        // count as two.
        std::memcpy(point.data(), &p.x, sizeof(point));
        const auto [entry, isNew] = known->try_emplace(point);
        if (isNew) entry->second = painter(p);
        return entry->second;
    };
}

}  // namespace content::scenery
