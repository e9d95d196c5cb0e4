/*
 * Simulates specks and draws each as a four-cornered patch turned to the view. Play and Stop only
 * set flags, on this system and those below it; Advance acts on them, emitting first and then
 * moving, ageing and removing specks, and AppendTriangles reads what is left.
 */
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

float Draw(ParticleSystem::Range range) {
    return Random::ForParticles().Float(range.min, range.max);
}

Vec3 DirectionWithin(float degrees) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the sphere
    // instead of crowding them around the axis.
    const float along = Draw({std::cos(Radians(degrees)), 1});
    const float around = Draw({0, 2 * kPi});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.f)), along};
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInSubtree<ParticleSystem>()) {
        system->isEmitting = system->isBurstDue = true;
        // Keeps the way covered while stopped from being filled with specks.
        system->lastPosition = system->Object().Position();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInSubtree<ParticleSystem>())
        system->isEmitting = system->isBurstDue = false;
}

void ParticleSystem::OnEnable() {
    Billboards::OnEnable();
    if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Billboards::OnDisable();
    specks.clear();
    isEmitting = isBurstDue = false;
}

void ParticleSystem::Advance(float seconds) {
    if (isEmitting) {
        const Vec3 position = Object().Position();
        if (std::exchange(isBurstDue, false)) {
            lastPosition = position;
            for (int i = 0; i < settings.burst; ++i) Emit(position);
        }
        // Spread along the way, so that a fast emitter leaves no gaps.
        for (owed += settings.rate * seconds; owed >= 1; --owed)
            Emit(Lerp(lastPosition, position, Draw({0, 1})));
        lastPosition = position;
        // A system with only a burst ends its emission here; IsPlaying then holds until its last
        // speck is gone.
        isEmitting = settings.rate > 0;
    }
    for (Speck& speck : specks) {
        // The floor of zero keeps strong drag over a long step from turning a speck back.
        speck.velocity =
            speck.velocity * std::max(1 - settings.drag * seconds, 0.f) - kUp * settings.gravity * seconds;
        speck.position += speck.velocity * seconds;
        speck.angle += speck.spin * seconds;
        speck.age += seconds;
    }
    // New specks pass through here before they are drawn, so one with no life never reaches the
    // division by `life` in AppendTriangles.
    std::erase_if(specks, [](const Speck& speck) { return speck.age >= speck.life; });
}

void ParticleSystem::Emit(Vec3 position) {
    const Vec3 direction = Object().Rotation() * DirectionWithin(settings.spread);
    // The distance is drawn evenly, so specks start more densely near the middle.
    specks.push_back({position + DirectionWithin(180) * Draw({0, settings.radius}),
                      direction * Draw(settings.speed),
                      Lerp(settings.color, settings.otherColor, Draw({0, 1})), Draw(settings.size),
                      Draw({0, 2 * kPi}), Draw({-6, 6}), Draw(settings.life)});
}

// A puff's shading follows the screen, so that its lit side is up however the speck spins.
Vec2 ParticleSystem::ShadingPlace(Vec2 uv, Vec3 offset, float half, const View& view) const {
    if (settings.look != Look::Puff || half <= 0) return uv;
    const Vec3 onScreen = Inverse(view.rotation) * offset;
    return Vec2(onScreen.x, onScreen.y) / half;
}

void ParticleSystem::AppendTriangles(Mesh& mesh, const View& view) const {
    const Vec3 sight = view.rotation * kForward;
    for (const Speck& speck : specks) {
        const float t = speck.age / speck.life;
        const float half = speck.size * Lerp(1.f, settings.growth, t) / 2;
        // Only the motion across the line of sight can be seen, and it alone stretches a streak.
        const Vec3 motion = speck.velocity - sight * glm::dot(speck.velocity, sight);
        const Vec3 heading = settings.streak > 0
                                 ? Normalized(motion)
                                 : view.rotation * Vec3(std::cos(speck.angle), std::sin(speck.angle), 0);
        const Vec3 along = heading * half + motion * settings.streak;
        const Vec3 across = glm::cross(sight, heading) * half;
        // Full until 60% of the life, then falling to nothing: at 80% the factor is 0.5.
        const Color color = speck.color.WithAlpha(speck.color.a * Clamp01(2.5f * (1 - t)));
        // The corners go round the patch in order, as a fan needs.
        for (const Vec2 uv : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            const Vec3 offset = along * uv.x + across * uv.y;
            mesh.vertices.push_back(Corner(speck.position + offset, color,
                                           ShadingPlace(uv, offset, half, view), settings.look,
                                           settings.glow));
        }
        CloseFan(mesh, 4);
    }
}

}  // namespace engine
