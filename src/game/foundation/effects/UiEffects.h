#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

// Keeps the particles on its object inside the clip mask of the list that it scrolls in.
class ParticleMask : public Component {
public:
    void OnCreate() override;

private:
    void SetClip() const;

    MaterialPtr mt;
    Ref<ClipMask> mask;
};

// Sweeps a band of light over the image on its object.
class SetFlowTexMaterial : public Component {
public:
    // Starts a sweep that lasts that long.
    void OnWaitAnim(float time);
    void SetShader();

    std::string shader = "flow_light";
    Color color{1, 0.9215686f, 0.0156863f, 1};
    float power = 0.55f;
    float speed = 5;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    // From the wide band to the narrow one.
    float length = 0.1f;
    float skewRadio = 0.2f;
    float moveTime = 0;

    void OnCreate() override;
    void OnDisable() override;

private:
    Routine SlowLight();

    // An image with a material of its own has a texture of its own, which the sprite fills.
    float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
    float endMoveTime = 0;
    Ref<Image> image;
    MaterialPtr imageMat;
};

// Darkens, and takes touches, everywhere but in a rectangular hole.
class HollowOutMask : public Graphic {
public:
    void SetTarget(Ref<RectLayout> target);
    bool IsTouchedAt(Vec2 point) const override { return !_target || !_target->ContainsWorldPoint(point); }

    Ref<RectLayout> _target;

    // The hole is measured anew, since a resize moves it.
    void OnFrame() override { SetTarget(_target); }

protected:
    void Paint(const Brush& brush) const override;

private:
    Vec2 _targetMin, _targetMax;
};

// A round spotlight that closes in on its target from the whole screen.
class Guide : public Component {
public:
    // "World to canvas".
    static Vec2 WordToCanvasPos(const Canvas& canvas, Vec3 world) { return canvas.Object().ToLocal(world); }

    Ref<Image> target;

    void OnCreate() override;
    void OnFrame() override;

private:
    Vec4 center;
    MaterialPtr material;
    // The radius to reach, and the radius now.
    float diameter = 0;
    float current = 0;
    std::array<Vec3, 4> corners;
    float yVelocity = 0;
};

}  // namespace game
