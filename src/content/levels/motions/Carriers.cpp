/*
 * Supplies the joinery for moving targets. One group of functions returns painted shapes, such as
 * poles, wheels, booths and tracks; the other turns a finished shape into a child object with a
 * mesh and, except for trim, a tag and a collider. Shapes are put together in local space, and
 * Move, Turn, Paint and Mirror act on all that a shape holds at that moment, so the order of the
 * chained calls decides the result. The shape functions touch no scene, so their results can be
 * combined freely before they are added.
 */
#include "content/levels/motions/Carriers.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/shooting/Tag.h"

namespace content::carriers {
namespace {

constexpr Color kPaints[] = {kRedPaint, kBluePaint, kTealPaint, kOrangePaint};
constexpr Color kRope = Rgb(0xd9b77a);
// Half the distance between the rails. Track lays them at x = 2.4 and -2.4 and Trolley sets its
// wheels there, so the two fit only while they share this value.
constexpr float kGauge = 2.4f;
// Round a rope, rim or spoke that is thin beside what it belongs to, which is seen from afar and drawn
// twice, with its shadow, four sides are enough.
constexpr int kThinSides = 4;

// The collider uses the very mesh that is drawn, so a hit lands where the surface is seen.
SceneObject& AddSolid(SceneObject& parent, const Shape& shape, std::string_view name, std::string_view tag) {
    SceneObject& object = parent.AddChild(name);
    const MeshPtr mesh = shape.Finish();
    object.SetTag(tag);
    object.Add<MeshRenderer>(mesh);
    object.Add<MeshCollider>(mesh);
    return object;
}

// How many parts of about that size make up the length.
int PartsIn(float length, float size) {
    // Never less than 1, since callers divide by the result. A length of 10 in parts of 4 gives
    // 2.5, which rounds to 3.
    return std::max(1, static_cast<int>(std::round(length / size)));
}

// Setting the lowest bit raises an even count by one, so 4 becomes 5 and 5 stays. With an odd
// count, alternating colours begin and end alike.
int OddPartsIn(float length, float size) {
    return PartsIn(length, size) | 1;
}

Shape Pennant(Vec3 a, Vec3 b, Vec3 tip, Color color) {
    return Shape::Polygon({a, b, tip}).TwoSided().Paint(color);
}

SceneObject& StandingStill(SceneObject& object) {
    // This needs the renderer to be there already, so it comes after the object has been fitted
    // out. It is only for things that never move.
    object.Require<MeshRenderer>().isStatic = true;
    return object;
}

}  // namespace

SceneObject& AddWood(SceneObject& parent, const Shape& shape, std::string_view name) {
    return AddSolid(parent, shape, name, Tag::Tu);
}

SceneObject& AddMetal(SceneObject& parent, const Shape& shape, std::string_view name) {
    return AddSolid(parent, shape, name, Tag::Tie);
}

// Trim gets neither a collider nor a tag, so it is only seen and takes no part in hits.
SceneObject& AddTrim(SceneObject& parent, const Shape& shape, std::string_view name) {
    SceneObject& object = parent.AddChild(name);
    object.Add<MeshRenderer>(shape.Finish());
    return object;
}

SceneObject& AddStillWood(SceneObject& parent, const Shape& shape, std::string_view name) {
    return StandingStill(AddWood(parent, shape, name));
}

SceneObject& AddStillMetal(SceneObject& parent, const Shape& shape, std::string_view name) {
    return StandingStill(AddMetal(parent, shape, name));
}

SceneObject& AddStillTrim(SceneObject& parent, const Shape& shape, std::string_view name) {
    return StandingStill(AddTrim(parent, shape, name));
}

// The yaw in degrees that turns +z towards the target, with height ignored: a target straight
// along +x gives 90. Two points above each other give 0.
Vec3 Heading(Vec3 from, Vec3 to) {
    return {0, Degrees(std::atan2(to.x - from.x, to.z - from.z)), 0};
}

Shape BandedPole(Vec3 from, Vec3 to, float radius, Color color) {
    const int bands = OddPartsIn(glm::distance(from, to), 4.5f);
    const Vec3 along = to - from;
    std::vector<Vec3> path;
    // One point more than there are bands, so that the tube has an edge wherever the colour
    // changes.
    for (int i = 0; i <= bands; ++i) path.push_back(from + along * (static_cast<float>(i) / bands));
    // One tube, painted in bands, so that no caps stand hidden between them.
    return Shape::Tube(path, {radius}, 8).PaintFaces([=](Vec3 middle) {
        // The face's middle is projected on the axis to find how far along the pole it lies, from
        // 0 to 1. With 5 bands a share of 0.5 gives band 2, which is coloured. The clamp keeps the
        // faces at the very ends within the first and last band.
        const float share = glm::dot(middle - from, along) / glm::dot(along, along);
        return std::clamp(static_cast<int>(share * bands), 0, bands - 1) % 2 == 0 ? color : kChalk;
    });
}

// The pole reaches from the ground to the given top, and the ball, staff and pennant stand above
// it.
Shape Pylon(Vec3 top, Color color) {
    return BandedPole(OnGround(top), top, 0.95f, color)
        .Add(Shape::Taper(3, 1.7f, 2, 8).Paint(kIron), OnGround(top))
        .Add(Shape::Sphere(1.5f, 8).Paint(kYellowPaint), top + kUp)
        .Add(Shape::Cylinder(0.2f, 6.5f, 5).Paint(kIron), top)
        .Add(Pennant({0, 6.5f, 0}, {0, 3.7f, 0}, {5, 5.1f, 0}, color), top);
}

Shape Gantry(Vec3 middle, float halfWidth, Color color) {
    const Vec3 side = kRight * halfWidth;
    // Everything before Move is laid out around the origin. The pylons are added after it because
    // their tops are already given in the final space; moved as well, they would be shifted twice.
    return Shape::Box({2 * halfWidth, 2, 1.8f})
        .Paint(color)
        .Add(Shape::Beam(side - kUp * 7.f, side - kRight * 7.f, 0.9f).Mirror().Paint(kYellowPaint))
        .Add(Bunting(-side, side), {0, -1, 0.5f})
        .Move(middle)
        .Add(Pylon(middle + side + kUp, color))
        .Add(Pylon(middle - side + kUp, color));
}

Shape Bunting(Vec3 from, Vec3 to) {
    constexpr Color kFlags[] = {kYellowPaint, kRedPaint, kChalk, kTealPaint};
    // Each flag is as wide as one step, so neighbours touch. A line of 16 gets 5 flags of 3.2,
    // each hanging 3 below the line.
    const int count = PartsIn(glm::distance(from, to), 3.2f);
    const Vec3 step = (to - from) / static_cast<float>(count);
    Shape flags;
    for (int i = 0; i < count; ++i)
        flags.Add(Pennant({}, step, step / 2.f - kUp * 3.f, kFlags[i % 4]),
                  from + step * static_cast<float>(i));
    return flags;
}

Shape Hub(Vec3 center, float radius, Color color) {
    // The small disc is 2.8 thick against 2, so it stands out of the large one and does not vanish
    // inside it.
    return Wheel(radius, 2).Paint(color).Add(Wheel(radius * 0.45f, 2.8f).Paint(kYellowPaint)).Move(center);
}

Shape SpokedWheel(float radius, int spokes, Color color) {
    Shape wheel = Shape::Torus(radius, 0.75f, 32, kThinSides).Paint(color);
    // A torus lies flat, so both rims are set upright together here. The spokes come later because
    // they are already modelled upright, and each is then turned about z.
    wheel.Add(Shape::Torus(radius * 0.55f, 0.4f, 16, kThinSides).Paint(kYellowPaint)).Turn({90, 0, 0});
    Shape spoke = Shape::Rod({}, kUp * radius, 0.4f, kThinSides).Paint(kChalk);
    // A knob where a spoke meets the rim is a dot from the bow.
    spoke.Add(Shape::Sphere(1.15f, kThinSides).Paint(kYellowPaint), kUp * radius);
    for (int i = 0; i < spokes; ++i) wheel.Add(Shape(spoke).Turn({0, 0, 360.f * i / spokes}));
    return wheel.Add(Hub({}, 2 + radius * 0.06f, color));
}

Shape Trestle(Vec3 top, Color color) {
    // The feet spread further apart as the trestle grows. For a top at 20 the spread is 9, and the
    // crossbar at height 6 ends at x = 6.3, which is exactly where the leg passes at that height.
    const float spread = 3 + top.y * 0.3f;
    return Shape::Beam({spread, 0, 0}, kUp * top.y, 1.6f)
        .Add(Shape::Beam({0, top.y * 0.3f, 0}, {spread * 0.7f, top.y * 0.3f, 0}, 1))
        .Paint(color.Shaded(0.75f), color)
        .Add(Shape::Block({5, 1.4f, 6}).Paint(kIron), {spread, 0, 0})
        .Mirror()
        .Move(OnGround(top));
}

Shape Drum(float radius, float height, Color color) {
    constexpr int kSides = 16;
    const auto stripes = [color](Vec3 point) {
        // The sine changes sign every 360 / 16 = 22.5 degrees, which is the width of one side, so
        // the sides alternate in colour.
        return std::sin(std::atan2(point.x, point.z) * kSides / 2) > 0 ? color : kChalk;
    };
    const Shape band = Shape::Cylinder(radius + 0.3f, 0.8f, kSides).Paint(kYellowPaint);
    // The body stops 0.1 below the top of the upper band, so that their two lids do not lie in one
    // plane and flicker.
    return Shape::Cylinder(radius, height - 0.1f, kSides)
        .PaintFaces(stripes)
        .Add(band)
        .Add(band, kUp * (height - 0.8f));
}

Shape Counter(Vec3 size, Color color) {
    const int count = OddPartsIn(size.x, 4);
    // The panels share the length evenly. A counter 20 long gets 5 panels of 4, the first centred
    // at x = -8.
    const float width = size.x / count;
    Shape counter = Shape::RoundedBox({size.x + 1.6f, 1.1f, size.z + 1.6f}, 0.3f).Paint(kTimber.Shaded(1.2f));
    // Only the top has been added when Move lifts it, which puts its upper side at size.y. The
    // plinth and the panels stand on the ground and so come after it.
    counter.Move(kUp * (size.y - 0.55f)).Add(Pillar({}, {size.x + 0.6f, 0.9f, size.z + 0.6f}, kDarkTimber));
    for (int i = 0; i < count; ++i) {
        counter.Add(Pillar({(i + 0.5f) * width - size.x / 2, 0, 0}, {width, size.y - 1, size.z},
                           i % 2 == 0 ? color : kChalk));
    }
    return counter;
}

Shape Awning(float width, float depth, Color color) {
    const int count = OddPartsIn(width, 5);
    const float step = width / count;
    // The strip starts at z = 0 and rises towards the back. It is 1.15 times the depth because the
    // slope of 32 degrees shortens it: seen from above it covers about 0.98 of the depth.
    Shape strip = Shape::Box({step, 0.5f, depth * 1.15f}).Move({0, 0, depth * 0.575f}).Turn({-32, 0, 0});
    strip.Add(Wheel(step / 2, 0.4f).Scale({1, 0.8f, 1}), {0, -0.3f, 0});
    Shape awning;
    for (int i = 0; i < count; ++i)
        awning.Add(strip.Paint(i % 2 == 0 ? color : kChalk), {(i + 0.5f) * step - width / 2, 0, 0});
    return awning;
}

Shape Booth(Vec3 size, float counterHeight, Color color) {
    constexpr Color kCurtain = Rgb(0x35508c);
    const Vec3 half = size / 2.f;
    const int folds = OddPartsIn(size.x, 3);
    // Only the front pole has been added when Mirror runs, which gives the pair. What follows is
    // already symmetrical or spans the full width.
    return BandedPole({half.x, 0, -half.z}, {half.x, size.y + 1, -half.z}, 0.9f, color)
        .Mirror()
        .Add(Slab({-half.x, 0, half.z}, {half.x, size.y + size.z * 0.6f, half.z + 1}, kDarkTimber))
        .Add(Stripes({-half.x, 0}, {half.x, size.y + 3}, half.z - 0.1f, folds, kCurtain,
                     kCurtain.Shaded(1.2f)))
        .Add(Counter({size.x, counterHeight, size.z}, color))
        .Add(Awning(size.x + 4, size.z + 2, color), {0, size.y, -half.z - 1.5f});
}

Shape Hut(Vec3 size, Color color) {
    const float eaves = size.x / 2 + 1.5f;
    // A thin sheet at each end of the hut, from 1 above the ground to 2 below the top of the
    // walls.
    const Shape curtain = Shape::Block({0.3f, size.y - 3, size.z - 2}).Move({size.x / 2, 1, 0}).Mirror();
    // A tall counter serves as the body, so the roof rests on its upper side at size.y.
    return Counter(size, color)
        .Add(Shape(curtain).Paint(kIron))
        .Add(Shape::Extrude({{-eaves, 0}, {eaves, 0}, {0, eaves * 0.75f}}, size.z + 2).Paint(color),
             kUp * size.y)
        .Add(Hub({0, size.y + eaves * 0.28f, -size.z / 2 - 0.3f}, eaves * 0.2f, kChalk));
}

Shape GalleryWall(float halfWidth, float height) {
    constexpr Color kBoards = Rgb(0x2c3f66);
    constexpr float kPost = 2.4f, kDepth = 1.6f;
    const float w = halfWidth;
    const Shape post = Pillar({w, 0, kDepth / 2}, {kPost, height + 1.5f, kPost}, kDarkTimber).Mirror();
    // The backing starts 0.1 behind the boards, which lie at z = 0, so the two surfaces do not
    // coincide. The posts come forward to z = -0.4, and the bunting at -0.6 hangs clear of them.
    return Slab({-w, 0, 0.1f}, {w, height, kDepth}, kBoards.Shaded(0.8f))
        .Add(Stripes({-w, 0}, {w, height}, 0, OddPartsIn(2 * w, 3.5f), kBoards, kBoards.Shaded(1.14f)))
        .Add(Pillar({0, 0, kDepth / 2 - 0.4f}, {2 * w, 1.8f, kDepth + 1}, kDarkTimber))
        .Add(Shape::RoundedBox({2 * w + 2 * kPost + 1, 1.4f, kDepth + 1.6f}, 0.4f)
                 .Paint(kTimber.Shaded(1.15f))
                 .Move({0, height + 0.6f, kDepth / 2}))
        .Add(post)
        .Add(Bunting({-w, height, -0.6f}, {w, height, -0.6f}));
}

Shape Belt(float length, float height, float width) {
    // The body is 3.4 thick, so an axle 1.7 below the given height puts the carrying surface
    // exactly at that height.
    const float half = length / 2, axle = height - 1.7f;
    // These count the gaps, and one more roller or leg is then needed to close the row. A belt 60
    // long has 10 gaps with 11 rollers, and 3 gaps with 4 pairs of legs.
    const int rollers = PartsIn(length, 6), legs = PartsIn(length, 18);
    const Shape roller = Wheel(1.15f, width + 1.2f, 8).Paint(kYellowPaint).Move({-half, axle, 0});
    const Shape leg = Pillar({-half + 2, 0, width / 2 - 1}, {1.5f, axle, 1.5f}, kSteel).Mirror(2);
    // Body and side plates are lifted together; the rollers and legs already have their heights
    // and are added afterwards.
    return Shape::RoundedBox({length + 3.4f, 3.4f, width}, 1.2f, 2)
        .Paint(kIron)
        .Add(Shape::Box({length, 1.6f, width + 0.6f}).Paint(kTealPaint))
        .Move(kUp * axle)
        .Add(Row(roller, rollers + 1, kRight * (length / rollers)))
        .Add(Row(leg, legs + 1, kRight * ((length - 4) / legs)));
}

Shape Tub(float radius, float height, Color color) {
    const float r = radius, h = height;
    // The profile goes up the outside, over a rim 0.7 wide and down the inside to a floor at
    // height 1, so the tub is truly hollow.
    Shape tub =
        Shape::Lathe({{0, 0}, {r * 0.9f, 0}, {r * 1.08f, h / 2}, {r, h}, {r - 0.7f, h}, {r - 1, 1}, {0, 1}});
    tub.Paint(color.Shaded(0.8f), color).Mottle(0.08f);
    const Shape hoop = Shape::Torus(r, 0.5f, 12).Paint(kYellowPaint);
    // A quarter of the way up the wall's radius is 0.99 of r, halfway between 0.9 and 1.08, so a
    // hoop of radius r fits there as well as at the rim.
    return tub.Add(hoop, kUp * (h * 0.25f)).Add(hoop, kUp * (h - 0.3f));
}

Shape Track(Vec3 from, Vec3 to) {
    constexpr float kOverrun = 5.5f;
    // The overrun keeps a trolley off the buffers. Its bed reaches 4.5 from its middle, and the
    // buffer's near side lies 4.8 beyond the end of the run, which leaves 0.3.
    const float half = glm::distance(OnGround(from), OnGround(to)) / 2 + kOverrun;
    const int sleepers = PartsIn(2 * half, 4);
    const Shape sleeper = Pillar({0, 0, -half}, {2 * kGauge + 2.4f, 0.6f, 1.6f}, kDarkTimber);
    // The track is laid along z around the origin, and only then turned to its heading and moved
    // to the midpoint. Turning after the move would swing it about the level's origin.
    return Pillar({kGauge, 0.6f, 0}, {0.6f, 0.6f, 2 * half}, kSteel)
        .Mirror()
        .Add(Row(sleeper, sleepers + 1, kForward * (2 * half / sleepers)))
        .Add(Pillar({0, 0, half}, {2 * kGauge + 1, 3.4f, 1.4f}, kYellowPaint).Mirror(2))
        .Turn(Heading(from, to))
        .Move(OnGround(from + to) / 2.f);
}

Shape Trolley(Color color) {
    // The wheel is flattened along its own axis before it is turned to face sideways. With radius
    // 1.2 and the axle at 2.3 it reaches down to 1.1, just into the rail's top at 1.2, so no gap
    // shows.
    const Shape wheels = Hub({}, 1.2f, kIron).Scale({1, 1, 0.4f}).Turn({0, 90, 0}).Move({kGauge, 2.3f, 2.6f});
    return Shape::RoundedBox({2 * kGauge - 0.6f, 1.8f, 9}, 0.5f)
        .Paint(color)
        .Move(kUp * (kTrolleyHeight - 0.7f))
        .Add(Shape(wheels).Mirror(0).Mirror(2));
}

Shape Tray(float foot) {
    // The plate grows with the piece only between these limits: a foot of 9.2 would give 7.36 and
    // gets 4.5. Its upper side lies exactly at the piece's foot, with the piece's middle as
    // origin.
    const float radius = std::clamp(foot * 0.8f, 2.8f, 4.5f);
    return Shape::Taper(radius * 0.7f, radius, 0.9f, 12).Paint(kYellowPaint).Move(-kUp * (foot + 0.9f));
}

Shape Mast(float foot, float drop, Color color) {
    const float top = foot + 0.8f;
    // The pole starts 0.1 inside the tray. The lower end is held at least 0.1 below that, since a
    // pole without length would make BandedPole divide by zero.
    return Tray(foot).Add(BandedPole(-kUp * std::max(drop, top + 0.1f), -kUp * top, 0.7f, color));
}

// The ropes are thick enough to read as rope from the bow. Same faces as thin ones: only the radius grows.
Shape Gondola(float foot, Color color) {
    constexpr float kRopeRadius = 0.36f;
    const float half = foot + 1.4f;
    // The ropes rise beside the piece and lean in only above its shoulders, so they stay clear of
    // it. For a foot of 9.2 they stand at x = 10.6 up to about 6.5 and meet in the hook at 14.
    const Vec3 shoulder(half, foot * 0.6f + 1, 0), bend(half * 0.62f, foot + 1.2f, 0),
        hook = kUp * HookHeight(foot);
    return Shape::Rod({half, -foot, 0}, shoulder, kRopeRadius, kThinSides)
        .Add(Shape::Rod(shoulder, bend, kRopeRadius, kThinSides))
        .Add(Shape::Rod(bend, hook, kRopeRadius, kThinSides))
        .Paint(kRope)
        .Mirror()
        .Add(Shape::RoundedBox({2 * half + 1.2f, 1, 5}, 0.3f).Paint(color), -kUp * (foot + 0.5f))
        .Add(Shape::Sphere(0.9f, kThinSides).Paint(kYellowPaint), hook);
}

// Measured from the piece's middle. Whatever the gondola hangs from has to use this same height,
// or the ropes will not meet it.
float HookHeight(float foot) {
    return foot * 1.25f + 2.5f;
}

float Clearance(float foot) {
    // The share of the foot is capped at 5, so a foot of 2 gives 3.5 while every foot from 5
    // upwards gives 6.5.
    return std::min(foot, 5.f) + 1.5f;
}

Color PaintAt(Vec3 place) {
    // Adding 1 keeps values from -1 upwards out of the negative, which the cast to an unsigned
    // type could not take. A value of 0.25 becomes 125, and the remainder 1 picks blue.
    return kPaints[static_cast<std::size_t>((Scatter(place) + 1) * 100) % std::size(kPaints)];
}

}  // namespace content::carriers
