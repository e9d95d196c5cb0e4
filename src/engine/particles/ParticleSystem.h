#pragma once

#include "engine/render/Billboards.h"

namespace engine {

// Throws out short-lived specks. Lengths are world units, whatever the object's scale.
class ParticleSystem : public Billboards {
public:
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Settings {
        // At once when played, and then for each second until stopped.
        int burst = 0;
        float rate = 0;
        Range life{0.5f, 1};
        Range speed{5, 10};
        Range size{1};
        // The size at the end of a life, against that at its start.
        float growth = 1;
        // Each speck has a colour between the two, and fades out late in its life.
        Color color;
        Color otherColor = color;
        // Degrees away from the object's forward axis; 180 is every way.
        float spread = 180;
        float radius = 0;
        float gravity = 0;
        float drag = 0;
        // Draws a speck as long as its way in that many seconds.
        float streak = 0;
        Look look = Look::Soft;
        float glow = 0;
        bool playsOnEnable = false;
    };

    explicit ParticleSystem(Settings settings) : settings(settings) {}

    // Both include the systems below this one. Stopping lets the specks live out.
    void Play();
    void Stop();
    bool IsPlaying() const { return isEmitting || !specks.empty(); }
    std::size_t Count() const { return specks.size(); }

    Settings settings;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void AppendTriangles(Mesh& mesh, const View& view) const override;

private:
    struct Speck {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age = 0;
    };

    void Emit(Vec3 position);
    Vec2 ShadingPlace(Vec2 uv, Vec3 offset, float half, const View& view) const;

    Transient<std::vector<Speck>> specks;
    bool isEmitting = false;
    bool isBurstDue = false;
    float owed = 0;
    Vec3 lastPosition;
};

}  // namespace engine
