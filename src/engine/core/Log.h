#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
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

// Text that came from outside the game (a link, a name typed by the player, a host's reply), fit to go into
// a line of the log: control characters, the marks that reorder text, line separators and bytes that are
// not UTF-8 become visible escapes (\n, \x1b, \u202e), and a backslash is doubled, so that such text can
// neither break the line nor pass for one of the game's own.
std::string Outside(std::string_view text);
// The longest start of `text` of at most `bytes` bytes that does not end inside a UTF-8 character.
std::string_view CutAtCharacter(std::string_view text, std::size_t bytes);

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
