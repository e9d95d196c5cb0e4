#pragma once

namespace engine {

class Runtime;
class Window;

// Runs frames in real time until the window is closed or a signal asks to quit.
void RunMainLoop(Runtime& runtime, Window& window);

}  // namespace engine
