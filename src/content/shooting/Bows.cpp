/*
 * Turns a row of the style table into the mesh of a whole bow. BowMesh finds the row by name and
 * hands BowShape to ModelOf, which runs it when that bow is first asked for. BowShape has
 * UpperLimb lay a tube along LimbPath and set ornaments on it, mirrors the result into the lower
 * limb, and then adds the riser, grip and ring.
 */
#include "content/shooting/Equipment.h"
#include "content/shooting/StyleTable.h"

namespace content {
namespace {

enum class Limb { Long, Recurve, Winged, Angular };
enum class Ornament { Wraps, Leaves, Thorns, Feathers, Crystals, Wheels, Rings };

struct BowStyle {
    std::string_view name;
    Limb limb;
    Ornament ornament;
    Color body;
    Color tips;
    Color accent;
};

// Names must differ: ModelOf takes the first row that matches and caches by name, so a second row
// of the same name would never be built.
constexpr BowStyle kBows[] = {
    {"Sapling", Limb::Recurve, Ornament::Wraps, Rgb(0xb96a2c), Rgb(0xf0b866), Rgb(0xe8503f)},
    {"Ranger", Limb::Long, Ornament::Leaves, Rgb(0x6e4a2a), Rgb(0x9c7440), Rgb(0x58b947)},
    {"Hornet", Limb::Angular, Ornament::Wraps, Rgb(0xffc21f), Rgb(0xffdf70), Rgb(0x2a2a33)},
    {"Tidecaller", Limb::Winged, Ornament::Rings, Rgb(0x148fb5), Rgb(0x7fe8e0), Rgb(0xfff4dc)},
    {"Thornwood", Limb::Long, Ornament::Thorns, Rgb(0x3f5a2a), Rgb(0x7f9a3a), Rgb(0xc7385a)},
    {"Falcon", Limb::Recurve, Ornament::Feathers, Rgb(0xe9e2d0), Rgb(0xa8703a), Rgb(0x3f74c9)},
    {"Ironbark", Limb::Angular, Ornament::Wheels, Rgb(0x4c5666), Rgb(0x9aa7b8), Rgb(0xff7a1f)},
    {"Ember", Limb::Winged, Ornament::Leaves, Rgb(0x8f1d1d), Rgb(0xff6a1f), Rgb(0xffc933)},
    {"Frostbite", Limb::Recurve, Ornament::Crystals, Rgb(0x4f9be8), Rgb(0xe6f8ff), Rgb(0xa8ecff)},
    {"Viper", Limb::Winged, Ornament::Thorns, Rgb(0x1f7a4a), Rgb(0xa6e82f), Rgb(0xf5f0d8)},
    {"Nightfall", Limb::Angular, Ornament::Crystals, Rgb(0x2a2050), Rgb(0x6a45c9), Rgb(0xf06ae0)},
    {"Sunspire", Limb::Winged, Ornament::Feathers, Rgb(0xf0a81f), Rgb(0xfff0a0), Rgb(0xfffaf0)},
};

// From the middle of the bow to its upper tip.
std::vector<Vec3> LimbPath(Limb limb) {
    // The limb starts at y = 0.5, within the riser that reaches 0.6, which covers the joint. Each
    // case includes `tip`, where the string ends; Recurve and Winged go on past it, Recurve to y =
    // 4.75, z = -1.15.
    const Vec3 root(0, 0.5f, 0), tip(0, kBowHalfHeight, -kBraceHeight);
    switch (limb) {
        case Limb::Long: return Spline({root, {0, 1.8f, -0.08f}, {0, 3.2f, -0.65f}, tip}, 4);
        case Limb::Recurve:
            return Spline({root,
                           {0, 1.5f, 0.25f},
                           {0, 2.8f, -0.5f},
                           {0, 3.8f, -1.45f},
                           tip,
                           tip + Vec3(0, 0.35f, 0.45f)},
                          3);
        case Limb::Winged:
            return Spline(
                {root, {0, 1.2f, 0.7f}, {0, 2.3f, 0.55f}, {0, 3.3f, -0.9f}, tip, tip + Vec3(0, 0.6f, 0.15f)},
                3);
        case Limb::Angular:
            return Spline({root, {0, 1.3f, 0.35f}, {0, 2.4f, 0.45f}, {0, 2.9f, 0.2f}, tip}, 3);
    }
    return {};
}

// One ornament for a limb that runs along +z through the origin, with its back towards -y.
Shape OrnamentShape(Ornament ornament, float size) {
    const Shape::Outline leaf{{0, 0},     {0.24f, 0.4f},   {0.2f, 0.8f},
                              {0, 1.25f}, {-0.17f, 0.75f}, {-0.2f, 0.35f}};
    switch (ornament) {
        case Ornament::Leaves:
            // The first turn points the leaf, which grows along +y, out of the back and on towards
            // the limb's tip: 125 degrees takes +y to about (0, -0.57, 0.82). The second leans it
            // to one side, and Mirror then adds its twin on the other.
            return Shape::Extrude(leaf, 0.08f, 0.03f)
                .Scale(size * 0.8f)
                .Turn({125, 0, 0})
                .Turn({0, 0, 40})
                .Mirror();
        case Ornament::Feathers:
            return Shape::Extrude(leaf, 0.08f, 0.03f)
                .Scale(size * 1.2f)
                .Turn({0, 90, 0})
                .Turn({130, 0, 0})
                .Turn({0, 0, 25})
                .Mirror();
        case Ornament::Thorns:
            return Shape::Cone(0.15f, 0.95f * size, 5).Turn({150, 0, 0}).Turn({0, 0, 35}).Mirror();
        case Ornament::Crystals:
            return Shape::Lathe({{0, 0}, {0.22f, 0.55f}, {0, 1.25f}}, 4)
                .Scale(size)
                .Turn({145, 0, 0})
                .Turn({0, 0, 30})
                .Mirror();
        case Ornament::Rings: return Shape::Torus(0.42f * size, 0.07f, 12, 5).Turn({90, 0, 0}).Smooth(80);
        case Ornament::Wraps:
        case Ornament::Wheels:
            // The band is widened 1.5 times, like the limb beneath it. Its radius falls from about
            // 0.197 at size 1.03 to 0.147 at size 0.82, while the limb tapers from 0.19 to 0.06.
            return Shape::Rod({0, 0, -0.09f}, {0, 0, 0.09f}, 0.24f * size - 0.05f, 8)
                .Scale({1.5f, 1, 1})
                .Smooth();
    }
    return {};
}

Shape UpperLimb(const BowStyle& style) {
    const std::vector<Vec3> path = LimbPath(style.limb);
    Shape limb = Shape::Tube(path, {0.19f, 0.16f, 0.125f, 0.09f, 0.06f}, 8)
                     .Scale({1.5f, 1, 1})
                     .Smooth(70)
                     .Paint(style.body, style.tips);
    // An ornament needs a path point on both sides of its own, so a path must have at least ten
    // points: i = 8 reads path[9].
    for (const std::size_t i : {2, 4, 6, 8}) {
        // With -kForward as up, the ornament's back, its -y, faces the way the bow shoots.
        const Quat along = LookRotation(path[i + 1] - path[i - 1], -kForward);
        limb.Add(OrnamentShape(style.ornament, 1.1f - 0.035f * i)
                     .Paint(style.accent)
                     .Place(Compose(path[i], along, Vec3(1))));
    }
    const Shape cap =
        style.ornament == Ornament::Wheels
            ? Shape::Torus(0.4f, 0.13f, 12, 5).Add(Shape::Box({0.8f, 0.1f, 0.14f})).Turn({0, 0, 90})
            : Shape::Sphere(0.15f, 8);
    return limb.Add(Shape(cap).Smooth().Paint(style.accent), path.back());
}

Shape BowShape(const BowStyle& style) {
    constexpr Color kLeather = Rgb(0x4a2c1c);
    // Axis 1 is y, so this adds the lower limb. The parts below are added after the mirroring and
    // so appear once.
    Shape bow = UpperLimb(style).Mirror(1);
    // The riser bends aside for the arrow, which passes the origin: its middle lies at x = 0.16
    // with a radius of 0.15, so its near side stays at about x = 0.01.
    bow.Add(Shape::Tube(Spline({{0, -0.6f, 0}, {0.16f, 0.05f, 0}, {0, 0.6f, 0}}), {0.25f, 0.15f, 0.25f})
                .Smooth(70)
                .Paint(style.body));
    bow.Add(Shape::Capsule(0.3f, 1.35f).Smooth().Paint(kLeather), {0, -0.8f, 0});
    return bow.Add(Shape::Torus(0.28f, 0.08f, 10, 5).Smooth(80).Paint(style.accent), {0, 0.55f, 0});
}

}  // namespace

std::vector<std::string_view> BowNames() {
    return NamesOf(kBows);
}

const MeshPtr& BowMesh(std::string_view name) {
    return ModelOf(kBows, "bow", name, BowShape);
}

}  // namespace content
