/*
 * Pins down the conventions for rotations, with angles in degrees, by turning the forward axis and
 * by reading angles back.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine {

TEST(Math, PositiveYawTurnsRightAndPositivePitchDown) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * kForward).x, 1, 1e-5);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * kForward).y, -1, 1e-5);
}

TEST(Math, EulerAnglesReadBackAsTheSameRotationWithinOneTurn) {
    // At a pitch of 90 yaw and roll turn about the same axis, so other angles may come back for
    // the same rotation.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(-40, 200, -5), Vec3(90, 30, 10), Vec3(180, 0, 90)}) {
        const Vec3 read = ToEuler(FromEuler(angles));
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(read), FromEuler(angles))), 1, 1e-5);
        for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(read[axis] >= 0 && read[axis] < 360);
    }
}

TEST(Math, LookRotationFacesItsDirectionEvenStraightUp) {
    for (const Vec3& direction : {Vec3(1, 2, 3), Vec3(0, 1, 0), Vec3(0, 0, -1)}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5);
    }
}

}  // namespace engine
