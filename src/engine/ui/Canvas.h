#pragma once

#include "engine/ui/RectLayout.h"

namespace engine {

// The root of a UI. On the screen it is 1080 units wide and at least 1920 high, with the origin in the
// middle, so a world position of anything on it is a point of the canvas.
class Canvas : public Component {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;

    enum class Space { Screen, World };

    explicit Canvas(Space space = Space::Screen, int order = 0) : space(space), order(order) {}

    static float PixelsPerUnit();
    static Vec2 ScreenSize();
    static Vec2 FromScreen(Vec2 screenPoint);
    static Vec2 ToScreen(Vec2 canvasPoint);
    // The running canvases, the topmost last.
    static const std::vector<Canvas*>& All();

    const Space space;
    const int order;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Fit();
};

}  // namespace engine
