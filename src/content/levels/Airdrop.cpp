/*
 * Builds the crate, its parachute, the two particle bursts and the reward panel, and hands them to
 * the ParadropMananger on the root through its public fields. Crate and canopy end up in one mesh
 * around the crate's middle, while the collider covers the crate alone. The caller gets a
 * reference to the component; the scene owns the object behind it.
 */
#include "content/levels/Airdrop.h"

#include "content/ui/UiKit.h"
#include "engine/meshkit/Shape.h"
#include "engine/scene/Resources.h"
#include "game/shooting/Tag.h"

namespace content {
namespace {

using Settings = ParticleSystem::Settings;

constexpr float kCrateSize = 10;

// One side is modelled at z = -half and then repeated at four quarter turns. A side brings its
// upper and lower beam but only one upright, at x = half, so the four turns give exactly one
// upright for each corner. The box is added to last, and its top and bottom get no disc.
Shape Crate() {
    const float half = kCrateSize / 2;
    Shape side = Shape::Beam({-half, half, -half}, {half, half, -half}, 1.2f).Mirror(1);
    side.Add(Shape::Beam({half, -half - 0.6f, -half}, {half, half + 0.6f, -half}, 1.25f))
        .Paint(Rgb(0x9a5a2e));
    side.Add(Shape::Cylinder(2.7f, 0.4f, 14).Turn({-90, 0, 0}).Paint(Rgb(0xffd23f)), {0, 0, -half});
    Shape crate = Shape::Box(Vec3(kCrateSize)).Paint(Rgb(0xd9974a));
    for (int turn = 0; turn < 4; ++turn) crate.Add(side, {}, 90.f * turn);
    return crate;
}

Shape Parachute() {
    constexpr int kGores = 12;
    Shape canopy =
        Shape::Lathe({{12, 17}, {11, 21}, {7.5f, 24.5f}, {0, 26.5f}}, kGores).PaintFaces([](Vec3 p) {
            // The angle of a face about the y axis picks its gore, and even gores are red. A face
            // whose middle lies at 45 degrees gives 45 / 360 * 12 = 1.5, which is cut to 1, so it
            // is cream.
            return static_cast<int>(WrapAngle(Degrees(std::atan2(p.z, p.x))) / 360 * kGores) % 2 == 0
                       ? ui::kRed
                       : ui::kCream;
        });
    // The canopy is a thin skin, open at the bottom, so its inside has to be drawn as well.
    canopy.TwoSided();
    // Each line runs from the height of the crate's top, y = 5, out to the canopy's rim at radius
    // 12 and height 17.
    for (int line = 0; line < 6; ++line)
        canopy.Add(Shape::Rod({3.5f, kCrateSize / 2, 0}, {12, 17, 0}, 0.14f, 4).Paint(ui::kCream), {},
                   60.f * line);
    return canopy;
}

// The hit turns the canvas about and rolls it by the crate's yaw, which its contents undo.
void AddRewardPanel(ParadropMananger& crate) {
    SceneObject& panel = crate.Object().AddChild("Reward");
    crate.canvas = panel.Add<Canvas>(Canvas::Space::World);
    // Sizes on the canvas shrink by this scale: the flash at 420 comes to 33.6 units, more than
    // three times the width of the crate.
    panel.SetLocalPose({}, {0, 90, 0}, Vec3(0.08f));
    crate.flash_image = ui::AddImage(panel, "Flash", ui::At(0, 0, 420), "Ui/Rays", ui::kYellow);

    SceneObject& upright = ui::AddGroup(panel, "Upright");
    // The product is inverted as a whole, because turns do not commute. Once the canvas holds that
    // product, the two cancel and the coin and the amount stand level. The flash hangs on the
    // panel itself and so keeps the roll.
    upright.SetLocalRotation(Inverse(FromEuler({0, -90, 0}) * FromEuler({0, -90, -90})));
    crate.Coins_image = ui::AddIcon(upright, "Coin", ui::At(-110, 0, 150));
    crate.Coins_Text =
        ui::AddLabel(upright, "Amount", ui::At(130, 0, 300, 150), "", ui::Outlined(120, ui::kYellow).Left());
}

}  // namespace

ParadropMananger& BuildAirdrop(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Airdrop", {-100, 58, 300});
    root.SetActive(false);
    root.SetTag(Tag::kongtou);
    auto& crate = root.Add<ParadropMananger>();
    crate.saveType = SaveType::List;
    crate.MeshRenderer = root.Add<MeshRenderer>(
        Resources::Cached("Airdrop", [] { return Crate().Add(Parachute()).Finish(); }));
    // The box is 11.2 wide, so it reaches 0.6 past each face of the crate. That is half the
    // thickness of the edge beams, which puts it about flush with them.
    crate.BoxCollider = root.Add<BoxCollider>(Vec3(kCrateSize + 1.2f));
    crate.BoxCollider->isTrigger = true;
    crate.ParticleSystem =
        root.AddChild("Coins").Add<ParticleSystem>(Settings{.burst = 40,
                                                            .life = {1, 1.6f},
                                                            .speed = {15, 45},
                                                            .size = {1.6f, 2.4f},
                                                            .color = ui::kYellow,
                                                            .otherColor = ui::kAmber,
                                                            .gravity = 55,
                                                            .look = Billboards::Look::Dot});
    crate.baoza = root.AddChild("Burst").Add<ParticleSystem>(Settings{.burst = 20,
                                                                      .speed = {15, 40},
                                                                      .size = {6, 11},
                                                                      .growth = 1.8f,
                                                                      .color = ui::kCream,
                                                                      .otherColor = ui::kAmber,
                                                                      .drag = 4});
    AddRewardPanel(crate);
    return crate;
}

}  // namespace content
