#include <sys/resource.h>

#include <ctime>

#include "benchmarks/FrameTimes.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

constexpr const char* kHub = "Select";
// A level that scrolls the map both ways from the middle.
constexpr int kHubLevel = 180;

using frametimes::Clock, frametimes::MillisecondsSince;

// To the microsecond, which is finer than a frame's time varies.
double Percentile(const std::vector<double>& values, double share) {
    return std::round(frametimes::Percentile(values, share) * 1000) / 1000;
}

// The processor time of all the process's threads, GL's included, which other work on the machine
// disturbs less than the wall clock.
double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

long PeakMemoryMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Draws every frame of a run, and keeps the figures of those that belong to one scene.
class Meter {
public:
    Meter(Driver& driver, std::string sceneName)
        : scene(std::move(sceneName)),
          window({.size = Screen::WindowSize(),
                  .isOffscreen = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"),
                  .isUncapped = true}) {
        driver.beforeFrame = [this] {
            frameStart = Clock::now();
            processorStart = ProcessorMilliseconds();
        };
        driver.afterFrame = [this] { Measure(); };
    }

    Json Line() const {
        return {{"scene", scene},
                {"update_ms_p50", Percentile(updates, 0.5)},
                {"frame_ms_p50", Percentile(frames, 0.5)},
                {"frame_ms_p99", Percentile(frames, 0.99)},
                {"view_ms_p50", ViewMedians(byView)},
                {"view_triangles_p50", ViewMedians(trianglesByView)},
                {"processor_ms_p50", Percentile(processor, 0.5)},
                {"draw_calls", most.drawCalls},
                {"triangles", most.triangles},
                {"load_ms", std::round(load)},
                {"rss_mib", PeakMemoryMib()}};
    }

private:
    // The median of each camera that showed the scene, by its object's name.
    static Json ViewMedians(const std::map<std::string, std::vector<double>>& views) {
        Json medians = Json::object();
        for (const auto& [name, values] : views) medians[name] = Percentile(values, 0.5);
        return medians;
    }

    void Measure() {
        const double update = MillisecondsSince(frameStart);
        const Camera* camera = Camera::Main();
        const Window::Cost cost = window.Draw();
        window.Present();
        const double frame = MillisecondsSince(frameStart);
        const double processorTime = ProcessorMilliseconds() - processorStart;

        if (Scenes::ActiveName() != scene) {
            // A held scene is built behind the loading screen, in one frame.
            if (frames.empty()) load = Scenes::IsLoading() ? std::max(load, update) : 0;
        } else if (++framesInScene <= 2) {
            // The frame that switches to the scene, and its first, which makes the level.
            load += frame;
        } else {
            updates.push_back(update);
            frames.push_back(frame);
            processor.push_back(processorTime);
            const std::string view = camera ? camera->Object().Name() : "none";
            byView[view].push_back(frame);
            trianglesByView[view].push_back(cost.triangles);
            most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
        }
    }

    std::string scene;
    Window window;
    Clock::time_point frameStart;
    double processorStart = 0;
    int framesInScene = 0;
    double load = 0;
    std::vector<double> updates;
    std::vector<double> frames;
    std::vector<double> processor;
    std::map<std::string, std::vector<double>> byView;
    // The triangles handed to GL in each frame, by camera.
    std::map<std::string, std::vector<double>> trianglesByView;
    Window::Cost most{};
};

std::size_t TrianglesOfLevel(int level) {
    std::size_t triangles = 0;
    const std::string path = fmt::format("{}{}", GameDefines::PREFAB_DIRECTORY_LEVEL, level);
    for (SceneObject* object : Resources::Template(path).Subtree()) {
        if (const MeshRenderer* renderer = object->First<MeshRenderer>())
            triangles += renderer->GetMesh().indices.size() / 3;
    }
    return triangles;
}

// For each scene, the level whose layout has the most triangles, fragments included.
Json BusiestLevels(Setup setup) {
    Driver driver(setup.Unlocked(1));
    EnterHub(driver);
    std::map<std::string, std::pair<std::size_t, int>> busiest;
    for (int level = 1; level <= GameDefines::kLevelCount; ++level) {
        auto& known = busiest[Game().ReadConditionList.at(level - 1).Name];
        known = std::max(known, {TrianglesOfLevel(level), level});
    }
    Json runs = Json::array();
    for (const auto& [scene, entry] : busiest) runs.push_back({{"scene", scene}, {"level", entry.second}});
    return runs;
}

void ScrollTheMap(Driver& driver) {
    EnterHub(driver);
    driver.Wait(2);
    driver.Move(Vec2(Screen::WindowSize()) / 2.f);
    for (const float notches : {1.f, -1.f}) {
        for (int turn = 0; turn < 30; ++turn) {
            driver.Wheel(notches);
            driver.Wait(0.15f);
        }
    }
}

Json MeasureRun(Setup setup, const std::string& scene, int level) {
    Driver driver(setup.Unlocked(level));
    Meter meter(driver, scene);
    if (scene == kHub) {
        ScrollTheMap(driver);
    } else {
        EnterNewestLevel(driver);
        Archer(driver).PlayLevel();
    }
    Json line = meter.Line();
    line.update({{"level", level}, {"faults", TakeFaults()}});
    return Json::array({line});
}

}  // namespace

bool RunBench(Setup setup) {
    setup.game.dataFolder.clear();
    Json runs = Json::array();
    RunInProcesses(
        {0, 0}, 1, [&](int) { return BusiestLevels(setup); }, [&](const Json& run) { runs.push_back(run); });
    if (runs.front().contains("error")) throw Fault("{}", runs.front()["error"].get<std::string>());
    runs.push_back({{"scene", kHub}, {"level", kHubLevel}});

    bool isSound = true;
    RunInProcesses(
        {0, static_cast<int>(runs.size()) - 1}, 1,
        [&](int run) { return MeasureRun(setup, runs[run]["scene"], runs[run]["level"]); },
        [&](const Json& line) {
            Print(line);
            isSound &= line.value("faults", 1) == 0;
        });
    return isSound;
}

}  // namespace playtest
