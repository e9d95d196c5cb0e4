/*
 * Runs legs of the game that save pictures, each leg in a process of its own, and tells whether
 * all went well. `RunTour` and `RunLevelTour` build the list of legs, and `Walk` hands it to
 * `RunInProcesses`. In the child, a leg changes its own copy of the set-up, a `Visit` starts the
 * game from it, and the walk drives that game. The visit's lines travel back as JSON, and the
 * parent prints them in the order of the legs.
 */
#include "playtest/Tour.h"

#include <filesystem>

#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"

namespace playtest {
namespace {

void WalkFirstLaunch(Visit& visit) {
    Driver& driver = visit.driver;
    visit.Picture("boot", 0.5f);
    driver.WaitForScene("StartScene");
    visit.Picture("title", 1);
    driver.Tap("Play");
    visit.Picture("loading", 1);
    driver.WaitForScene("工地晴天");
    visit.Picture("tutorial-intro", 1);
    visit.Picture("tutorial-touch", 4.5f);
    for (int shot = 1; shot <= 3; ++shot) {
        visit.PictureShot(fmt::format("tutorial-shot{}", shot));
        visit.Picture(fmt::format("tutorial-after{}", shot), 1.5f);
        // The first two shots lead on with "Continue", the third closes the tutorial with "End".
        driver.TapWhenReady(shot < 3 ? "Continue" : "End");
    }
    driver.WaitForScene("Select");
}

void WalkFailedLevel(Visit& visit) {
    Driver& driver = visit.driver;
    EnterHub(driver);
    visit.Picture("map", 1);
    driver.Tap(std::to_string(Record().NowLevel));
    visit.Picture("stage", 1.8f);
    driver.Tap("Play");
    // `GetCondition` gives the name of the scene that the chosen level is played in.
    driver.WaitForScene(Game().GetCondition());
    visit.Picture("wind", 4.6f);
    driver.Tap("Pause");
    visit.Picture("pause", 0.6f);
    driver.Tap("Resume");
    visit.PictureShot("miss", &Archer::ShootMiss);
    // One miss has been pictured; this second archer, with no pictures attached, goes on missing
    // until the game pauses itself for the "continue" offer.
    for (Archer archer(driver); !Game().isPause;) archer.ShootMiss();
    visit.Picture("continue", 0.6f);
    driver.Tap("GiveUp");
    driver.WaitForScene("Balance");
    visit.Picture("result-fail", 2);
}

void WalkLevel(Visit& visit, int level) {
    EnterNewestLevel(visit.driver);
    visit.Picture(fmt::format("scene-{}-intro", level), 0.3f);
    visit.Picture(fmt::format("scene-{}-rest", level), 5.5f);
    visit.PictureShot(fmt::format("scene-{}", level));
    // Finishes the level after the one pictured shot, as the result scene comes only at its end.
    Archer(visit.driver).PlayLevel();
    visit.driver.WaitForScene("Balance");
    if (level == 1) visit.Picture("result-success", 2);
}

bool Walk(const Setup& base, const std::string& folder, const std::vector<Leg>& legs, int jobs) {
    std::filesystem::create_directories(folder);
    const auto walkLeg = [&](int index) {
        Setup setup = base;
        // Emptied before `prepare` runs, so that a data folder given for the whole run is not
        // shared by legs that run at the same time.
        setup.game.dataFolder.clear();
        // The first-launch leg has no `prepare`, and calling an empty `std::function` would throw.
        if (legs[index].prepare) legs[index].prepare(setup);
        Visit visit(setup, folder);
        legs[index].walk(visit);
        // Faults are counted in the child, whose memory the parent cannot see, so the count
        // travels as a line of its own.
        if (const int faults = TakeFaults()) visit.lines.push_back({{"faults", faults}});
        return visit.lines;
    };
    bool isSound = true;
    // The range includes its last number: 5 legs give 0 to 4. No legs give 0 to -1, which runs
    // nothing and counts as success.
    RunInProcesses({0, static_cast<int>(legs.size()) - 1}, jobs, walkLeg, [&](const Json& line) {
        Print(line);
        // A line about faults, an exception or a crash has no "picture" key, so a single one of
        // them fails the tour, while the other legs still run and print.
        isSound &= line.contains("picture");
    });
    return isSound;
}

}  // namespace

Leg AtLevel(int level, std::function<void(Visit&)> walk) {
    // Both functions are stored by value, as the leg is walked long after this call has returned.
    return {[level](Setup& setup) { setup.Unlocked(level); }, std::move(walk)};
}

void Visit::Picture(std::string_view name, float wait) {
    driver.Wait(wait);
    const std::string file = fmt::format("{}/{}.png", folder, name);
    driver.SavePicture(file);
    lines.push_back({{"picture", file}});
}

void Visit::PictureShot(std::string_view name, const std::function<void(Archer&)>& shoot) {
    // The callbacks refer to locals of this function, which is enough because `shoot` runs them
    // before it returns. The waits add up: the flight is taken 0.4 seconds after the release, the
    // impact another 0.6 seconds later.
    Archer archer(driver);
    archer.beforeRelease = [&] { Picture(fmt::format("{}-aim", name)); };
    archer.afterRelease = [&] {
        Picture(fmt::format("{}-flight", name), 0.4f);
        Picture(fmt::format("{}-impact", name), 0.6f);
    };
    shoot(archer);
}

bool RunTour(const Setup& setup, const std::string& folder, int jobs) {
    std::vector<Leg> legs{
        {nullptr, WalkFirstLaunch}, AtLevel(11, WalkFailedLevel), MenusLeg(), RatePromptLeg()};
    std::ranges::move(MatchLegs(), std::back_inserter(legs));
    for (const int level : kLevelOfEachScene)
        legs.push_back(AtLevel(level, [level](Visit& visit) { WalkLevel(visit, level); }));
    std::ranges::move(TargetLegs(), std::back_inserter(legs));
    std::ranges::move(MissLegs(), std::back_inserter(legs));
    std::ranges::move(LobbyLegs(), std::back_inserter(legs));
    return Walk(setup, folder, legs, jobs);
}

bool RunLevelTour(const Setup& setup, const std::string& folder, Range levels, int jobs) {
    std::vector<Leg> legs;
    for (int level = levels.first; level <= levels.last; ++level) {
        legs.push_back(AtLevel(level, [level](Visit& visit) {
            EnterNewestLevel(visit.driver);
            // The intro is over, and the wind panel has moved out of the way.
            visit.Picture(fmt::format("level-{:03}", level), 5.6f);
        }));
    }
    return Walk(setup, folder, legs, jobs);
}

}  // namespace playtest
