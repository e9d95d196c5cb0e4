#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

// Overshoots by a tenth.
constexpr float kOvershoot = 1.70158f;

float BackBy(float overshoot, float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return BackBy(kOvershoot, t);
}

// Each half of the in-out curve covers half the way, so its swing is deeper, to overshoot the whole way by
// a tenth as the others do.
float HalfBack(float t) {
    return BackBy(kOvershoot * 1.525f, t);
}

// A fall and three ever lower hops, all under the same gravity.
float Landing(float t) {
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

float Mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

float InOut(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Mirrored(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Mirrored(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Mirrored(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Mirrored(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Mirrored(Back, t);
        case Ease::InOutBack: return InOut(HalfBack, t);
        case Ease::InBounce: return Mirrored(Landing, t);
        case Ease::OutBounce: return Landing(t);
    }
    return t;
}

}  // namespace engine
