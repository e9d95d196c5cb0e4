/*
 * Slides panels with tweens, runs a long list on a few recycled rows and draws the mouse pointer.
 * The list builds its rows and notes its starting offset on the first frame, then hooks the scroll
 * event. From there each scroll is compared with the last noted offset, and rows that leave one
 * end are placed at the other.
 */
#include "game/foundation/ui/UIHelpers.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void ClickMove::OnEnable() {
    Exitpos = Object().Parent()->Child(0).LocalPosition();
    StartPos = Object().LocalPosition();
}

void ClickMove::TMove() {
    Animate().LocalY(Exitpos.y, kSlideSeconds);
}

void ClickMove::ResetPos() {
    Animate().LocalY(StartPos.y, kSlideSeconds);
}

void ClickMove::LMove() {
    const bool goesLeft = PvpType == PvpType::TimeLimitPvp || PvpType == PvpType::ShotPvP;
    // The target is a local x, not a distance: a panel 500 wide goes to -1000 or 1000 wherever it
    // stands.
    Animate().LocalX((goesLeft ? -2 : 2) * Object().Require<RectLayout>().Width(), kSlideSeconds);
}

void ClickMove::ReserLMove() {
    Animate().LocalX(StartPos.x, kSlideSeconds);
}

void ScrollMove::OnFirstFrame() {
    itemHeight = rowTemplate->Require<RectLayout>().Height() + spacing.y;
    gridRect->SetSize({gridRect->Width(), itemHeight * itemCount});
    viewHeight = scrollView->Layout().Height();
    // A view 450 high with rows of 100 gets ceil(4.5) + 1 = 6 rows.
    instantiatCount = static_cast<int>(std::ceil(viewHeight / itemHeight)) + 1;
    for (int i = 0; i < instantiatCount; ++i) {
        SceneObject& row = *rows.emplace_back(Instantiate(rowTemplate, gridRect->Object()));
        row.SetName(fmt::format("item{}", i));
        Place(row, i);
    }
    botomIndex = instantiatCount - 1;
    postionY = gridRect->AnchoredPosition().y;
    oldMoveIndex = RowsScrolled();
    scrollView->onValueChanged.Clear();
    scrollView->onValueChanged.Add(this, [this] { OnScroll(); });
}

void ScrollMove::OnScroll() {
    const float y = gridRect->AnchoredPosition().y;
    // One row moves per step, so a jump over several rows is caught up in one event. From 0 to 250
    // with six rows of 100 in a long list, rows 0 and 1 become 6 and 7.
    for (int steps = std::abs(RowsScrolled() - oldMoveIndex); steps > 0; --steps) {
        if (y > itemHeight && y > postionY && botomIndex < itemCount - 1) {
            ++upIndex;
            // The list stays in top-to-bottom order, front at upIndex and back at botomIndex, so
            // each rotation must go with a change of both.
            std::rotate(rows.begin(), rows.begin() + 1, rows.end());
            Place(*rows.back(), ++botomIndex);
        } else if (y >= 0 && y < postionY && upIndex > 0 && y + viewHeight < itemHeight * (itemCount - 1)) {
            --botomIndex;
            std::rotate(rows.begin(), rows.end() - 1, rows.end());
            Place(*rows.front(), --upIndex);
        }
    }
    oldMoveIndex = RowsScrolled();
    postionY = y;
}

void ScrollMove::Place(SceneObject& row, int index) const {
    row.Require<RectLayout>().SetAnchoredPosition({0, -itemHeight * index});
    row.Child("Text").Require<Text>().SetNumber(index);
}

int ScrollMove::RowsScrolled() const {
    return static_cast<int>(std::abs(gridRect->AnchoredPosition().y / itemHeight));
}

// A finger, or a pointer that has left the window, has nothing to show.
void ChangeMouseCursor::OnFrame() {
    auto& device = Services::Get<Device>();
    device.isCursorVisible = false;
    if (mouseTexture && device.isMouseOver)
        Gui::Icon({Input::Position().x, Screen::Height() - Input::Position().y},
                  Vec2(kSize * Canvas::PixelsPerUnit()), mouseTexture);
}

}  // namespace game
