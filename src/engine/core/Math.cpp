/*
 * Supplies angle, easing, rotation and matrix helpers on top of glm, taking and returning angles
 * in degrees. FromEuler and ToEuler share one order of axes, so a change to one needs the same
 * change in the other.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

float WrapAngle(float degrees) {
    // floor rounds down for negative angles too: -30 gives -30 + 360 = 330.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle rounds up to a whole turn.
    return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: near 1000 it is about 0.001.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

// Uses the exact solution of the spring, so for a fixed target one long step lands where several
// short ones would, up to rounding. From 10 to 0 with no velocity, smoothTime 1 and deltaTime 0.5,
// stiffness is 2, drift 10 and decay 0.37, which gives about 7.4.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The cosine of the pitch. It is never negative, so the pitch stays within -90 to 90 before
    // wrapping.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn; it is given to the yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapAngle(Degrees(pitch)), WrapAngle(Degrees(yaw)), WrapAngle(Degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = glm::cross(up, forward);
    // With `up` along `forward` the cross product vanishes, so an axis is picked that cannot be
    // parallel to `forward`.
    if (glm::length(right) < 1e-6f) right = std::abs(forward.x) < 0.5f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    const Vec3 trueUp = glm::normalize(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(trueUp, forward), trueUp, forward));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, Clamp01(t));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace engine
