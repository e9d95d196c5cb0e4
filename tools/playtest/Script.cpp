/*
 * Drives one game from text commands and answers in JSON, one object a line. `RunScript` splits
 * each line at its first blank and `Run` passes the two parts to the driver or the archer, or
 * prints what was asked for. A bad command throws and ends the script, whereas faults recorded
 * along the way only make the result false at the end. `Print` and `TakeFaults` also serve the
 * other runs.
 */
#include <iostream>

#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/FirstScript.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/IOHelper.h"
#include "game/screens/level/UIStatusView.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

Vec2 PointOf(std::string_view text) {
    const auto numbers = Split(text, ' ');
    if (numbers.size() != 2) throw Fault("\"{}\" is not a point", text);
    return {GameHelp::CutFloat(numbers[0]), GameHelp::CutFloat(numbers[1])};
}

Json Ui() {
    Json elements = Json::array();
    for (const auto& [path, text, point, isPressable] : Driver::VisibleUi()) {
        elements.push_back({{"path", path},
                            {"text", text},
                            {"x", std::lround(point.x)},
                            {"y", std::lround(point.y)},
                            {"pressable", isPressable}});
    }
    return {{"ui", elements}};
}

Json State() {
    // Without a level's HUD, `arrows` is 0, the same as with an empty quiver.
    return {{"scene", Scenes::ActiveName()},
            {"level", Game().NowLevel},
            {"score", Game().ThisNowScore},
            {"arrows", Hud() ? Hud()->ArrowCount() : 0},
            {"record", Json::parse(IOHelper::SerializeObject(Record()))}};
}

void Shoot(Archer& archer, std::string_view what) {
    // "best" and "miss" are reserved words; other text goes to `ShootAt` as it stands.
    what == "best" ? archer.ShootBest() : what == "miss" ? archer.ShootMiss() : archer.ShootAt(what);
}

void Run(Driver& driver, Archer& archer, std::string_view command, const std::string& argument) {
    if (command == "shoot") return Shoot(archer, argument);
    if (command == "wait") return driver.Wait(GameHelp::CutFloat(argument));
    if (command == "scene") return driver.WaitForScene(argument);
    if (command == "tap") return driver.Tap(argument);
    if (command == "press") return driver.Press(PointOf(argument));
    if (command == "move") return driver.Move(PointOf(argument));
    if (command == "release") return driver.Release();
    if (command == "type") return driver.Type(argument);
    if (command == "ui") return Print(Ui());
    if (command == "state") return Print(State());
    // The commands above have returned by now, so "picture" is the one word left that is known.
    if (command != "picture") throw Fault("There is no command \"{}\"", command);
    driver.SavePicture(argument);
    Print({{"picture", argument}});
}

}  // namespace

void Print(const Json& line) {
    // Text that is not valid UTF-8 is printed with replacement characters, where `dump` would
    // throw by default. The flush lets a program at the other end of a pipe read each answer
    // before it sends its next command.
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n" << std::flush;
}

int TakeFaults() {
    const int count = Faults::Count();
    // Faults go to standard error, so that standard output holds nothing but JSON lines.
    for (const std::string& fault : Faults::Take()) fmt::print(stderr, "fault: {}\n", fault);
    return count;
}

bool RunScript(const Setup& setup, std::istream& commands) {
    {
        // The inner block ends the archer and the driver before the faults are counted, so that a
        // fault during their destruction counts too.
        Driver driver(setup);
        Archer archer(driver, Skill::Expert, setup.seed);
        for (std::string line; std::getline(commands, line);) {
            // "type Hello there" gives the command "type" and the argument "Hello there".
            // "release" has no blank, so the whole line is the command and the argument is empty.
            const std::size_t blank = line.find(' ');
            if (!line.empty())
                Run(driver, archer, line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1));
        }
    }
    return TakeFaults() == 0;
}

}  // namespace playtest
