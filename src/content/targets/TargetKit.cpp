#include "content/targets/TargetKit.h"

#include "content/levels/Pieces.h"
#include "content/shooting/Rig.h"
#include "content/targets/Effects.h"
#include "engine/scene/Resources.h"

namespace content {

void RegisterTargets() {
    effects::RegisterEffects();
    targets::RegisterBursting();
    targets::RegisterBreaking();
    targets::RegisterToys();
    targets::RegisterBirds();
}

namespace targets {
namespace {

constexpr float kCloseUpFieldOfView = 60;

Color ColorNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Color> kColors[] = {{"red", kRed},       {"green", kGreen},
                                                              {"blue", kBlue},     {"yellow", kYellow},
                                                              {"orange", kOrange}, {"purple", kPurple}};
    for (const auto& [known, color] : kColors) {
        if (known == name) return color;
    }
    throw Fault("There is no color \"{}\"", name);
}

}  // namespace

Style StyleOf(const Entry& entry) {
    Style style;
    style.points = static_cast<int>(entry.Number("points", style.points));
    if (entry.Has("color")) style.color = ColorNamed(entry.Text("color"));
    return style;
}

void RegisterTarget(std::string name, void (*make)(SceneObject&, const Style&), float height,
                    std::string support) {
    const auto build = [make](SceneObject& root, const Entry& entry) { make(root, StyleOf(entry)); };
    RegisterPiece(std::move(name), {build, height / 2, std::move(support)});
}

SceneObject& AddCloseUp(SceneObject& parent, Vec3 subject, float distance) {
    const Vec3 sight = Normalized({-0.42f, -0.2f, 1});
    SceneObject& camera =
        AddCamera(parent, "Camera", subject - sight * distance, kCloseUpPriority, kCloseUpFieldOfView)
            .Object();
    camera.SetLocalRotation(LookRotation(sight));
    return camera;
}

SceneObject& NestUnderCameras(SceneObject& root, std::initializer_list<int> levelsUp, float distance) {
    SceneObject* object = &root;
    for (int level = std::max(levelsUp); level > 0; --level) {
        if (std::ranges::count(levelsUp, level) > 0) AddCloseUp(*object, {}, distance);
        object = &object->AddChild("Mount");
    }
    object->SetName(root.Name() + "Target");
    return *object;
}

std::string KeyOf(std::string_view model, Color color) {
    return fmt::format("Targets/{} {} {} {}", model, color.r, color.g, color.b);
}

MeshPtr MeshOf(const std::string& key, float drop, const std::function<Shape()>& shape) {
    return Resources::Cached(key, [&] { return shape().Move({0, -drop, 0}).Finish(); });
}

SceneObject& AddModel(SceneObject& parent, std::string_view name, MeshPtr mesh) {
    SceneObject& model = parent.AddChild(name);
    model.Add<MeshRenderer>(std::move(mesh), Material::Glossy());
    return model;
}

SceneObject& AddBurstSlot(SceneObject& parent, std::string_view name) {
    SceneObject& slot = parent.AddChild(name);
    slot.SetActive(false);
    return slot;
}

SceneObject& AddScoring(SceneObject& parent, int points, std::string_view tag, MeshPtr mesh) {
    SceneObject& object = parent.AddChild(std::to_string(points));
    object.SetTag(tag);
    object.Add<MeshCollider>(std::move(mesh)).isTrigger = true;
    return object;
}

void OnHit(StateBasic& reaction, Clip::Action action) {
    SceneObject& target = reaction.Object();
    // A target's own animation may be stopped or switched at any time, so the hit gets one apart.
    const bool isApart = static_cast<bool>(target.Get<Animation>());
    Clip clip("Hit", 0.01f);
    clip.At(0, [isApart, action](SceneObject& player) { action(isApart ? player.Ancestor(1) : player); });
    reaction.Animation = (isApart ? target.AddChild("Hit") : target).Add<Animation>().Add(std::move(clip));
}

}  // namespace targets
}  // namespace content
