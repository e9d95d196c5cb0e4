/*
 * Builds a world that exercises the renderer: woods of a chosen size, a group of shapes in
 * different materials, particles, a trail and a sign in the world. BuildSampleScene puts them all
 * under one root and returns the camera that looks at them. The shapes stand between the camera
 * and about 110 units ahead of it, with the trees beginning behind them.
 */
#include "support/SampleScene.h"

#include "engine/meshkit/Shape.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

MeshRenderer& Show(SceneObject& parent, const Shape& shape, Vec3 position,
                   MaterialPtr material = Material::Matt()) {
    return parent.AddChild("model", position).Add<MeshRenderer>(shape.Finish(), std::move(material));
}

void AddWoods(SceneObject& world, int trees) {
    Shape meadow = Shape::Grid({1600, 1600}, {24, 24});
    Show(world, meadow.Paint(Rgb(0x6fae45)).Mottle(0.05f), {0, 0, 500}).isStatic = true;
    // The crown has a radius of 9 around a height of 19, so it begins at about 10, and the trunk
    // of 13 runs up into it.
    Shape tree = Shape::Sphere(9, 12).Jitter(0.7f).Paint(Rgb(0x2f7a3a), Rgb(0x7cc24e)).Move({0, 19, 0});
    tree.Add(Shape::Taper(2, 1.2f, 13).Paint(Rgb(0x7a5230)));
    // A fixed seed gives the same woods on each run, so pictures of the scene can be compared.
    RandomStream random(1);
    for (int i = 0; i < trees; ++i) {
        const float z = random.Float(130, 540);
        // Trees alternate between left and right, and their distance from the middle grows with z:
        // at z = 200 it is 28 to 64. This keeps a widening lane open in front of the camera.
        Show(world, tree, {(i % 2 ? 1 : -1) * z * random.Float(0.14f, 0.32f), 0, z}).isStatic = true;
    }
}

MaterialPtr Chequered() {
    Picture squares(Size(64));
    // A row of 64 pixels holds 8 squares, so i / 8 alternates along a row but starts even on each
    // one. i / 512 adds one for every 8 rows and shifts the pattern: pixel 0 is dark, while 8 and
    // 512 are white.
    for (int i = 0; i < 64 * 64; ++i)
        squares.pixels[i] = (i / 8 + i / 512) % 2 ? Picture::Pixel(255) : Picture::Pixel(30, 40, 80, 255);
    auto material = std::make_shared<Material>("textured");
    material->Set(Material::kMainTexture, std::make_shared<Texture>(squares));
    return material;
}

MeshPtr Banner() {
    Mesh mesh = Shape::Polygon({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}).GetMesh();
    // Corners run from 0 to 10, so the division spreads the texture once over the banner.
    for (Vertex& vertex : mesh.vertices) vertex.uv = vertex.position / 10.f;
    return std::make_shared<const Mesh>(mesh);
}

void AddStillLife(SceneObject& world) {
    const Shape::Outline bottle = {{0, 0}, {2.5f, 0}, {2.5f, 8}, {1, 11}, {1, 15}, {0, 15}};
    Show(world, Shape::Lathe(bottle).Smooth().Paint(Rgb(0x66e0ff, 0.5f)), {-9, 0, 62}, Material::Glass());
    Show(world, Shape::RoundedBox(Vec3(8), 1, 3).Paint(Rgb(0xe8503f)), {-13, 4, 78});
    Show(world, Shape::Torus(4, 1.4f).Smooth().Turn({70, 0, 0}).Paint(Rgb(0xffb52e)), {12, 5.4f, 66},
         Material::Glossy());
    Show(world, Shape::Extrude({{0, 0}, {4, 5}, {0, 3}, {-4, 5}}, 2, 0.4f).Paint(Rgb(0xb070e0)), {-4, 0, 52});
    Show(world, Shape::Tube(Spline({{-14, 0, 0}, {-9, 24, 0}, {9, 24, 0}, {14, 0, 0}}), {1.5f, 0.7f, 1.5f}),
         {0, 0, 110});
    // Each ring begins where the last one ends, so five of them make a closed target of radius 8.
    // The first has no hole.
    for (int ring = 0; ring < 5; ++ring)
        Show(world, Shape::Ring(ring * 1.6f, (ring + 1) * 1.6f).Paint(ring % 2 ? kWhite : Rgb(0xe8503f)),
             {0, 13, 110});
    // Each piece moves out by 0.7 of its own distance from the middle, which opens gaps between
    // the fragments and shows the colour of their cut faces.
    for (const Shape& piece : Shape::Sphere(3).Paint(Rgb(0x2e8b3d)).Fracture(6, Rgb(0xf04a5a)))
        Show(world, piece, Vec3(5, 4, 52) + piece.GetBounds().Center() * 0.7f);
    world.AddChild("banner", {12, 12, 90}).Add<MeshRenderer>(Banner(), Chequered());
}

void AddEffects(SceneObject& world) {
    SceneObject& fountain = world.AddChild("fountain", {1, 0, 75});
    // Turns the fountain's direction from forward to upward.
    fountain.SetLocalAngles({-90, 0, 0});
    fountain.Add<ParticleSystem>(ParticleSystem::Settings{.rate = 50,
                                                          .speed = {20, 28},
                                                          .size = {1, 2},
                                                          .color = Rgb(0xffe066),
                                                          .spread = 20,
                                                          .gravity = 40,
                                                          .look = Billboards::Look::Star,
                                                          .playsOnEnable = true});

    SceneObject& orbit = world.AddChild("orbit", {0, 30, 90});
    auto& trail = orbit.AddChild("comet", {14, 0, 0}).Add<TrailRenderer>();
    trail.startWidth = 2;
    // The trail stays 14 units from the orbit's centre, and turning the parent carries it round
    // once a second. Linear easing keeps the speed even where one loop meets the next.
    trail.Animate(orbit).LocalAngles({0, 360, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);

    SceneObject& sign = world.AddChild("sign", {0, 38, 110});
    // Scaled by 0.1, the canvas of 400 by 100 is 40 by 10 units in the world.
    sign.SetUniformScale(0.1f);
    sign.Add<Canvas>(Canvas::Space::World);
    sign.Require<RectLayout>().SetSize({400, 100});
    sign.Add<Text>("IN THE WORLD", TextStyle{.size = 60, .outline = 0.1f});
}

}  // namespace

Camera& BuildSampleScene(int trees) {
    SceneObject& world = SceneObject::Create("world");
    // Nothing starts until the whole world is built. Particles and the trail then begin together
    // when it is switched on.
    world.SetActive(false);
    world.AddChild("sun").Add<Light>().Object().SetLocalAngles({48, 40, 0});
    AddWoods(world, trees);
    AddStillLife(world);
    AddEffects(world);
    Camera& camera = world.AddChild("camera", {0, 16, 0}).Add<Camera>();
    camera.Object().SetLocalAngles({5, 0, 0});
    world.SetActive(true);
    return camera;
}

}  // namespace engine
