/*
 * Plays at random from a seed and watches for faults, dead ends and growing memory. Act does one
 * thing after another through the driver, and each frame that this runs ends in Watch, which
 * samples memory, collects faults and at intervals has Look check whether the player can still do
 * something. When the frames are used up, Watch throws RunOver through whatever is under way, and
 * Run turns the gathered sets and counts into the report.
 */
#include <unistd.h>

#include <deque>
#include <fstream>
#include <numeric>
#include <set>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/level/UIStatusView.h"
#include "game/screens/tutorial/UITutorialView.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

constexpr int kStuckFrames = 20 * Time::kFrameRate;
constexpr int kFramesBetweenLooks = 20;
constexpr int kFramesBetweenMenuLooks = 10 * kFramesBetweenLooks;
// Memory swings from scene to scene, so it is averaged over stretches of the run. By the early one the
// caches are warm.
constexpr double kEarlyFrom = 0.2;
// Together with kStretch this may not pass 1, or MemoryFrom would read beyond the last sample.
constexpr double kLateFrom = 0.9;
constexpr double kStretch = 0.1;
constexpr int kMemorySamples = 500;
constexpr std::size_t kTrailLength = 12;
constexpr Size kWindowSizes[] = {{540, 960}, {360, 840}, {900, 600}, {180, 320}, {600, 800}};

double ResidentMib() {
    double total = 0, resident = 0;
    // Both figures are in pages: 25600 resident pages of 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / (1 << 20);
}

std::vector<Element> Pressables() {
    std::vector<Element> elements = Driver::VisibleUi();
    std::erase_if(elements, [](const Element& element) { return !element.isPressable; });
    return elements;
}

// 0 for anything but a level's button on the map.
int LevelOf(const Element& element) {
    if (element.path.find("/Map/") == std::string::npos) return 0;
    return ParseInt(element.path.substr(element.path.rfind('/') + 1)).value_or(0);
}

bool IsPaused() {
    const Ref<UITutorialView> tutorial = GetUI<UITutorialView>();
    return Game().isPause || (tutorial && tutorial->NeedToPause);
}

// Thrown from within a frame's step, it ends whatever the monkey is in the middle of.
struct RunOver {};

// A player without a plan, and a watch on what becomes of the game in its hands.
class Monkey {
public:
    Monkey(const Setup& setup, std::int64_t frames, int drawEvery)
        : driver(setup), random(setup.seed), frames(frames), drawEvery(drawEvery) {}

    Json Run() {
        // Opened up front because the first call settles the settings, and Watch asks with the
        // defaults.
        if (drawEvery > 0) driver.OpenWindow({.isOffscreen = true});
        driver.afterFrame = [this] { Watch(); };
        try {
            while (true) Act();
        } catch (const RunOver&) {
            return {{"frames", frame},
                    {"scenes", scenes},
                    {"views", views},
                    {"modes", modes},
                    {"levels", levels.size()},
                    {"stuck", stuck},
                    {"faults", faults},
                    {"rss_mib_early", MemoryFrom(kEarlyFrom)},
                    {"rss_mib_late", MemoryFrom(kLateFrom)}};
        }
    }

private:
    // Outside play, the roll gives 25 parts in 100 to moving on, 43 to a control, 10 to any point,
    // 12 to a short drag and 10 to a disturbance. In play, the 15 turns in 100 that skip the
    // shooting branch are split the same way.
    void Act() {
        const int roll = random.Int(0, 100);
        // In a level it mostly shoots, or it would hardly ever see one end.
        if (Hud() && !IsPaused() && random.Int(0, 100) < 85) {
            roll < 60 ? ShootWell() : Drag(random.Float(0.1f, 4));
        } else if (roll < 25) {
            PressOn();
        } else if (roll < 68) {
            TapAControl();
        } else if (roll < 78) {
            TapAt(AnyPoint(), "anywhere");
        } else if (roll < 90) {
            Drag(random.Float(0, 0.6f));
        } else {
            Disturb();
        }
        // One time in three there is no pause, and otherwise the cube favours short ones: 0.5
        // gives 0.25 seconds. Some acts, such as a resize, run no frame, and then this wait is
        // what moves the game on.
        driver.Wait(random.Int(0, 3) == 0 ? 0 : std::pow(random.Value(), 3.f) * 2);
    }

    // It prefers what it has pressed least, which takes it into every corner.
    void TapAControl() {
        const std::vector<Element> elements = Pressables();
        if (elements.empty()) return;
        const auto any = [&] { return &elements[random.Int(0, static_cast<int>(elements.size()))]; };
        // Two are drawn and the less pressed one wins, so well-worn controls still get a turn.
        const Element* chosen = std::min({any(), any()}, [&](const Element* a, const Element* b) {
            return taps[KindOf(*a)] < taps[KindOf(*b)];
        });
        ++taps[KindOf(*chosen)];
        TapAt(chosen->point, chosen->path);
        if (random.Int(0, 8) == 0) TapAt(chosen->point, "again");
    }

    // Toward a level or a match, since the menus have far more controls than lead out of them.
    void PressOn() {
        const std::vector<Element> elements = Pressables();
        std::vector<Element> buttons;
        std::ranges::copy_if(elements, std::back_inserter(buttons), LevelOf);
        // A play button goes before a close button, whatever their order on the screen.
        for (const std::string_view name : {"/Play", "/Close"}) {
            const auto way =
                std::ranges::find_if(elements, [&](const Element& e) { return e.path.ends_with(name); });
            if (way != elements.end()) return TapAt(way->point, way->path);
        }
        // It takes two to tell which way the levels run on the screen.
        if (buttons.size() >= 2) return OpenALevel(buttons);
        const char* way = random.Int(0, 3) == 0 ? "OpenGame" : "TabBar/Levels";
        // Tap throws if the button is not there, and that would end the run without a report.
        if (Driver::CanTap(way)) driver.Tap(way);
    }

    void OpenALevel(const std::vector<Element>& buttons) {
        const Element& any = buttons[random.Int(0, static_cast<int>(buttons.size()))];
        if (LevelOf(any) <= Record().NowLevel && random.Int(0, 3) > 0) return TapAt(any.point, any.path);
        // Back to earlier levels, and out of the locked ones.
        const auto [first, last] = std::ranges::minmax(buttons, {}, LevelOf);
        const float notches = random.Float(2, 60);
        // The wheel event carries no point, so the pointer is first put over the map.
        driver.Move(any.point);
        driver.Wheel(first.point.y < last.point.y ? notches : -notches);
    }

    // The rows of a list count as one control.
    static std::string KindOf(const Element& element) {
        std::string kind = element.path;
        // "Row3/Buy" and "Row12/Buy" both become "Row/Buy".
        std::erase_if(kind, [](unsigned char c) { return std::isdigit(c); });
        return kind;
    }

    void TapAt(Vec2 point, std::string_view what) {
        Note(fmt::format("tap {}", what));
        driver.Press(point);
        driver.Release();
    }

    void Drag(float seconds) {
        Note("drag");
        const Vec2 from = AnyPoint();
        const Vec2 to = glm::mix(from, AnyPoint(), random.Value());
        driver.Press(from);
        // Each move runs a frame, so the pointer travels over ten of them instead of jumping.
        for (int step = 1; step <= 10; ++step) driver.Move(glm::mix(from, to, step / 10.f));
        if (random.Int(0, 10) == 0) Disturb();
        driver.Wait(seconds);
        driver.Release();
    }

    void ShootWell() {
        if (!Archer::CanDraw()) return;
        Note("shoot");
        Archer archer(driver, Skill::Casual, random.Int(1, INT_MAX));
        // Now and then it goes on to something else while the arrow flies.
        struct Impatience {};
        // The hook throws its way out of ShootBest. RunOver is of another type, so it passes the
        // catch below and reaches Run.
        if (random.Int(0, 4) == 0) archer.afterRelease = [] { throw Impatience{}; };
        try {
            archer.ShootBest();
        } catch (const Impatience&) {
            driver.Wait(random.Float(0, 2));
            TapAControl();
        }
    }

    void Disturb() {
        switch (random.Int(0, 4)) {
            case 0:
                Note("leave and come back");
                driver.SetInBackground(true);
                return driver.SetInBackground(false);
            case 1:
                Note("resize");
                return Screen::SetWindowSize(kWindowSizes[random.Int(0, std::size(kWindowSizes))]);
            case 2: return driver.Wheel(random.Float(-12, 12));
            default: return driver.Type(random.Int(0, 2) == 0 ? "Ro\b弓 {}%\"" : "\b\b\n");
        }
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2(Screen::WindowSize()); }

    // Memory samples keep pace with the run, so that there are 500 at its end: with 1000 frames
    // one every second frame, with 250 two in each. The test for the end comes last, so that the
    // final frame is counted in full.
    void Watch() {
        ++frame;
        scenes.insert(Scenes::ActiveName());
        if (frame % kFramesBetweenLooks == 0) Look();
        if (drawEvery > 0 && frame % drawEvery == 0) {
            driver.OpenWindow().Draw();
            driver.OpenWindow().Present();
        }
        if (Faults::Count() > 0) {
            // Explained at once, while the trail still holds what led to it.
            Explain("a fault");
            faults += TakeFaults();
        }
        while (std::ssize(memory) < frame * kMemorySamples / frames) memory.push_back(ResidentMib());
        if (frame == frames) throw RunOver{};
    }

    void Look() {
        for (const Ref<UIBase>& view : Scenes::FindAll<UIBase>()) views.insert(view->ViewName);
        if (Hud()) {
            modes.insert(Game().GamePattern);
            levels.insert(Game().NowLevel);
        }
        const bool isPlaying = Hud() && !IsPaused();
        // Searching a menu is slow, so one that answered is given a rest.
        if (!Hud() && blockedFrames == 0 && frame % kFramesBetweenMenuLooks != 0) return;
        // In play, free means that the bow can be drawn and time runs; elsewhere, that at least
        // one thing can be pressed.
        const bool isFree = isPlaying ? Archer::CanDraw() && Time::Scale() > 0 : !Pressables().empty();
        // A scene load since the last look is progress and starts the count again.
        if (std::exchange(loads, Scenes::LoadCount()) != Scenes::LoadCount()) blockedFrames = 0;
        // Once this is above 0, a menu is looked at every 20 frames instead of every 200, so each
        // look adds the frames that really passed.
        if (!isFree) blockedFrames += kFramesBetweenLooks;
        // A visit to the pause page does not clear a level of suspicion.
        if (isFree && (isPlaying || !Hud())) blockedFrames = 0;
        if (blockedFrames < kStuckFrames) return;
        // A block that goes on is counted again after another 20 seconds.
        blockedFrames = 0;
        ++stuck;
        Explain("stuck");
    }

    long MemoryFrom(double share) const {
        // The early stretch is samples 100 to 149 of the 500, and the late one 450 to 499.
        const auto first = memory.begin() + std::lround(share * kMemorySamples);
        const long count = std::lround(kStretch * kMemorySamples);
        return std::lround(std::accumulate(first, first + count, 0.0) / count);
    }

    void Note(std::string_view action) {
        trail.push_back(fmt::format("{} {}", frame, action));
        if (trail.size() > kTrailLength) trail.pop_front();
    }

    void Explain(std::string_view what) const {
        fmt::print(stderr, "monkey: {} at frame {} in \"{}\" (level {}, mode {}, time scale {}), after\n",
                   what, frame, Scenes::ActiveName(), Game().NowLevel, static_cast<int>(Game().GamePattern),
                   Time::Scale());
        for (const std::string& action : trail) fmt::print(stderr, "    {}\n", action);
    }

    Driver driver;
    RandomStream random;
    std::int64_t frames;
    int drawEvery;
    std::map<std::string, int> taps;
    std::deque<std::string> trail;

    std::int64_t frame = 0;
    std::set<std::string> scenes, views;
    std::set<GamePattern> modes;
    std::set<int> levels;
    int loads = 0;
    int blockedFrames = 0;
    int stuck = 0;
    int faults = 0;
    std::vector<double> memory;
};

// Far enough on, and rich enough, for every door to be open.
void MakeVeteran(Setup& setup) {
    // Unlocked marks the daily gifts as taken and then calls this, which sets them back to long
    // past, so that they are due again.
    setup.prepare = [](SaveData& record) {
        record.PlayerGold = 500'000;
        record.PlayerDiamond = 2'000;
        record.PlayerSkill = 40;
        record.PvpMaxScore = 400;
        record.GetThanksReward = false;
        record.DailyGetTime = record.GiftGetTime = DateTime::Of(2019, 1, 1);
    };
    setup.Unlocked(RandomStream(setup.seed).Int(2, GameDefines::kLevelCount));
}

}  // namespace

// One seed in four starts from a first launch.
bool RunMonkey(Setup setup, std::int64_t frames, int drawEvery) {
    // A given record or data folder is left as it is, and seeds 1, 5 and 9 have no record written
    // for them.
    if (!setup.prepare && setup.game.dataFolder.empty() && setup.seed % 4 != 1) MakeVeteran(setup);
    Json line = Monkey(setup, frames, drawEvery).Run();
    // The monkey is a temporary and is gone once the statement above ends, so this adds the faults
    // of quitting.
    line["faults"] = line["faults"].get<int>() + TakeFaults();
    Print(line);
    return line["faults"] == 0 && line["stuck"] == 0;
}

}  // namespace playtest
