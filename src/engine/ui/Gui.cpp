/*
 * Answers each widget call at once but paints later: a call stores a painter, and `Paint` runs the
 * stored ones in the order of the calls, so later widgets cover earlier ones. The painters stay
 * until the `Replies` phase clears them, so they can be run more than once.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Services.h"
#include "engine/ui/Brush.h"

namespace engine::Gui {
namespace {

struct Widgets : Service {
    void OnPhase(Phase phase) override {
        if (phase == Phase::Replies) painters.clear();
    }

    std::vector<std::function<void(const Brush&)>> painters;
};

Rect AreaOf(Vec2 corner, Vec2 size) {
    // Turns a top left corner into a rectangle with y up: on a screen 1000 high, a corner at y 100
    // with height 50 spans 850 to 900.
    const Vec2 min(corner.x, Screen::Height() - corner.y - size.y);
    return {min, min + size};
}

void Show(std::function<void(const Brush&)> painter) {
    Services::Get<Widgets>().painters.push_back(std::move(painter));
}

}  // namespace

void Label(Vec2 corner, Vec2 size, std::string text, float fontSize, Color color) {
    // Captures by value, since the painter runs after the caller's arguments are gone.
    Show([=](const Brush& brush) {
        PaintText(brush, AreaOf(corner, size), text, {.size = fontSize, .alignment = 0}, color);
    });
}

bool Button(Vec2 corner, Vec2 size, std::string text) {
    const Rect area = AreaOf(corner, size);
    Show([=](const Brush& brush) {
        brush.Fill(area, brush.atlas->White(), kBlack.WithAlpha(0.7f));
        PaintText(brush, area, text, {.size = size.y * 0.6f}, kWhite);
    });
    return Input::Released() && !Input::Cancelled() && area.Contains(Input::Position());
}

void Icon(Vec2 corner, Vec2 size, SpritePtr sprite) {
    Show([=](const Brush& brush) {
        brush.Fill(AreaOf(corner, size), brush.atlas->Of(sprite, size.x / sprite->NaturalSize().x, false),
                   kWhite);
    });
}

void Paint(const Brush& brush) {
    for (const auto& painter : Services::Get<Widgets>().painters) painter(brush);
}

}  // namespace engine::Gui
