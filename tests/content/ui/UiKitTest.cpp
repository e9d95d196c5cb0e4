#include "content/ui/UiKit.h"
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

}  // namespace
}  // namespace content::ui
