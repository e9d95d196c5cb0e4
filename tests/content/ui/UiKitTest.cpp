#include "content/ui/UiKit.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/RuntimeTest.h"

namespace content::ui {
namespace {

class UiKitTest : public RuntimeTest {
protected:
    SceneObject& canvas = AddCanvas(SceneObject::Create("Scene"));
};

// A long caption shrinks to fill the space beside the icon, so that space must stop short of the icon.
TEST_F(UiKitTest, AButtonsCaptionKeepsClearOfItsIcon) {
    for (const float height : {90.f, 160.f}) {
        Button& button = AddButton(canvas, "Next", At(0, 0, 520, height), "NEXT LEVEL", Hue::Green, "Play");
        const Rect icon = button.Object().Child("Play").Require<RectLayout>().BoundsIn(button.Object());
        const Rect caption = CaptionOf(button).Object().Require<RectLayout>().BoundsIn(button.Object());
        EXPECT_GT(caption.min.x - icon.max.x, height * 0.1f) << height;
        EXPECT_LT(caption.max.x, button.Object().Require<RectLayout>().GetRect().max.x) << height;
    }
}

// The round face is a disc in a square picture: only the disc is the button.
TEST_F(UiKitTest, APressBesideARoundButtonsDiscGoesToWhatLiesBelow) {
    int below = 0, round = 0;
    AddButton(canvas, "Below", At(0, 0, 600, 600), "BELOW").onClick.Add(canvas, [&] { ++below; });
    AddIconButton(canvas, "Round", At(0, 0, 200), "Close").onClick.Add(canvas, [&] { ++round; });
    RunFrames(1);
    const auto tap = [this](Vec2 point) {
        for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release})
            Input::Post({kind, Screen::ToWindow(Canvas::ToScreen(point))});
        RunFrames(2);
    };
    const std::tuple<Vec2, int, int> cases[] = {
        {{-92, 92}, 1, 0}, {{92, -92}, 2, 0}, {{0, 0}, 2, 1}, {{-60, 0}, 2, 2}};
    for (const auto& [point, belowClicks, roundClicks] : cases) {
        tap(point);
        EXPECT_EQ(below, belowClicks) << point.x << " " << point.y;
        EXPECT_EQ(round, roundClicks) << point.x << " " << point.y;
    }
}

}  // namespace
}  // namespace content::ui
