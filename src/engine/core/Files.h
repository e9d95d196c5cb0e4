#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine::Files {

std::optional<std::string> Read(const std::string& path);
// At every moment `path` holds either all of its old content or all of the new, which is on the disk
// when this returns. The old content stays in `PreviousOf(path)`. A failure throws and changes nothing.
void WriteSafely(const std::string& path, std::string_view content);
std::string PreviousOf(const std::string& path);
// For writes that the game can go on without: what the disk refuses is logged, and the result is false.
bool TryWriting(const std::function<void()>& write);

}  // namespace engine::Files
