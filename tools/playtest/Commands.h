#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "playtest/Archer.h"

// What `playtest` can do. Each prints one JSON object a line, and is false when anything went wrong.
namespace playtest {

using Json = nlohmann::ordered_json;

// Both ends included.
struct Range {
    int first;
    int last;
};

void Print(const Json& line);
// Prints the faults so far to standard error, and gives their number.
int TakeFaults();

// Runs `work` for each number of the range in a process of its own, `jobs` at a time, and hands the
// lines that it returns to `report` in order. Work that throws or crashes gives one line with an "error".
void RunInProcesses(Range range, int jobs, const std::function<Json(int)>& work,
                    const std::function<void(const Json&)>& report);

bool RunBench(Setup setup);
bool RunScript(const Setup& setup, std::istream& commands);
// With `needsGold`, a level that ends otherwise or has a fallback counts as gone wrong.
bool RunCampaign(const Setup& setup, Range levels, Skill skill, int jobs, bool needsGold);
// That many matches of each type on each stage. A fallback counts as gone wrong.
bool RunMatches(const Setup& setup, int matches, Skill skill, int jobs);
// `drawEvery` is in frames; 0 never draws.
bool RunMonkey(Setup setup, std::int64_t frames, int drawEvery);
bool RunTour(const Setup& setup, const std::string& folder, int jobs);
bool RunLevelTour(const Setup& setup, const std::string& folder, Range levels, int jobs);

}  // namespace playtest
