#include "content/screens/shop/Shop.h"
#include "content/shooting/Equipment.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/shop/WeaponStaus.h"

namespace content::shop {
namespace {

constexpr Size kPicturePixels{640, 896};
constexpr float kLargestHeight = 900;
// What fills the camera's view at the distance where the rules show a model.
constexpr float kModelHeight = 66;

// Shows the camera's picture, and lets the camera rest while nobody looks.
class PreviewScreen : public UiElement {
public:
    void OnFrame() override {
        const Ref<Camera> camera = WeaponMananger::WeaponCamera;
        if (!camera) return;
        camera->SetEnabled(true);
        auto& image = Object().Require<Image>();
        image.texture = camera->target;
        image.SetAlpha(1);
        const float height = std::min(Object().Parent()->Require<RectLayout>().Height(), kLargestHeight);
        Layout().SetSize(Vec2(kPicturePixels) * (height / kPicturePixels.y));
    }

    // The picture and its depth take megabytes on the graphics side, so a new blank one waits for the next
    // look.
    void OnDisable() override {
        Object().Require<Image>().texture = nullptr;
        const Ref<Camera> camera = WeaponMananger::WeaponCamera;
        if (!camera) return;
        camera->SetEnabled(false);
        camera->target = std::make_shared<Texture>(kPicturePixels);
    }
};

void BuildRig(SceneObject& root) {
    SceneObject& eye = root.AddChild("WeaponCamera");
    // The rules put the model a little to the left of the camera and above it.
    eye.SetLocalAngles({-2.4f, -2.9f, 0});
    eye.Add<Camera>(0, 30).target = std::make_shared<Texture>(kPicturePixels);

    SceneObject& lamp = root.AddChild("Lamp");
    lamp.SetLocalAngles({30, 25, 0});
    lamp.Add<Light>(
        Atmosphere{.skyLight = {0.72f, 0.74f, 0.8f}, .groundLight = {0.6f, 0.6f, 0.64f}, .hazeStart = 400});
}

// Side on and leaning, with its middle on the axis about which it is turned.
void AddBow(SceneObject& root, std::string_view name) {
    constexpr Vec3 kStringEnd{0, kBowHalfHeight, -kBraceHeight};
    SceneObject& model = root.AddChild("Bow");
    model.SetLocalPose({}, {12, 60, 0}, Vec3(kModelHeight / (2 * kBowHalfHeight + 1)));
    SceneObject& limbs = model.AddChild("Limbs", {0, 0, kBraceHeight / 2});
    limbs.Add<MeshRenderer>(BowMesh(name), Material::Glossy());
    limbs.AddChild("String").Add<MeshRenderer>(
        Shape::Rod(kStringEnd * Vec3(1, -1, 1), kStringEnd, 0.035f).Paint(ui::kCream).Finish());
}

// Stouter than in flight, so that its head and vanes can be made out.
void AddArrow(SceneObject& root, std::string_view name) {
    SceneObject& model = root.AddChild("Arrow");
    model.SetLocalPose({}, {-68, 90, 0}, Vec3(1.7f, 1.7f, 1) * (kModelHeight / kArrowLength));
    model.AddChild("Shaft", {0, 0, kArrowLength / 2}).Add<MeshRenderer>(ArrowMesh(name), Material::Glossy());
}

bool BuildModel(std::string_view name, SceneObject& root) {
    const int id = ParseInt(name).value_or(0);
    const Bow* bow = Game().GetBow(id);
    const ArrowData* arrow = Game().GetArrowData(id);
    if (!bow && !arrow) return false;
    bow ? AddBow(root, bow->Prefab) : AddArrow(root, arrow->Prefab);
    root.Add<WeaponStaus>();
    return true;
}

}  // namespace

void RegisterPreview() {
    Resources::RegisterTemplate("Weapon/WeaponCon", BuildRig);
    Resources::RegisterTemplateFolder("Weapon/", BuildModel);
}

void AddPreview(SceneObject& parent) {
    ui::AddImage(parent, "Preview", ui::At(0, 0, 1), {}, kWhite.WithAlpha(0)).Object().Add<PreviewScreen>();
}

}  // namespace content::shop
