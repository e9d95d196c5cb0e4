/*
 * Keeps the window size in a service and computes the game's centred strip from it on each call,
 * so a resize needs no other update.
 */
#include "engine/core/Screen.h"

#include "engine/core/Services.h"

namespace engine::Screen {
namespace {

struct Display : Service {
    Size window{540, 960};
};

}  // namespace

void SetWindowSize(Size pixels) {
    Services::Get<Display>().window = glm::max(pixels, Size(1));
}

Size WindowSize() {
    return Services::Get<Display>().window;
}

int Width() {
    // Nine sixteenths of the height, rounded up: a height of 100 gives 915 / 16 = 57.
    const int widestPortrait = (Height() * 9 + 15) / 16;
    return std::min(WindowSize().x, widestPortrait);
}

int Height() {
    return WindowSize().y;
}

int Left() {
    return (WindowSize().x - Width()) / 2;
}

Vec2 FromWindow(Vec2 windowPoint) {
    return {windowPoint.x - Left(), Height() - windowPoint.y};
}

Vec2 ToWindow(Vec2 screenPoint) {
    return {screenPoint.x + Left(), Height() - screenPoint.y};
}

}  // namespace engine::Screen
