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
// From the front right, and a little above.
const Vec3 kCloseUpSight = Normalized({-0.42f, -0.2f, 1});

// Each time it is switched on, looks at its subject from the front right of the player's view, at the
// distance that it was built at, however what carries it has turned since: a dish's camera would otherwise
// ride its spinning table round behind the booth.
class FrontRightView : public Component {
public:
    // Both in the parent's space, as built.
    FrontRightView(Vec3 subject, Vec3 eye) : subject(subject), eye(eye) {}

    void OnEnable() override {
        const SceneObject& parent = *Object().Parent();
        const Vec3 centre = parent.ToWorld(subject);
        Object().SetPosition(centre - kCloseUpSight * glm::distance(parent.ToWorld(eye), centre));
        Object().SetRotation(LookRotation(kCloseUpSight));
    }

private:
    Vec3 subject, eye;
};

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
    const Vec3 eye = subject - kCloseUpSight * distance;
    SceneObject& camera = AddCamera(parent, "Camera", eye, kCloseUpPriority, kCloseUpFieldOfView).Object();
    camera.SetLocalRotation(LookRotation(kCloseUpSight));
    camera.Add<FrontRightView>(subject, eye);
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
