/*
 * Builds the particle effects for hits, bursts and fuses from a few reusable settings. Small
 * helpers describe mist, chips, glints, a flash and sparks; a public effect picks some of them,
 * may change a few fields, and passes the list to Layers. Layers puts the first on the object and
 * the others on children, and the top system is what the caller gets back to play or adjust. The
 * fuse emits at a steady rate, while the other effects are single bursts. RegisterEffects offers
 * some of them as templates under resource names.
 */
#include "content/targets/Effects.h"

#include "content/targets/Models.h"
#include "engine/scene/Resources.h"

namespace content::effects {
namespace {

using Look = Billboards::Look;
using Settings = ParticleSystem::Settings;

constexpr Color kSpark = Rgb(0xfff3b0);
constexpr Color kFlame = Rgb(0xff7a1f);

// The first layer is the top system; the others play with it.
ParticleSystem& Layers(SceneObject& object, std::initializer_list<Settings> layers) {
    // The list must not be empty, as its first entry is read without a check. With one entry the
    // loop below has nothing to do and no child is made.
    auto& top = object.Add<ParticleSystem>(*layers.begin());
    for (const Settings& layer : std::span(layers).subspan(1))
        object.AddChild("Layer").Add<ParticleSystem>(layer);
    return top;
}

// A cloud that swells and hangs.
Settings Mist(Color color, float size) {
    // Speed, particle size and radius all grow with the argument, so the cloud keeps its
    // proportions: 0.5 gives speeds of 2.5 to 8. The count and the life stay the same.
    return {.burst = 9,
            .life = {0.35f, 0.7f},
            .speed = {5 * size, 16 * size},
            .size = {3 * size, 5 * size},
            .growth = 2,
            .color = color.WithAlpha(0.55f),
            .radius = size,
            .drag = 4};
}

// Bits that tumble down.
Settings Chips(int count, Color one, Color other, float size) {
    // A positive gravity pulls down. Pop and Feathers start from these values and change some, so
    // an edit here reaches them too.
    return {.burst = count,
            .life = {0.8f, 1.5f},
            .speed = {12, 36},
            .size = {size * 0.5f, size},
            .color = one,
            .otherColor = other,
            .radius = 2.5f,
            .gravity = 45,
            .drag = 1.5f,
            .look = Look::Chip};
}

Settings Glints(int count, Color color) {
    return {.burst = count,
            .life = {0.4f, 1},
            .speed = {8, 30},
            .size = {1.2f, 2.8f},
            .growth = 0.3f,
            .color = kWhite,
            .otherColor = color,
            .radius = 3,
            .gravity = 12,
            .drag = 3,
            .look = Look::Star,
            .glow = 0.3f};
}

// With no speed the two particles stay where they are and only swell, for less than a quarter of a
// second.
Settings Flash(float size) {
    return {.burst = 2,
            .life = {0.22f},
            .speed = {0},
            .size = {size},
            .growth = 1.8f,
            .color = kSpark,
            .glow = 0.7f};
}

// The slowest spark has 0.4 of the given speed, so 75 gives 30 to 75 and the shower is spread in
// depth.
Settings Sparks(int count, float speed) {
    return {.burst = count,
            .life = {0.4f, 1},
            .speed = {speed * 0.4f, speed},
            .size = {0.25f, 0.5f},
            .color = kSpark,
            .otherColor = kFlame,
            .gravity = 45,
            .drag = 1.5f,
            .streak = 0.025f,
            .look = Look::Dot,
            .glow = 0.4f};
}

}  // namespace

// A larger size means more, faster and wider spread drops, not larger ones: 1.4 gives 77 drops,
// speeds up to 47.6 and a radius of 2.8. Keep it above 0.3, or the top speed falls below the fixed
// lowest one of 10.
ParticleSystem& Splash(SceneObject& object, Color flesh, Color skin, float size) {
    const Settings drops{.burst = static_cast<int>(55 * size),
                         .life = {0.6f, 1.3f},
                         .speed = {10, 34 * size},
                         .size = {0.35f, 0.95f},
                         .growth = 0.5f,
                         .color = flesh,
                         .otherColor = Lerp(flesh, kWhite, 0.3f),
                         .radius = 2 * size,
                         .gravity = 55,
                         .drag = 1.5f,
                         .streak = 0.012f,
                         .look = Look::Dot};
    return Layers(object, {Mist(flesh, size), drops, Chips(16, skin, skin.Shaded(0.75f), 2.4f)});
}

ParticleSystem& MelonSplash(SceneObject& object) {
    return Splash(object, models::kMelonFlesh, Rgb(0x3f9d43), 1.4f);
}

ParticleSystem& Pop(SceneObject& object, Color rubber) {
    // Shreds start faster than common chips, up to 55 instead of 36, but three times the drag
    // stops them soon. The confetti has less than a third of the usual gravity and lives for up to
    // 2 seconds, so it is still drifting down when they are gone.
    Settings shreds = Chips(22, rubber, rubber.Shaded(0.75f), 3);
    shreds.speed = {25, 55};
    shreds.drag = 4.5f;
    Settings confetti = Chips(45, Rgb(0xffe14d), Rgb(0x55e0ff), 1.2f);
    confetti.life = {1.2f, 2};
    confetti.gravity = 14;
    confetti.drag = 3;
    return Layers(object, {Mist(kWhite, 0.9f), shreds, confetti, Glints(8, rubber)});
}

// A negative gravity makes smoke and fire rise. The fire is over after 0.8 seconds at most, and
// the smoke stays for at least 1, so the flames give way to the cloud.
ParticleSystem& Explosion(SceneObject& object) {
    // Billows lit from above, soot near the blast and pale at the edge, so the cloud has a shape.
    const Settings smoke{.burst = 18,
                         .life = {1, 1.8f},
                         .speed = {8, 24},
                         .size = {4, 7},
                         .growth = 1.7f,
                         .color = Rgb(0x6e6478, 0.9f),
                         .otherColor = Rgb(0xd8ccc4, 0.9f),
                         .radius = 2.5f,
                         .gravity = -14,
                         .drag = 3,
                         .look = Look::Puff};
    const Settings fire{.burst = 26,
                        .life = {0.35f, 0.8f},
                        .speed = {10, 42},
                        .size = {5, 9},
                        .growth = 0.5f,
                        .color = Rgb(0xffe14d),
                        .otherColor = Rgb(0xff4a1a),
                        .radius = 2,
                        .gravity = -12,
                        .drag = 5,
                        .look = Look::Dot,
                        .glow = 0.15f};
    // The smoke is first and therefore the top system, the one on which MakeBomb sets
    // playsOnEnable.
    return Layers(object,
                  {smoke, fire, Flash(26), Sparks(50, 75), Chips(14, Rgb(0x252a38), Rgb(0x4c5670), 2)});
}

ParticleSystem& Splinters(SceneObject& object) {
    return Layers(object, {Mist(Rgb(0xf3e2c0), 1), Chips(36, Rgb(0xf6d9a0), Rgb(0xa9713a), 1.6f)});
}

ParticleSystem& Shards(SceneObject& object, Color glass) {
    return Layers(object, {Mist(kWhite, 0.6f), Chips(40, kWhite, glass, 1.3f), Glints(16, glass)});
}

ParticleSystem& BulbFlash(SceneObject& object) {
    // No mist here: the flash takes its place, and the sparks are slower than those of a bomb, 45
    // against 75.
    return Layers(object, {Flash(15), Chips(30, kWhite, kSpark, 1.2f), Sparks(36, 45), Glints(10, kSpark)});
}

ParticleSystem& Feathers(SceneObject& object, Color color) {
    // Chips again, but with a fifth of their gravity and more drag, so they float; the longer life
    // gives them time to come down.
    Settings down = Chips(28, color, Lerp(color, kWhite, 0.6f), 2.2f);
    down.life = {1.4f, 2.4f};
    down.gravity = 9;
    down.drag = 3.5f;
    return Layers(object, {down, Glints(7, Rgb(0xffe14d))});
}

// The one effect with a rate. At 40 a second and a life of at most 0.35, about 14 sparks are alive
// at once. It starts by itself, so the code that adds a fuse need not play it.
ParticleSystem& FuseSparks(SceneObject& object) {
    return Layers(object, {{.rate = 40,
                            .life = {0.15f, 0.35f},
                            .speed = {2, 8},
                            .size = {1, 2.2f},
                            .growth = 0.2f,
                            .color = kSpark,
                            .otherColor = kFlame,
                            .look = Look::Star,
                            .playsOnEnable = true}});
}

// Code that loads an effect by name gets the same one that the targets add directly. Shards needs
// a colour, so it is wrapped, with a fixed pale green; the dust of a shot is a lone half-size mist
// without child layers.
void RegisterEffects() {
    Resources::RegisterTemplate("effects/西瓜爆炸", MelonSplash);
    Resources::RegisterTemplate("effects/靶子破碎", Splinters);
    Resources::RegisterTemplate("effects/灯泡破碎", BulbFlash);
    Resources::RegisterTemplate("effects/酒瓶破碎", [](SceneObject& root) { Shards(root, Rgb(0xa6ecc8)); });
    Resources::RegisterTemplate("Prefabs/Particle/射击烟尘",
                                [](SceneObject& root) { Layers(root, {Mist(Rgb(0xf3e2c0), 0.5f)}); });
}

}  // namespace content::effects
