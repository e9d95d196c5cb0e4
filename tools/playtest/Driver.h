#pragma once

#include <functional>
#include <map>

#include "content/Content.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Options.h"
#include "engine/platform/Window.h"
#include "game/foundation/save/SaveData.h"
#include "playtest/SoundRecorder.h"

namespace playtest {

using namespace game;

struct Setup {
    engine::Options game;
    std::uint64_t seed = 1;
    // Milliseconds since 1970; the default is noon on 31 January 2030.
    std::int64_t clock = 1'896'091'200'000;
    // In place of the shipped assets.
    std::string assetFolder;
    // Changes a first-launch record, which is then written as the save to start from.
    std::function<void(SaveData&)> prepare;
    // Where to record the mixed sound of the run, if anywhere.
    std::string soundFile;

    // A player who has passed the tutorial and has cleared every level below this one.
    Setup& Unlocked(int level);
};

// Something of the UI that is on the screen. The point is in window pixels.
struct Element {
    std::string path;
    std::string text;
    Vec2 point;
    bool isPressable;
};

// Runs the game from its boot scene, as fast as it can, and acts on it by pointer and keyboard alone.
// What cannot be done, a wait that times out included, throws.
class Driver {
public:
    static constexpr float kTimeoutSeconds = 120;

    explicit Driver(const Setup& setup = {});
    // Quits as closing the window does.
    ~Driver();

    void Step();
    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    // Until that scene has had its first frame.
    void WaitForScene(std::string_view name);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Wheel(float notches);
    // A line feed is Enter, and a backspace character is that key.
    void Type(std::string_view text);
    // Presses and releases the element whose path ends so.
    void Tap(std::string_view pathEnd);
    // Waits until it can be pressed first.
    void TapWhenReady(std::string_view pathEnd);

    // As losing and regaining the focus does.
    void SetInBackground(bool isInBackground) { runtime->SetPaused(isInBackground); }

    static std::vector<Element> VisibleUi();
    static bool CanTap(std::string_view pathEnd);
    static bool Shows(std::string_view text);

    // The settings count for the first call only.
    Window& OpenWindow(Window::Settings settings = {.isOffscreen = true, .multisample = true});
    void SavePicture(const std::string& file);
    // How many lines of the log contain that text.
    int Logged(std::string_view text) const;

    // Called around every frame.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    TemporaryFolder folder;
    // How often each line was written, so that a long run stays small.
    std::map<std::string, int> log;
    Log::Sink earlierSink;
    std::optional<Runtime> runtime;
    std::optional<SoundRecorder> recorder;
    std::optional<Window> window;
    Vec2 pointer;
    // The count of scene loads when the last frame began.
    int loadsSeen = 0;
};

}  // namespace playtest
