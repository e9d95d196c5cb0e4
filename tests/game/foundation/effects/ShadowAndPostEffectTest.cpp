/*
 * Draws a floor into an offscreen window and reads pixels back to see where shadows fall and how a
 * post effect changes colours. The fixture sets up the sun, the floor and the eye; a test adds
 * casters or a card and asks about points on the floor. Reading a point runs and draws a frame, so
 * changes to the scene show in the next answer.
 */
#include "engine/meshkit/Shape.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/effects/Player.h"
#include "game/foundation/effects/PostEffects.h"
#include "game/foundation/effects/ProjectedShadows.h"
#include "support/RuntimeTest.h"

namespace game {
namespace {

// A floor seen from straight above, one unit to a pixel, under a sun that shines along +x at 45 degrees.
class FloorPictureTest : public RuntimeTest {
protected:
    static constexpr int kHalf = 50;

    FloorPictureTest() {
        sun.SetAngles({45, 90, 0});
        sun.Add<Light>();
        floor.Add<MeshRenderer>(Shape::Grid({200, 200}, {1, 1}).Paint(Rgb(0x808080)).Finish()).castsShadow =
            false;
        eye.SetPosition({0, 100, 0});
        eye.SetAngles({90, 0, 0});
        // This is half the picture's height: 200 units over 200 pixels give one unit to a pixel.
        eye.Add<Camera>().orthographicSize = 2 * kHalf;
    }

    // Each call draws a new frame.
    Vec3 ColorAt(int x, int z) {
        RunFrames(1);
        window.Draw();
        return Vec3(window.Read().At(kHalf + x, 2 * kHalf - z));
    }

    // Compares with a patch near the corner that must stay unshaded in each test. Two frames are
    // run, one for each ColorAt().
    bool IsShaded(int x, int z) { return ColorAt(x, z).r < ColorAt(-45, -90).r - 20; }

    // A cube 20 above the floor, which the runtime's own shadows leave out.
    static SceneObject& AddCaster(Vec3 position) {
        SceneObject& caster = SceneObject::Create("Caster");
        // At 45 degrees the shadow moves as far along +x as the caster is high: {-10, 0, 10} is
        // lifted by 20 and shades x = 10, z = 10.
        caster.SetPosition(position + kUp * 20.f);
        caster.SetLayer("Caster");
        caster.Add<MeshRenderer>(Shape::Box(Vec3(6)).Finish()).castsShadow = false;
        return caster;
    }

    Camera& AddShadowCamera() {
        // As the sun's child it looks along the light from 80 behind and moves when the sun does.
        // It covers 40 units either side of its axis and draws nothing but the Caster layer.
        auto& camera = sun.AddChild("ShadowCamera", {0, 0, -80}).Add<Camera>(-1);
        camera.orthographicSize = 40;
        camera.layers = 1u << LayerNamed("Caster");
        return camera;
    }

    Window window{{.size = Size(2 * kHalf, 4 * kHalf), .isOffscreen = true, .multisample = false}};
    SceneObject& sun = SceneObject::Create("Sun");
    SceneObject& floor = SceneObject::Create("Floor");
    SceneObject& eye = SceneObject::Create("Eye");
};

TEST_F(FloorPictureTest, MShadowFollowsItsCamera) {
    SceneObject& caster = AddCaster({-10, 0, 10});
    auto& shadow = floor.Add<MShadow>();
    shadow.m_ShadowCamera = &AddShadowCamera();
    // MShadow and the floor share one material, so what the component sets on it shows on the
    // floor.
    shadow.m_Mat = floor.Require<MeshRenderer>().material = std::make_shared<Material>("projected_shadow");
    EXPECT_TRUE(IsShaded(10, 10));
    EXPECT_FALSE(IsShaded(10, -10));
    EXPECT_EQ(shadow.mm_RT->GetSize(), Size(2 * kHalf, 4 * kHalf));

    caster.SetPosition({-10, 20, 70});
    // z = 70 lies beyond the 40 units covered around z = 0, so the sun and its camera have to move
    // along.
    sun.SetPosition({0, 0, 70});
    EXPECT_TRUE(IsShaded(10, 70));
    EXPECT_FALSE(IsShaded(10, 0));
}

TEST_F(FloorPictureTest, ShadowKeepsTheMatricesOfItsFirstFrame) {
    AddCaster({-10, 0, 10});
    auto& shadow = floor.Add<Shadow>();
    shadow.m_Cam = &AddShadowCamera();
    shadow.m_ShadowReceiveObj = &floor;
    EXPECT_TRUE(IsShaded(10, 10));
    EXPECT_FALSE(IsShaded(10, -10));

    // The camera now sees the caster 20 lower in z, but the floor still uses the first frame's
    // matrices, so the shadow slides from z = 10 to z = -10.
    sun.SetPosition({0, 0, 20});
    EXPECT_TRUE(IsShaded(10, -10));
}

TEST_F(FloorPictureTest, EachPlayerCastsAShadowThatFadesFromItsOwnFeet) {
    const auto flattened = std::make_shared<Material>("planar_shadow", true);
    for (const float z : {-50.f, 50.f}) {
        SceneObject& figure = SceneObject::Create("Figure");
        figure.SetPosition({0, 0, z});
        figure.AddChild("Shadow")
            .Add<MeshRenderer>(Shape::Block({6, 30, 6}).Finish(), flattened)
            .castsShadow = false;
        figure.Add<Player>().mLight = sun.Get<Light>();
    }
    for (const int z : {-50, 50}) {
        EXPECT_TRUE(IsShaded(8, z));
        // A block 30 tall throws a shadow about 30 long at this angle, so x = 8 is near the feet
        // and x = 25 toward the faded end.
        EXPECT_LT(ColorAt(8, z).r, ColorAt(25, z).r - 20);
        EXPECT_FALSE(IsShaded(-8, z));
    }

    // Instance is the player made last, the one at z = 50, so the other's shadow must remain.
    Player::Instance->Object().Child("Shadow").Destroy();
    RunFrames(2);
    EXPECT_FALSE(IsShaded(8, 50));
    EXPECT_TRUE(IsShaded(8, -50));
}

TEST_F(FloorPictureTest, ColorAdjustEffectChangesThePicture) {
    SceneObject& card = SceneObject::Create("Card");
    card.Add<MeshRenderer>(Shape::Grid({20, 20}, {1, 1}).Move({0, 1, 30}).Paint(Rgb(0xc86428)).Finish(),
                           Material::Unlit());
    auto& effect = eye.Add<ColorAdjustEffect>();
    const auto expectCard = [&](Vec3 expected) { EXPECT_LT(glm::distance(ColorAt(0, 30), expected), 3); };
    const Vec3 unchanged(200, 100, 40);

    effect.shader = "missing";
    effect.brightness = 0.5f;
    expectCard(unchanged);
    effect.shader = "color_adjust";

    struct Case {
        float brightness, saturation, contrast;
        Vec3 expected;
    };
    // Saturation 0 gives the weighted grey, about 0.21 * 200 + 0.72 * 100 + 0.07 * 40 = 117.
    // Contrast 0.5 goes halfway to 127.5: 200 becomes 164, 100 becomes 114 and 40 becomes 84.
    for (const Case& c : {Case{1, 1, 1, unchanged}, Case{0.5f, 1, 1, {100, 50, 20}}, Case{1, 0, 1, Vec3(117)},
                          Case{1, 1, 0.5f, {164, 114, 84}}}) {
        effect.brightness = c.brightness;
        effect.saturation = c.saturation;
        effect.contrast = c.contrast;
        expectCard(c.expected);
    }

    effect.SetEnabled(false);
    expectCard(unchanged);
}

}  // namespace
}  // namespace game
