/*
 * Draws small scenes into an offscreen window and checks the colors at chosen points of the
 * picture. Draw runs a frame, renders it and reads the pixels back; the At functions look only at
 * that last picture, so a change to the scene shows in them after the next Draw. World points go
 * through the camera and canvas points through the canvas, and both end in AtScreen.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/meshkit/Shape.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/RuntimeTest.h"
#include "support/SamplePage.h"
#include "support/SampleScene.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr Color kRed = Rgb(0xff0000), kGreen = Rgb(0x00ff00), kBlue = Rgb(0x0000ff);

// Compares red, green and blue on a scale of 0 to 1 and ignores alpha. On a single channel the
// tolerance is about 15 steps of 255.
MATCHER_P(Is, color, "") {
    return glm::distance(arg, Vec3(color.ToVec4())) < 0.06f;
}

// With and without smoothed edges, which takes the picture by another road.
class DrawingTest : public RuntimeTest, public testing::WithParamInterface<bool> {
protected:
    // The frame runs first, so that components have updated before the window renders them.
    Window::Cost Draw() {
        RunFrames(1);
        const Window::Cost cost = window.Draw();
        picture = window.Read();
        return cost;
    }

    // Screen heights count up from the bottom and picture rows down from the top: in a picture 480
    // high, height 100 is row 380.
    Vec3 AtScreen(Vec2 point) const { return Vec3(picture.At(point.x, picture.size.y - point.y)) / 255.f; }
    Vec3 AtCanvas(Vec2 point) const { return AtScreen(Canvas::ToScreen(point)); }
    Vec3 AtWorld(Vec3 point) const { return AtScreen(camera.ToScreen(point)); }

    // The position is part of the shape itself, while the object stays at its default place.
    // Moving the object later therefore shifts the model from where its shape was built. The
    // default material is unlit, so the painted color can be compared directly.
    static MeshRenderer& Show(Shape shape, Color color, MaterialPtr material = Material::Unlit()) {
        return SceneObject::Create("model").Add<MeshRenderer>(shape.Paint(color).Finish(),
                                                              std::move(material));
    }

    static Shape Cube(Vec3 position) { return Shape::Box(Vec3(6)).Move(position); }

    Image& Patch(SceneObject& parent, Vec2 position, Vec2 size, Color color) {
        Image& image = AddRect(parent, "patch", position, size).Add<Image>();
        image.SetColor(color);
        return image;
    }

    // A quarter of 1080 by 1920, so one pixel spans four canvas units.
    Window window{{.size = Size(270, 480), .isOffscreen = true, .multisample = GetParam()}};
    Camera& camera = SceneObject::Create("camera").Add<Camera>();
    SceneObject& canvas = SceneObject::Create("canvas").Add<Canvas>().Object();
    Picture picture;
};

TEST_P(DrawingTest, ThingsAppearWhereTheCameraSaysTheNearerInFront) {
    Show(Cube({8, 10, 50}), kRed);
    // Lies on the same line of sight as the red cube but farther off, and is added later, so only
    // depth can keep red in front.
    Show(Cube({16, 20, 100}).Scale(1.5f), kBlue);
    Show(Cube({-8, -10, 50}), kGreen);
    const int triangles = Draw().triangles;
    EXPECT_THAT(AtWorld({8, 10, 50}), Is(kRed));
    EXPECT_THAT(AtWorld({-8, -10, 50}), Is(kGreen));
    // The window's middle is at 135, 240, so this point must be to the right of it and above.
    EXPECT_TRUE(camera.ToScreen({8, 10, 50}).x > 135 && camera.ToScreen({8, 10, 50}).y > 240);

    Show(Cube({0, 0, -500}), kRed);
    EXPECT_EQ(Draw().triangles, triangles) << "what is out of sight is not drawn";
    // Halfway to the green cube on the same line of sight, so the color there must hold both the
    // glass's red and the green behind it.
    Show(Cube({-4, -5, 25}), kRed.WithAlpha(0.5f), Material::Glass());
    Draw();
    EXPECT_GT(AtWorld({-8, -10, 50}).r, 0.2f);
    EXPECT_GT(AtWorld({-8, -10, 50}).g, 0.2f);
}

// Moving things are placed again only when they have moved, turned inside out or changed their tint.
TEST_P(DrawingTest, WhatMovesOrChangesBetweenFramesIsDrawnAsItIsNow) {
    MeshRenderer& mover = Show(Cube({8, 10, 50}), kRed);
    // A single face, which a mirroring would turn away unless its corners are swapped.
    MeshRenderer& tinted =
        Show(Shape::Polygon({{-12, -14, 50}, {-12, -6, 50}, {-4, -6, 50}, {-4, -14, 50}}), kWhite);
    tinted.tint = kBlue;
    // The second round checks that things that have not changed are still drawn.
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_THAT(AtWorld({8, 10, 50}), Is(kRed));
        EXPECT_THAT(AtWorld({-8, -10, 50}), Is(kBlue));
    }

    // The cube was built at x = 8, so this offset puts it at x = -8.
    mover.Object().SetPosition({-16, 0, 0});
    tinted.tint = kGreen;
    Draw();
    EXPECT_THAT(AtWorld({8, 10, 50}), testing::Not(Is(kRed)));
    EXPECT_THAT(AtWorld({-8, 10, 50}), Is(kRed));
    EXPECT_THAT(AtWorld({-8, -10, 50}), Is(kGreen));

    // Mirrors the face from x = -12 to -4 over to x = 4 to 12, which is why the check looks at x =
    // 8.
    tinted.Object().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_THAT(AtWorld({8, -10, 50}), Is(kGreen)) << "a mirrored face still faces the same way";
    mover.Object().SetActive(false);
    Draw();
    EXPECT_THAT(AtWorld({-8, 10, 50}), testing::Not(Is(kRed)));
}

TEST_P(DrawingTest, StandingAndMovingThingsShadeTheGround) {
    camera.Object().SetPosition({0, 60, 0});
    camera.Object().LookAt({0, 0, 100});
    SceneObject& scenery = SceneObject::Create("scenery");
    // Both objects stay inactive until the light has its angle and the mesh is marked static, so
    // that activation finds the final settings.
    scenery.SetActive(false);
    scenery.Add<Light>().Object().SetLocalAngles({45, 180, 0});
    SceneObject& still = SceneObject::Create("still");
    still.SetActive(false);
    still
        .Add<MeshRenderer>(
            Shape::Grid({400, 400}, {4, 4}).Add(Cube({-15, 15, 110})).Paint(Rgb(0x909090)).Finish())
        .isStatic = true;
    scenery.SetActive(true);
    still.SetActive(true);
    // The light falls at 45 degrees towards smaller z, so a cube 15 high at z = 110 shades the
    // ground around z = 95. This one mirrors the static cube on the other side.
    SceneObject& mover = Show(Cube({15, 15, 110}), kRed, Material::Matt()).Object();
    Draw();
    // Midway between the two shadows, as the measure of unshaded ground.
    const float lit = AtWorld({0, 0, 95}).g;
    EXPECT_LT(AtWorld({-15, 0, 95}).g, lit * 0.85f);
    EXPECT_LT(AtWorld({15, 0, 95}).g, lit * 0.85f);
    // Takes the shadow 40 farther away with the cube, and the spot must be as bright as open
    // ground again.
    mover.SetPosition({0, 0, 40});
    Draw();
    EXPECT_NEAR(AtWorld({15, 0, 95}).g, lit, 0.02f);
}

TEST_P(DrawingTest, TheHighestCameraDrawsAndWithNoneTheLastViewStays) {
    Show(Cube({0, 0, 50}), kRed);
    Show(Cube({0, 0, -50}), kBlue);
    // Ranks below the first camera and looks the opposite way, so the color in the middle tells
    // which one has drawn.
    Camera& rear = SceneObject::Create("rear").Add<Camera>(-1);
    rear.Object().SetLocalAngles({0, 180, 0});
    Draw();
    EXPECT_THAT(AtCanvas({}), Is(kRed));
    // The first round leaves only the rear camera. The second leaves none, and blue must stay
    // until the frame is cleared.
    for (Camera* leaving : {&camera, &rear}) {
        leaving->SetEnabled(false);
        Draw();
        EXPECT_THAT(AtCanvas({}), Is(kBlue));
    }
    Camera::ClearFrame();
    Draw();
    EXPECT_THAT(AtCanvas({}), Is(kBlack));
}

// The way a screen lays itself out when it starts: its parts come in its first frame.
struct FinishesInItsFirstFrame : Component {
    // Adding the part here and not when the scene is built leaves the screen incomplete until its
    // first frame runs.
    void OnFirstFrame() override { AddRect(Object(), "part", {}, Vec2(800)).Add<Image>().SetColor(kGreen); }
};

// A switch clears the frame and builds the next scene at the end of the frame. Shown at once, that scene
// would be the black of the cleared frame, or the background of a screen without its parts.
TEST_P(DrawingTest, AfterASwitchTheWindowKeepsTheLastPictureUntilTheNextSceneIsBuilt) {
    Scenes::Register("next", [](SceneObject& scene) {
        scene.AddChild("canvas").Add<Canvas>().Object().Add<FinishesInItsFirstFrame>();
    });
    Show(Cube({0, 0, 50}), kRed);
    RunFrames(1);
    ASSERT_TRUE(window.Show());
    // Goes through Show, the path under test, instead of the fixture's Draw, and reads the middle
    // pixel.
    const auto shown = [&] {
        RunFrames(1);
        window.Show();
        return Vec3(window.Read().At(135, 240)) / 255.f;
    };
    EXPECT_THAT(shown(), Is(kRed));

    Camera::ClearFrame();
    Scenes::Load("next");
    std::vector<Vec3> frames;
    // The switch happens at the end of the first of these frames, which must still show red; the
    // next one already has the green part.
    for (int frame = 0; frame < 3; ++frame) frames.push_back(shown());
    EXPECT_THAT(frames, testing::ElementsAre(Is(kRed), Is(kGreen), Is(kGreen)));
}

TEST_P(DrawingTest, ACamerasTargetShowsUprightOverAClearBackground) {
    Show(Cube({5, 5, 20}), kRed);
    camera.target = std::make_shared<Texture>(Size(64));
    Patch(canvas, {}, Vec2(800), kBlue);
    // White leaves the texture's colors as they are, and the blue patch beneath shows wherever the
    // target is clear.
    Patch(canvas, {}, Vec2(800), kWhite).texture = camera.target;
    Draw();
    // The cube is up and to the right of the camera's axis. The two blue points below rule out a
    // picture turned upside down or mirrored.
    EXPECT_THAT(AtCanvas({180, 180}), Is(kRed));
    EXPECT_THAT(AtCanvas({180, -180}), Is(kBlue));
    EXPECT_THAT(AtCanvas({-180, 180}), Is(kBlue));
}

TEST_P(DrawingTest, ImagesAreFilledClippedAndFaded) {
    Patch(canvas, {}, {1080, 1920}, kBlack);
    for (const auto& [y, fill] : {std::pair(600.f, Image::Fill::Horizontal), {200.f, Image::Fill::Radial}}) {
        Image& gauge = Patch(canvas, {0, y}, Vec2(300), kGreen);
        gauge.fill = fill;
        // A quarter of 300 is 75 units, so the horizontal gauge is green from x = -150 to -75. The
        // radial one fills its upper right quarter.
        gauge.fillAmount = 0.25f;
    }
    // Hides the fixture's window inside this test; Draw still uses the fixture's.
    SceneObject& window = AddRect(canvas, "window", {0, -400}, Vec2(200));
    window.Add<ClipMask>();
    window.Add<GroupAlpha>().SetAlpha(0.5f);
    // Larger than its parent, which spans 200 units around y = -400. Red may show only inside
    // that, at half strength over black: 0x80 of 0xff.
    Patch(window, {}, Vec2(600), kRed);
    Draw();
    const std::pair<Vec2, Color> expected[] = {
        {{-100, 600}, kGreen}, {{-50, 600}, kBlack},        {{70, 270}, kGreen},   {{70, 130}, kBlack},
        {{-70, 270}, kBlack},  {{80, -480}, Rgb(0x800000)}, {{120, -400}, kBlack}, {{0, -280}, kBlack}};
    for (const auto& [point, color] : expected)
        EXPECT_THAT(AtCanvas(point), Is(color)) << point.x << ", " << point.y;
}

TEST_P(DrawingTest, ASlicedSpriteKeepsItsCornersAndLongTextItsBox) {
    Patch(canvas, {}, {1080, 1920}, kBlack);
    // The patch's upper left corner is at -400, 700, and a kept corner is 40 units wide. Stretched
    // as a whole, the red would be 800 / 3 = 267 wide and reach the point at x = -280.
    Patch(canvas, {0, 500}, {800, 400}, kWhite).sprite = std::make_shared<Sprite>(
        "Corner",
        R"(<svg width="120" height="120" data-border="40 40 40 40"><rect width="120" height="120" fill="#0000ff"/>
           <rect width="40" height="40" fill="#ff0000"/></svg>)");
    // The final byte is not valid UTF-8, and the text must be drawn in spite of it.
    AddRect(canvas, "text", {0, -400}, {400, 100})
        .Add<Text>("A name far too long, 弓箭手 \xff", TextStyle{.size = 90});
    Draw();
    EXPECT_THAT(AtCanvas({-380, 680}), Is(kRed));
    EXPECT_THAT(AtCanvas({-280, 680}), Is(kBlue));
    EXPECT_THAT(AtCanvas({-380, 320}), Is(kBlue));

    float left = 0, right = 0;
    // Visits 50 rows of 270 pixels in steps of four canvas units, from x = -538 to 538 and y =
    // -500 to -304, to find the outermost lit points. The text should nearly fill its box, which
    // ends at 200 on either side.
    for (int i = 0; i < 270 * 50; ++i) {
        const Vec2 point(i % 270 * 4 - 538, i / 270 * 4 - 500);
        if (AtCanvas(point).r > 0.3f) left = std::min(left, point.x), right = std::max(right, point.x);
    }
    EXPECT_NEAR(left, -185, 20);
    EXPECT_NEAR(right, 185, 20);
}

TEST_P(DrawingTest, ParticlesShowUntilTheyHaveLivedOut) {
    SceneObject& puff = SceneObject::Create("puff");
    puff.SetPosition({0, 0, 50});
    // With no speed the dots stay at the puff, straight ahead of the camera, where the middle of
    // the canvas is checked.
    auto& particles = puff.Add<ParticleSystem>(ParticleSystem::Settings{
        .burst = 5, .speed = {0}, .size = {10}, .color = kRed, .look = Billboards::Look::Dot});
    particles.Play();
    Draw();
    EXPECT_THAT(AtCanvas({}), Is(kRed));
    RunSeconds(1.1f);
    Draw();
    EXPECT_THAT(AtCanvas({}), testing::Not(Is(kRed)));
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_P(DrawingTest, TheSampleSceneAndPageAreAFewDraws) {
    BuildSampleScene(300);
    SamplePage::Build().lens->SetEnabled(false);
    RunSeconds(1);
    Draw();
    // Measured on a second draw, so that work done only the first time does not count.
    const Window::Cost cost = Draw();
    // Of some 54,000, the half that faces away is never handed to the driver.
    EXPECT_THAT(cost.triangles, testing::AllOf(testing::Gt(20'000), testing::Lt(35'000)));
    EXPECT_LT(cost.drawCalls, 25);
}

TEST_P(DrawingTest, ABrokenShaderOrSpriteIsOneFaultThatNamesItsFile) {
    const TemporaryFolder assets;
    // Copied while the asset path still leads to the real shaders, which the red cube needs. After
    // the folder is switched, the same call leads into the temporary one, so the broken files land
    // there.
    std::filesystem::copy(Resources::AssetPath("shaders"), assets.Path() + "/shaders");
    std::filesystem::create_directory(assets.Path() + "/sprites");
    Resources::SetAssetFolder(assets.Path());
    Files::WriteSafely(Resources::AssetPath("shaders/garbled.glsl"), "void main( {");
    Files::WriteSafely(Resources::AssetPath("sprites/Cut.svg"), R"(<svg width="9" height="9"><rect wid)");

    Show(Cube({0, 0, 50}), kRed);
    for (const std::string shader : {"garbled", "missing"}) {
        // Nearer than the red cube, so it would cover it if it were drawn at all.
        Show(Cube({0, 0, 30}), kBlue, std::make_shared<Material>(shader));
        Draw();
        // Drawn twice to show that the fault is reported once and not in each frame.
        Draw();
        EXPECT_EQ(Faults::Count(), 1);
        // Taking the faults lets the next shader start from none. The garbled cube stays in the
        // scene and must not report again.
        EXPECT_THAT(TakeFaults(), HasSubstr("shaders/" + shader + ".glsl"));
        EXPECT_THAT(AtCanvas({}), Is(kRed));
    }
    for (const std::string sprite : {"Cut", "Missing"})
        EXPECT_THAT([&] { Sprite::Load(sprite); }, testing::ThrowsMessage<Fault>(HasSubstr(sprite + ".svg")));
}

// Runs each test twice, without and with smoothed edges.
INSTANTIATE_TEST_SUITE_P(Smoothing, DrawingTest, testing::Bool());

}  // namespace
}  // namespace engine
