#pragma once

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "playtest/Driver.h"

namespace playtest {

// `Casual` has an unsteady hand and allows for half the wind; `Blind` does not steer.
enum class Skill { Expert, Casual, Blind };

// From the title to the hub, and from there through the map into the newest level.
void EnterHub(Driver& driver);
void EnterNewestLevel(Driver& driver);

// A player. It reads the scene to know where to aim, and shoots with the finger alone.
class Archer {
public:
    Archer(Driver& driver, Skill skill = Skill::Expert, std::uint64_t seed = 1)
        : driver(driver), skill(skill), random(seed) {}

    // Each draws, steers and releases, and runs until the camera is back or the level has ended.
    void ShootBest();
    void ShootMiss();
    // At the active object whose path ends so.
    void ShootAt(std::string_view pathEnd);
    // At a point of the world, allowing for the wind.
    void ShootAtPoint(Vec3 point);
    // With the aim turned that many degrees to the right and up, whatever the wind.
    void ShootToward(Vec2 angles);
    // Shoots until the level has ended, declining the continue.
    void PlayLevel();

    // Whether a touch would start a draw now.
    static bool CanDraw();
    // The most valuable scoring collider that is in sight and in reach.
    static Ref<Collider> BestTarget();

    int Shots() const { return shots; }
    // Shots that nothing reported.
    int Fallbacks() const { return driver.Logged("Unreported shot"); }

    // Called on target, just before the release, and just after it.
    std::function<void()> beforeRelease;
    std::function<void()> afterRelease;

private:
    // Where to turn the aim, and how near is near enough, in degrees.
    struct Goal {
        Vec2 angles;
        float tolerance;
    };
    using Sight = std::function<std::optional<Goal>()>;

    void Shoot(const Sight& sight);
    void Steer(const Sight& sight, int loads);
    Goal GoalAt(Vec3 point, float radius) const;
    float Gaussian();

    Driver& driver;
    Skill skill;
    RandomStream random;
    Vec2 handError;
    int shots = 0;
};

}  // namespace playtest
