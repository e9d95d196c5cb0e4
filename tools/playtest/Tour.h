#pragma once

#include "playtest/Commands.h"

namespace playtest {

// One run of the game that takes named pictures on its way.
class Visit {
public:
    Visit(const Setup& setup, std::string folder) : driver(setup), folder(std::move(folder)) {}

    // After that many seconds.
    void Picture(std::string_view name, float wait = 0);
    // Aiming, in flight and on impact.
    void PictureShot(std::string_view name, const std::function<void(Archer&)>& shoot = &Archer::ShootBest);

    Driver driver;
    Json lines = Json::array();

private:
    std::string folder;
};

// A part of the tour. Each runs in a process of its own.
struct Leg {
    // Changes the set-up, which starts as a first launch.
    std::function<void(Setup&)> prepare;
    std::function<void(Visit&)> walk;
};

// For each scene, a level that is played in it.
inline constexpr int kLevelOfEachScene[] = {1, 2, 16, 22, 41};

// A walk that starts with every level below that one cleared.
Leg AtLevel(int level, std::function<void(Visit&)> walk);

// The daily pages, the shop, the missions and the settings.
Leg MenusLeg();
// One match of each type.
std::vector<Leg> MatchLegs();
Leg RatePromptLeg();
// Each kind of target, before and after its hit.
std::vector<Leg> TargetLegs();
// In each scene, misses into the scenery behind the targets.
std::vector<Leg> MissLegs();
// The lobby, the matchmaking, the match results and the weekly cup.
std::vector<Leg> LobbyLegs();

}  // namespace playtest
