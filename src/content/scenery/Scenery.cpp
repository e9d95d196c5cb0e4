#include "content/scenery/Scenery.h"

#include "content/scenery/Locations.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace content {
namespace {

using namespace scenery;

// In the order of `kLevelScenes`.
constexpr std::array kBuilders{BuildingSite, Range, SportsHall, Terrace, Factory};

// The space in which arrows fly. What lies beyond it is only seen.
const Bounds kReach{{-380, 0, -200}, {380, 420, 540}};
// More than anything travels in one physics step.
constexpr float kShellThickness = 60;

// What is kept of a location between visits.
struct Baked {
    Atmosphere atmosphere;
    Vec3 sunAngles;
    std::array<MeshPtr, kCoatCount> meshes;
    std::vector<Obstacle> obstacles;
};

Baked Bake(const Location& location) {
    Baked baked{location.atmosphere, location.sunAngles, {}, location.set.Obstacles()};
    for (int coat = 0; coat < kCoatCount; ++coat)
        baked.meshes[coat] = location.set.ShapeOf(static_cast<Coat>(coat)).Finish();
    return baked;
}

MaterialPtr MaterialOf(Coat coat) {
    if (coat == Coat::Veil)
        return Resources::Cached("Veil", [] { return std::make_shared<Material>("unlit", true); });
    // Matt shading draws the detail of each surface where the camera comes close.
    return coat == Coat::Glow ? Material::Unlit() : Material::Matt();
}

void AddRenderers(SceneObject& root, const Baked& baked) {
    constexpr std::array<std::string_view, kCoatCount> kNames{"Body",   "Backdrop", "Marking",
                                                              "Ground", "Glow",     "Veil"};
    for (int index = 0; index < kCoatCount; ++index) {
        if (baked.meshes[index]->indices.empty()) continue;
        const auto coat = static_cast<Coat>(index);
        auto& renderer =
            root.AddChild(kNames[index]).Add<MeshRenderer>(baked.meshes[index], MaterialOf(coat));
        renderer.isStatic = true;
        renderer.castsShadow = coat == Coat::Body;
    }
}

SceneObject& AddBox(SceneObject& parent, std::string_view name, std::string_view tag, Vec3 center,
                    Vec3 size) {
    SceneObject& box = parent.AddChild(name, center);
    box.SetTag(tag);
    box.Add<BoxCollider>(size);
    return box;
}

void AddObstacles(SceneObject& root, const std::vector<Obstacle>& obstacles) {
    SceneObject& props = root.AddChild("Props");
    // "Wall": an arrow that glances off a child of this sounds of masonry, not of metal.
    SceneObject& walls = root.AddChild("墙壁");
    for (const auto& [center, rotation, size, surface] : obstacles) {
        SceneObject& parent = surface == Surface::Masonry ? walls : props;
        AddBox(parent, "Obstacle", surface == Surface::Soft ? "Tu" : "Tie", center, size)
            .SetLocalRotation(rotation);
    }
}

// Six slabs around the reach: the floor, and the backdrop that takes every other miss.
void AddShell(SceneObject& root) {
    SceneObject& shell = root.AddChild("Shell");
    for (int face = 0; face < 6; ++face) {
        const int axis = face % 3;
        const float side = face < 3 ? -1 : 1;
        Vec3 center = kReach.Center(), size = kReach.Size() + 2 * kShellThickness;
        center[axis] += side * (kReach.Size()[axis] + kShellThickness) / 2;
        size[axis] = kShellThickness;
        const bool isFloor = axis == 1 && side < 0;
        AddBox(shell, isFloor ? "Floor" : "Far", isFloor ? "Tu" : "Far", center, size);
    }
}

}  // namespace

void BuildScenery(SceneObject& scene, std::string_view name) {
    const auto found = std::ranges::find(kLevelScenes, name);
    if (found == kLevelScenes.end()) throw Fault("There is no scenery named {}", name);
    // Only the last location is kept: a player replays where they are, and five of them would be kept for
    // good, each a few megabytes of meshes.
    auto& kept = Services::Get<Resources::Cache<Baked>>().entries;
    if (!kept.contains(name)) {
        kept.clear();
        kept.emplace(name, Bake(kBuilders[found - kLevelScenes.begin()]()));
    }
    const Baked& baked = kept.find(name)->second;

    SceneObject& root = scene.AddChild("Scenery");
    SceneObject& sun = root.AddChild("Sun");
    sun.SetLocalAngles(baked.sunAngles);
    sun.Add<Light>(baked.atmosphere);
    AddRenderers(root, baked);
    AddObstacles(root, baked.obstacles);
    AddShell(root);
}

}  // namespace content
