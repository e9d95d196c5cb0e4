#pragma once

#include <cstdint>

namespace engine {

// The running game world, of which a process has one at a time. It owns the scene and the services and
// steps them a frame at a time. Drawing, sound and the window stand outside and are optional.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void RunFrame();
    // Tells the components that the app went to the background or came back. Going cancels the touch.
    void SetPaused(bool paused);
    // Tells the components that the app is closing. Only the first call counts.
    void Quit();

private:
    bool isPaused = false;
    bool hasQuit = false;
};

}  // namespace engine
