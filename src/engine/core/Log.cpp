#include "engine/core/Log.h"

#include <utility>

namespace engine::Log {
namespace {

Sink currentSink;
bool isEnabled = true;

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool IsEnabled() {
    return isEnabled;
}

void Write(Level level, std::string_view text) {
    if (isEnabled && currentSink) currentSink(level, text);
}

}  // namespace engine::Log
