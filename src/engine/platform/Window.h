#pragma once

#include <memory>
#include <optional>

#include "engine/render/Texture.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;
class UiPainter;

// The window with its GL context. It shows the running scene and turns its events into input.
class Window {
public:
    struct Settings {
        // Without one, a portrait that fits the desktop.
        std::optional<Size> size;
        // Draws into memory, with no display.
        bool isOffscreen = false;
        // Without one, edges are smoothed on a real GPU only.
        std::optional<bool> multisample;
        // Never waits for the display's refresh.
        bool isUncapped = false;
    };

    struct Cost {
        int drawCalls;
        int triangles;
    };

    // Throws where there is no display or no GL.
    explicit Window(const Settings& settings);
    ~Window();

    // Says why the game cannot go on in a box on the desktop, for a player who started it from there and
    // reads no error output; it returns when the box is closed. Where there is no desktop, or drawing was
    // sent away from the screen, it does nothing.
    static void ShowError(const std::string& text);

    void SetIcon(const Picture& icon);
    void PollEvents();
    bool IsCloseRequested() const { return isCloseRequested; }
    bool IsMinimized() const { return isMinimized; }
    bool IsInBackground() const { return isMinimized || !hasFocus; }

    Cost Draw();
    // Each of these follows a `Draw`, and waits until it is done.
    void Present();
    // Draws and presents the frame, unless the scene has only just started and is not built to the end:
    // then the window keeps the picture it had, rather than show a scene with pieces missing, or only the
    // black of a cleared frame. True when it did show the frame.
    bool Show();
    Picture Read() const;

private:
    struct Video;

    void Handle(const SDL_Event& event);
    void MeasureSize();

    std::unique_ptr<Video> video;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiPainter> painter;
    // From the desktop's points to pixels.
    float density = 1;
    bool isCloseRequested = false;
    bool isMinimized = false;
    bool hasFocus = true;
};

}  // namespace engine
