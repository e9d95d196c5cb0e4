/*
 * Gathers movement between frames and applies it to the content once in OnFrame. Drags add to a
 * sum that OnFrame empties, while the wheel adds to the velocity, which fades by a fixed share
 * each frame. After the shift, Overshoot tells how far the content has left its range, and that
 * much is taken back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Input.h"

namespace engine {
namespace {

// The share of its speed that the content keeps from one frame to the next.
constexpr float kGlide = 0.955f;
// In units per frame, as the velocity is.
constexpr float kStoppingSpeed = 0.2f;
constexpr float kUnitsPerNotch = 320;

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragging = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    draggedThisFrame += event.delta * axes;
}

void ScrollView::OnWheel(float notches) {
    const Vec2 onward = axes.y != 0 ? Vec2(0, -1) : Vec2(1, 0);
    // A glide covers its first step divided by (1 - kGlide) in all. So a notch starts at 320 *
    // 0.045 = 14.4 units and comes to nearly 320 before it stops.
    velocity += onward * notches * kUnitsPerNotch * (1 - kGlide);
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = {};
}

void ScrollView::OnFrame() {
    if (!content) return;
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (isDragging) {
        // Follows the finger smoothly, so that the release glides on at its recent speed, and a
        // finger that rests first leaves little of it.
        velocity = Lerp(velocity, dragged, 0.4f);
    } else if (Input::Pressed() || glm::length(velocity) < kStoppingSpeed) {
        velocity = {};
    }
    Shift(isDragging ? dragged : dragged + std::exchange(velocity, velocity * kGlide));

    const Vec2 overshoot = Overshoot();
    Shift(-overshoot);
    if (overshoot != Vec2(0)) velocity = {};
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        onValueChanged();
}

void ScrollView::Shift(Vec2 offset) {
    if (offset != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

// Content that is smaller than the view rests against its top left corner.
Vec2 ScrollView::Overshoot() const {
    const Rect view = Layout().GetRect();
    const Rect shown = content->BoundsIn(Object());
    const Vec2 slack = glm::max(shown.Size() - view.Size(), 0.f);
    const Vec2 offset(shown.min.x - view.min.x, shown.max.y - view.max.y);
    // Content 300 high in a view of 100 has a slack of 200, so its top may lie 0 to 200 above the
    // view's. At 230 the overshoot is 30.
    const Vec2 overshoot = (offset - glm::clamp(offset, Vec2(-slack.x, 0), Vec2(0, slack.y))) * axes;
    return glm::length(overshoot) < 0.05f ? Vec2(0) : overshoot;
}

}  // namespace engine
