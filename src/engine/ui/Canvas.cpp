/*
 * Converts between screen pixels and canvas units, and keeps the running canvases in a shared list
 * sorted by `order`, which the painter walks from front to back. A canvas on the screen is fitted
 * again each frame, so it follows a change of the screen's size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/Pointer.h"

namespace engine {
namespace {

struct Canvases : Service {
    std::vector<Canvas*> running;
};

}  // namespace

float Canvas::PixelsPerUnit() {
    return Screen::Width() / kWidth;
}

Vec2 Canvas::ScreenSize() {
    return {kWidth, Screen::Height() / PixelsPerUnit()};
}

Vec2 Canvas::FromScreen(Vec2 screenPoint) {
    return screenPoint / PixelsPerUnit() - ScreenSize() / 2.f;
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) {
    return (canvasPoint + ScreenSize() / 2.f) * PixelsPerUnit();
}

const std::vector<Canvas*>& Canvas::All() {
    return Services::Get<Canvases>().running;
}

void Canvas::OnAttach() {
    Object().Ensure<RectLayout>();
    Object().SetLayer("UI");
    Fit();
}

void Canvas::OnEnable() {
    auto& running = Services::Get<Canvases>().running;
    // Among canvases of equal order, the one enabled last goes last, and so is painted over the
    // others.
    running.insert(std::ranges::upper_bound(running, order, {}, &Canvas::order), this);
    // From the first canvas on, pointer events are handed out.
    Services::Get<Pointer>();
    Fit();
}

void Canvas::OnDisable() {
    std::erase(Services::Get<Canvases>().running, this);
}

void Canvas::OnFrame() {
    Fit();
}

void Canvas::Fit() {
    auto& rect = Object().Require<RectLayout>();
    if (space == Space::Screen && rect.GetSize() != ScreenSize()) rect.SetSize(ScreenSize());
}

}  // namespace engine
