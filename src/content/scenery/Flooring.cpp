#include "content/scenery/Flooring.h"

namespace content::scenery {
namespace {

constexpr float kJointShade = 0.74f;
// Beyond this distance a joint across the view is thinner than a pixel.
constexpr float kJointsSeenWithin = 130;

}  // namespace

// The joints lie beside the pieces and not under them, so no pixel is painted twice.
Shape Lay(const Flooring& flooring, const Shape::Painter& anyPainter) {
    const auto& [min, max, piece, joint, stagger, variety, level] = flooring;
    const Shape::Painter painter = OncePerPoint(anyPainter);
    Shape pieces, joints;
    float shift = 0;
    for (float x = min.x; x < max.x; x += piece.x) {
        const float right = std::min(x + piece.x, max.x);
        shift = std::fmod(shift + stagger, 1.f);
        for (float z = min.y, share = 1 - shift; z < max.y; share = 1) {
            const float length = piece.y * share + 0.22f * std::max(std::abs(z) - 80, 0.f);
            const float end = std::min(z + length, max.y);
            const float start = z < kJointsSeenWithin ? std::min(z + 1.6f * joint, end) : z;
            pieces.Add(Patch({x + joint, start}, {right, end}, level));
            joints.Add(Patch({x + joint, z}, {right, start}, level));
            joints.Add(Patch({x, z}, {x + joint, end}, level));
            z = end;
        }
    }
    joints.Paint([&](Vec3 p) { return painter(p).Shaded(kJointShade); });
    return pieces.Paint(painter).Mottle(variety).Add(joints);
}

}  // namespace content::scenery
