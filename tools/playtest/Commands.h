#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

// What `playtest` can do. Each prints one JSON object a line, and is false when anything went wrong.
namespace playtest {

using Json = nlohmann::ordered_json;

void Print(const Json& line);
// Prints the faults so far to standard error, and gives their number.
int TakeFaults();

bool RunScript(const Setup& setup, std::istream& commands);

}  // namespace playtest
