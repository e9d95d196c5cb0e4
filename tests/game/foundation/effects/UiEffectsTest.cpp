/*
 * Draws small canvases into an offscreen window and judges masks, shaders and particles by the
 * pixels they leave. Each reading draws the scene again, so a change to an object shows in the
 * next reading without a frame being run. Frames are run just where an effect needs time to pass
 * or input to be handled. Black objects over a white page keep the expected values at 0 and 255.
 */
#include "content/ui/UiKit.h"
#include "engine/core/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/ui/Pointer.h"
#include "game/foundation/effects/UiEffects.h"
#include "support/RuntimeTest.h"

namespace content::ui {
namespace {

// A white page of 270 by 480 pixels, a quarter of a pixel to the unit.
class UiEffectsTest : public RuntimeTest {
protected:
    UiEffectsTest() { AddImage(canvas, "Paper", Fill(), ""); }

    Picture Draw() {
        window.Draw();
        return window.Read();
    }

    // Canvas units start at the centre with y upwards, pixels at the top left with y downwards. So
    // (200, 300) reads pixel (185, 165).
    int GreenAt(Vec2 point) { return Draw().At(135 + point.x / 4, 240 - point.y / 4).g; }

    Window window{{.size = Size(270, 480), .isOffscreen = true}};
    SceneObject& canvas = AddCanvas(SceneObject::Create("Scene"));
};

TEST_F(UiEffectsTest, TheHollowMaskDarkensAndBlocksAllButItsHole) {
    auto& mask = AddGroup(canvas, "Mask").Add<HollowOutMask>();
    mask.SetColor(kBlack);
    EXPECT_EQ(GreenAt({200, 300}), 0);
    mask.SetTarget(AddGroup(canvas, "Hole", At(200, 300, 100)).Require<RectLayout>());
    EXPECT_EQ(GreenAt({200, 300}), 255);
    EXPECT_FALSE(Pointer::TouchedAt({200, 300}));
    // The hole is 100 wide around (200, 300), so these points lie 20 units beyond its left, right,
    // lower and upper edges.
    for (const Vec2 point : {Vec2(130, 300), Vec2(270, 300), Vec2(200, 230), Vec2(200, 370)}) {
        EXPECT_EQ(GreenAt(point), 0);
        EXPECT_EQ(Pointer::TouchedAt(point).Get(), &mask.Object());
    }
}

TEST_F(UiEffectsTest, TheSpotlightClosesFromTheWholeScreenOntoItsTarget) {
    Image& shade = AddImage(canvas, "Shade", Fill(), "", kBlack);
    shade.material = std::make_shared<Material>("spotlight");
    // The object is off while the Guide is added, so the target is in place before it first comes
    // on.
    shade.Object().SetActive(false);
    shade.Object().Add<Guide>().target =
        AddImage(canvas, "Target", At(-200, 0, 120, 160), "", kWhite.WithAlpha(0));
    shade.Object().SetActive(true);
    EXPECT_EQ(GreenAt({400, 800}), 255);
    RunSeconds(3);
    // The target measures 120 by 160, which makes half its diagonal 100; the two points lie at 80
    // and 120 from its centre.
    EXPECT_EQ(GreenAt({-200, 80}), 255);
    EXPECT_EQ(GreenAt({-200, 120}), 0);

    // Its Test button, in the top left corner, starts it again; it is there only as a debug aid.
    for (const bool hasDebugAids : {false, true}) {
        Services::Get<Device>().hasDebugAids = hasDebugAids;
        Input::Post({InputEvent::Kind::Press, {20, 10}});
        Input::Post({InputEvent::Kind::Release, {20, 10}});
        RunFrames(2);
        // The pass without debug aids comes first, since it needs the spotlight still closed; the
        // second pass opens it again.
        EXPECT_EQ(GreenAt({400, 800}), hasDebugAids ? 255 : 0) << hasDebugAids;
    }
}

TEST_F(UiEffectsTest, TheSweepLightsAnImageForItsTimeOnly) {
    Image& image = AddImage(canvas, "Image", At(0, 0, 800), "Ui/Rounded", kBlack);
    image.Object().Add<SetFlowTexMaterial>().OnWaitAnim(0.7f);
    RunFrames(17);
    // The image itself is black, so green at its centre can come from the sweep alone.
    EXPECT_GT(GreenAt({0, 0}), 100);
    EXPECT_EQ(GreenAt({300, 0}), 0);
    RunSeconds(0.5f);
    EXPECT_FALSE(image.material);
}

TEST_F(UiEffectsTest, ParticlesInAListAreCutOffAtItsEdge) {
    SceneObject& speck = AddGroup(AddScrollView(canvas, "List", At(0, 0, 400)), "Speck", Top(0, 0, 10));
    speck
        .Add<ParticleSystem>(ParticleSystem::Settings{.burst = 1,
                                                      .life = {9},
                                                      .speed = {0},
                                                      .size = {300},
                                                      .color = kBlack,
                                                      .look = Billboards::Look::Dot})
        .Play();
    // The speck sits at the list's upper edge, y = 200, and its dot reaches about 150 around it.
    // So y = 250 is outside the list and y = 150 inside, and both are covered until the mask cuts
    // the dot.
    RunFrames(2);
    EXPECT_EQ(GreenAt({0, 250}), 0);
    speck.Add<ParticleMask>();
    EXPECT_EQ(GreenAt({0, 250}), 255);
    EXPECT_EQ(GreenAt({0, 150}), 0);
}

}  // namespace
}  // namespace content::ui
