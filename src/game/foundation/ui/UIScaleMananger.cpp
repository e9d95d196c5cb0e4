/*
 * Compares the screen with a 1080 by 1920 layout and resizes, scales or shifts rectangles to
 * match. Initialized must come first, as the fitting divides by the sizes it records. ScaleItem
 * also stores m_ScaleX and m_ScaleY, which the danxiang, Hl and HLL rules read, so their result
 * depends on an Item or Y having been fitted before.
 */
#include "game/foundation/ui/UIScaleMananger.h"

#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "game/foundation/core/SceneSingleton.h"

namespace game {
namespace {

constexpr float kTopBar = 130;

void Grow(RectLayout& rect, Vec2 amount) {
    rect.SetSize(rect.GetSize() + amount);
}

}  // namespace

UIScaleMananger& UIScaleMananger::Get() {
    return OnDemand(m_UIScaleMananger, "m_UIScaleMananger");
}

void UIScaleMananger::Initialized() {
    Object().KeepAcrossLoads();
    xxx = m_xxx = Screen::Width();
    m_yyy = Screen::Height();
    model = Device::Model();
    yyy = m_yyy - kTopBar;
    ModelScale = yyy / y;
}

void UIScaleMananger::SetData(RectLayout& rect, PanelType type) {
    SceneObject& object = rect.Object();
    switch (type) {
        case PanelType::Con:
        case PanelType::Panel:
            rect.SetSize({m_xxx, type == PanelType::Con ? m_yyy : yyy});
            return object.SetLocalPosition({});
        case PanelType::Item: return ScaleItem(rect);
        case PanelType::Bang:
            rect.SetSize({m_xxx, yyy});
            // The shift is relative to the present position, so fitting the same rectangle twice
            // moves it down by 65 twice.
            return object.SetLocalY(object.LocalPosition().y - kTopBar / 2);
        case PanelType::danxiang: return m_ScaleY < 1 ? ScaleItem(rect) : Stretch(rect);
        // On a screen 2400 high, yyy is 2270, so once m_ScaleY is set this adds 350.
        case PanelType::Hl: return Grow(rect, {0, y * (m_ScaleY - 1)});
        case PanelType::HLL: return Stretch(rect);
        case PanelType::Y: object.SetLocalY(object.LocalPosition().y * ModelScale); return ScaleItem(rect);
    }
}

void UIScaleMananger::SetData(RectLayout& rect, PanelType, float) const {
    const float ratio = m_xxx / x;
    if (ratio == 1) return;
    SceneObject& object = rect.Object();
    object.SetLocalScale(ratio < 1 ? Vec3(ratio) : Vec3(ratio, 1, 1));
    if (ratio < 1) object.SetLocalY(object.LocalPosition().y / 2);
    if (ModelScale > 1) Grow(rect, {0, y * (ModelScale - 1)});
}

void UIScaleMananger::ScaleItem(RectLayout& rect) {
    // A screen of 900 by 2000 is narrower than the layout and scales by 900 / 1080, about 0.83.
    // One of 1536 by 2048 is wider and takes the smaller of 0.94 and 1.07, so that branch never
    // enlarges.
    rect.Object().SetUniformScale(m_xxx / m_yyy <= x / y ? m_xxx / x : std::min(y / m_yyy, m_yyy / y));
    m_ScaleX = m_xxx / x;
    m_ScaleY = yyy / y;
}

void UIScaleMananger::Stretch(RectLayout& rect) const {
    if (m_ScaleY > 1) Grow(rect, {x * (m_ScaleX - 1), y * (m_ScaleY - 1)});
}

}  // namespace game
