#include "content/screens/shop/Shop.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Resources.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/screens/shop/WeaponStaus.h"

namespace content::shop {
namespace {

constexpr Size kPicturePixels{640, 896};
constexpr float kLargestHeight = 900;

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

    void OnDisable() override {
        if (WeaponMananger::WeaponCamera) WeaponMananger::WeaponCamera->SetEnabled(false);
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

bool BuildModel(std::string_view name, SceneObject& root) {
    const int id = ParseInt(name).value_or(0);
    if (!Game().GetBow(id) && !Game().GetArrowData(id)) return false;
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
