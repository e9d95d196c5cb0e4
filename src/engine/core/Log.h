#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log of the process. Lines go nowhere until a sink is set.
namespace engine::Log {

enum class Level { Info, Error, Fault };
using Sink = std::function<void(Level, std::string_view)>;

// Returns the sink that it replaces.
Sink SetSink(Sink sink);
void SetEnabled(bool enabled);
bool IsEnabled();
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

// An error line is only a line: unlike a fault, it fails no test.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
