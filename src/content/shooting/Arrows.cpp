/*
 * Models each arrow from a row of one style table and registers two templates for it, the arrow
 * itself and its particle trail. ArrowShape joins a head, a shaft, collars and vanes in upright
 * modelling units, then turns and scales the whole to game size. ArrowMesh finds a model by its
 * style's name, and the arrow template goes through it.
 */
#include "content/shooting/Equipment.h"
#include "content/shooting/StyleTable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/save/GameDefines.h"

namespace content {
namespace {

using Look = Billboards::Look;

enum class Head { Bodkin, Leaf, Barbed, Crystal };
enum class Vane { Shield, Swept, Round, Flame };

struct ArrowStyle {
    std::string_view name;
    Head head;
    Vane vane;
    // How many vanes are spread evenly round the shaft.
    int vanes;
    Color shaft;
    // Also colours the collars and the particles of the trail.
    Color feather;
    Color metal;
    Look trail;
};

constexpr Color kSteel = Rgb(0xcfd8e3);
// The names are part of the resource paths and the key for finding a mesh, so each must be unique,
// and renaming one changes its paths.
constexpr ArrowStyle kArrows[] = {
    {"Twig", Head::Leaf, Vane::Shield, 3, Rgb(0xe0b070), Rgb(0xe8503f), kSteel, Look::Soft},
    {"Scout", Head::Bodkin, Vane::Swept, 3, Rgb(0x8a5f36), Rgb(0x58b947), kSteel, Look::Chip},
    {"Finch", Head::Leaf, Vane::Round, 3, Rgb(0xf5ead0), Rgb(0xffc21f), Rgb(0xc98a4a), Look::Dot},
    {"Barb", Head::Barbed, Vane::Shield, 4, Rgb(0x4c5666), Rgb(0xff7a1f), kSteel, Look::Chip},
    {"Coral", Head::Crystal, Vane::Round, 4, Rgb(0x2fb5b0), Rgb(0xff8f9a), Rgb(0xfff4dc), Look::Dot},
    {"Comet", Head::Bodkin, Vane::Flame, 3, Rgb(0x27407a), Rgb(0x6fc3ff), Rgb(0xfff0a0), Look::Star},
    {"Bramble", Head::Barbed, Vane::Round, 3, Rgb(0x3f5a2a), Rgb(0xc7385a), Rgb(0x9ac24a), Look::Chip},
    {"Cinder", Head::Leaf, Vane::Flame, 4, Rgb(0x3a2020), Rgb(0xff6a1f), Rgb(0xffc933), Look::Soft},
    {"Icicle", Head::Crystal, Vane::Swept, 3, Rgb(0xe6f8ff), Rgb(0x7fd4ff), Rgb(0xa8ecff), Look::Star},
    {"Fang", Head::Barbed, Vane::Swept, 2, Rgb(0x1f7a4a), Rgb(0xa6e82f), Rgb(0xf5f0d8), Look::Dot},
    {"Raven", Head::Bodkin, Vane::Shield, 4, Rgb(0x241c40), Rgb(0x8a55e8), Rgb(0xf06ae0), Look::Soft},
    {"Sunbeam", Head::Crystal, Vane::Flame, 4, Rgb(0xf0a81f), Rgb(0xfff3b0), Rgb(0xfffaf0), Look::Star},
};

// The parts are modelled upright, in hundredths of the arrow's length, with the tip at the origin.
Shape HeadShape(Head head) {
    // Makes a four-edged head by crossing a flat blade with a copy of itself turned by 90 degrees.
    const auto blades = [](const Shape::Outline& outline) {
        const Shape blade = Shape::Extrude(outline, 0.9f, 0.35f);
        return Shape(blade).Add(blade, {}, 90);
    };
    switch (head) {
        // Four sides give a square spike; the crystal below uses six. Each profile starts and ends
        // at radius 0, which closes the solid at both ends.
        case Head::Bodkin: return Shape::Lathe({{0, -12}, {1.2f, -12}, {1.9f, -7}, {0, 0}}, 4);
        case Head::Leaf: return blades({{0, 0}, {-2.3f, -5}, {-2.8f, -8}, {0, -12}, {2.8f, -8}, {2.3f, -5}});
        case Head::Barbed: return blades({{0, 0}, {-3.6f, -12}, {0, -8.5f}, {3.6f, -12}});
        case Head::Crystal: return Shape::Lathe({{0, -15}, {2.7f, -10}, {2.2f, -6}, {0, 0}}, 6);
    }
    // Reached only by a value outside the enum, which gives an empty shape.
    return {};
}

// Each outline starts and ends at x = 0, the shaft's axis, so the root of the vane is buried in
// the shaft and leaves no gap.
Shape::Outline VaneOutline(Vane vane) {
    switch (vane) {
        case Vane::Shield: return {{0, -94}, {5.2f, -97}, {4.8f, -87}, {0, -77}};
        case Vane::Swept: return {{0, -92}, {6.5f, -100}, {3.4f, -87}, {0, -74}};
        case Vane::Round: return {{0, -96}, {3.8f, -95}, {5.4f, -91}, {4.6f, -85}, {0, -79}};
        case Vane::Flame:
            return {{0, -95}, {5.8f, -99}, {3.6f, -91}, {6, -91}, {2.8f, -84}, {4.2f, -83}, {0, -74}};
    }
    return {};
}

Shape ArrowShape(const ArrowStyle& style) {
    Shape arrow = HeadShape(style.head).Paint(style.metal);
    // The shaft runs up to -8, inside all the heads, whose lower ends lie at -12 or below, so the
    // joint is hidden.
    arrow.Add(Shape::Rod({0, -98, 0}, {0, -8, 0}, 0.85f, 8).Smooth().Paint(style.shaft));
    // Two bands just ahead of the vanes, which reach no further forward than -74, and one at the
    // tail. They are wider than the shaft (1.15 against 0.85), so they stand out from it.
    for (const float y : {-71.f, -67.f, -100.f})
        arrow.Add(Shape::Cylinder(1.15f, 2.4f, 8).Smooth().Paint(style.feather), {0, y, 0});
    for (int i = 0; i < style.vanes; ++i) {
        // The first vane is almost white, which sets it apart from the others.
        const Color color = i == 0 ? Lerp(style.feather, kWhite, 0.85f) : style.feather;
        // Three vanes stand at 90, 210 and 330 degrees, four at 90, 180, 270 and 360. The float
        // constant keeps the division from being cut to whole degrees.
        arrow.Add(Shape::Extrude(VaneOutline(style.vane), 0.35f).Paint(color, color.Shaded(0.85f)), {},
                  90 + 360.f * i / style.vanes);
    }
    // Comes after all parts are joined, so their measures stay in hundredths. The tip stays at the
    // origin and the shaft ends up along the z axis, 100 units becoming kArrowLength.
    return arrow.Turn({90, 0, 0}).Scale(kArrowLength / 100);
}

void BuildTrail(SceneObject& root, const ArrowStyle& style) {
    root.Add<ParticleSystem>(ParticleSystem::Settings{.rate = 110,
                                                      .life = {0.3f, 0.6f},
                                                      .speed = {0.5f, 3},
                                                      .size = {0.2f, 0.55f},
                                                      .growth = 0.3f,
                                                      .color = style.feather,
                                                      .otherColor = kWhite,
                                                      .radius = 0.5f,
                                                      .look = style.trail,
                                                      .glow = 0.3f});
}

}  // namespace

std::vector<std::string_view> ArrowNames() {
    return NamesOf(kArrows);
}

const MeshPtr& ArrowMesh(std::string_view name) {
    return ModelOf(kArrows, "arrow", name, ArrowShape);
}

void RegisterArrows() {
    // The builders below keep a reference to the row. That holds because `style` refers to the
    // table itself, which lives as long as the program; a loop over copies would leave them
    // dangling.
    for (const ArrowStyle& style : kArrows) {
        Resources::RegisterTemplate(fmt::format("{}{}", GameDefines::PREFAB_DIRECTORY_ARROW, style.name),
                                    [&style](SceneObject& root) {
                                        // The mesh is asked for when the template is built, not
                                        // while registering.
                                        root.Add<MeshRenderer>(ArrowMesh(style.name), Material::Glossy());
                                    });
        // The trail's path is the effect directory, the name and "Trail", so Twig's ends in
        // "TwigTrail".
        Resources::RegisterTemplate(
            fmt::format("{}{}Trail", GameDefines::PREFAB_DIRECTORY_EFFECT, style.name),
            [&style](SceneObject& root) { BuildTrail(root, style); });
    }
}

}  // namespace content
