/*
 * Debugging components: a frame-rate overlay, a button that hops and logs drags, and an object
 * that turns toward a target. The overlay counts frames against `realTime` and refreshes its
 * figure once per interval, but draws it each frame.
 */
#include "game/foundation/core/DebugAids.h"

#include <chrono>

#include "engine/ui/Controls.h"
#include "engine/ui/Gui.h"

namespace game {
namespace {

constexpr float kOverlayFontSize = 60;
constexpr float kJumpWidth = 10;
constexpr float kJumpSeconds = 0.5f;

// Hears the drags for `DebugText`, which is a mover and so cannot be a pointer handler itself.
class DragLogger : public PointerHandler {
public:
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override { Log::Error("OnBeginDrag"); }
    void OnDrag(const PointerEvent&) override { Log::Error("OnDrag"); }
    void OnEndDrag() override { Log::Error("OnEndDrag"); }
};

}  // namespace

std::string example::Label() const {
    return fmt::format(" {:.2f}", fps);
}

void example::OnFirstFrame() {
    lastInterval = realTime();
    frames = 0;
}

void example::OnFrame() {
    ++frames;
    if (const double now = realTime(); now > lastInterval + updateInterval) {
        // The mean over the time that really passed: 30 frames in 0.5 seconds give 60. Until the
        // first interval ends the label shows 0.00.
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
    Gui::Label({0, 0}, Vec2(4, 1.5f) * kOverlayFontSize, Label(), kOverlayFontSize, Color{1, 0, 0, 1});
}

double example::MachineSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void DebugText::OnFirstFrame() {
    Object().Require<Button>().onClick.Add(this, [] {});
    Object().Ensure<DragLogger>();
    // `JumpBy` reads the position when it is called, so the jump back is built inside the
    // callback; built up front, it would aim 10 to the right of the starting point.
    Step(JumpBy(-kJumpWidth), [this] { m_Tween = JumpBy(kJumpWidth); });
}

Tween DebugText::JumpBy(float x) {
    return Animate()
        .LocalJump(Object().LocalPosition() + kRight * x, 0, 1, kJumpSeconds)
        .SetEase(Ease::Linear);
}

void LokkAtTarGet::OnDrawGizmos() const {
    if (targte) Object().LookAt(targte->Position());
}

}  // namespace game
