#pragma once

#include <functional>

namespace engine {

class Runtime;
class Window;

// Runs frames in real time until the window is closed, a signal asks to quit or `mustStop` says so.
// Only the first two are the app's quit.
void RunMainLoop(Runtime& runtime, Window& window, const std::function<bool()>& mustStop = {});

}  // namespace engine
