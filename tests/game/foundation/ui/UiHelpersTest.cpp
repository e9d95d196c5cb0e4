/*
 * These tests run three UI helpers on one bare canvas: a panel that slides, a manager that fits
 * rectangles to the screen, and a drawn mouse pointer. The first two move or fit an object and
 * compare its place, size and scale with exact numbers. The pointer test draws into an offscreen
 * window, reads the picture back and counts dark pixels where the pointer should be.
 */
#include "content/ui/UiKit.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/ui/UIHelpers.h"
#include "game/foundation/ui/UIScaleMananger.h"
#include "support/RuntimeTest.h"

namespace content::ui {
namespace {

class UiHelpersTest : public RuntimeTest {
protected:
    SceneObject& canvas = AddCanvas(SceneObject::Create("Scene"));
};

// The cases form a chain, each starting where the last one ended. From (30, -200) the panel takes
// the 600 of its first sibling, "Top", then goes sideways to -800 or 800 by type. ResetPos brings
// back only the height and ReserLMove only the x, so their order matters.
TEST_F(UiHelpersTest, APanelSlidesToItsFirstSiblingOrToItsTypesSideAndBack) {
    AddGroup(canvas, "Top", At(0, 600, 100));
    SceneObject& panel = AddGroup(canvas, "Panel", At(30, -200, 400));
    auto& slide = panel.Add<ClickMove>();
    const std::tuple<PvpType, void (ClickMove::*)(), Vec2> moves[] = {
        {PvpType::ShotPvP, &ClickMove::TMove, {30, 600}},
        {PvpType::ShotPvP, &ClickMove::LMove, {-800, 600}},
        {PvpType::ClassicPvp, &ClickMove::LMove, {800, 600}},
        {PvpType::ClassicPvp, &ClickMove::ResetPos, {800, -200}},
        {PvpType::ClassicPvp, &ClickMove::ReserLMove, {30, -200}}};
    for (const auto& [type, move, place] : moves) {
        slide.PvpType = type;
        (slide.*move)();
        // The slide has to be over by now, because the place is compared exactly.
        RunSeconds(0.6f);
        EXPECT_EQ(Vec2(panel.LocalPosition()), place);
    }
}

TEST_F(UiHelpersTest, EachFittingRuleSizesARectangleForALargeScreen) {
    // Less the top bar, twice the reference layout each way.
    Screen::SetWindowSize({2160, 3970});
    auto& manager = UIScaleMananger::Get();
    manager.Initialized();
    struct Case {
        PanelType type;
        Vec2 size;
        float y, scale;
    };
    // `Item` comes first, since it measures the ratios that the stretching rules use.
    const Case cases[] = {{PanelType::Item, {100, 100}, 40, 2},       {PanelType::Con, {2160, 3970}, 0, 1},
                          {PanelType::Panel, {2160, 3840}, 0, 1},     {PanelType::Bang, {2160, 3840}, -25, 1},
                          {PanelType::danxiang, {1180, 2020}, 40, 1}, {PanelType::Hl, {100, 2020}, 40, 1},
                          {PanelType::HLL, {1180, 2020}, 40, 1},      {PanelType::Y, {100, 100}, 80, 2}};
    for (const Case& rule : cases) {
        // A fresh box for each rule, since SetData changes the rectangle in place and the next
        // rule would start from the result.
        SceneObject& box = AddGroup(canvas, "Box", At(0, 40, 100));
        manager.SetData(box.Require<RectLayout>(), rule.type);
        EXPECT_EQ(std::tuple(box.Require<RectLayout>().GetSize(), box.LocalPosition().y, box.LocalScale().x),
                  std::tuple(rule.size, rule.y, rule.scale))
            << static_cast<int>(rule.type);
    }
}

TEST_F(UiHelpersTest, TheDrawnPointerFollowsAMouseInTheWindowInPlaceOfTheSystems) {
    Window window{{.size = Size(270, 480), .isOffscreen = true}};
    AddImage(canvas, "Paper", Fill(), "");
    canvas.Add<ChangeMouseCursor>().mouseTexture = Sprite::Load("Ui/Cursor");
    auto& device = Services::Get<Device>();
    // Runs a frame so that the pointer can follow, then counts the pixels with little blue in a
    // square that starts at the tip. The paper has to read as bright, or the count of 0 below
    // could not hold.
    const auto inkAt = [&](Vec2 tip) {
        RunFrames(1);
        window.Draw();
        const Picture picture = window.Read();
        const int size = static_cast<int>(ChangeMouseCursor::kSize * Canvas::PixelsPerUnit());
        int inked = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                inked += picture.At(static_cast<int>(tip.x) + x, static_cast<int>(tip.y) + y).b < 200;
        }
        return inked;
    };
    for (const Vec2 tip : {Vec2(100, 200), Vec2(30, 400)}) {
        Input::Post({InputEvent::Kind::Move, tip});
        device.isMouseOver = true;
        EXPECT_GT(inkAt(tip), 8) << tip.x;
        // Read after inkAt, whose frame gives the component its chance to hide the system's
        // pointer.
        EXPECT_FALSE(device.isCursorVisible);
        // A finger, or a mouse gone out of the window.
        device.isMouseOver = false;
        EXPECT_EQ(inkAt(tip), 0) << tip.x;
    }
}

}  // namespace
}  // namespace content::ui
