#pragma once

#include "engine/ui/RectLayout.h"
#include "game/Game.h"

namespace game {

// How a rectangle is fitted to the screen. `Bang` leaves room for a notch; `danxiang` stretches one way.
enum class PanelType { Con, Panel, Item, Bang, danxiang, Hl, HLL, Y };

// Marks a rectangle with its fitting rule.
class UIScaleBasic : public Component {
public:
    game::PanelType PanelType{};
    float H = 0;
};

// Records the screen's size against the reference layout, and fits rectangles to it.
class UIScaleMananger : public Component {
public:
    static UIScaleMananger& Get();

    void Initialized();
    void SetData(RectLayout& rect, PanelType type);
    void SetData(RectLayout& rect, PanelType type, float height) const;

    static constexpr float x = 1080;
    static constexpr float y = 1920;
    // The screen's width, and its height less the top bar.
    float xxx = 0;
    float yyy = 0;
    // The whole screen.
    float m_xxx = 0;
    float m_yyy = 0;
    std::string model;
    float ModelScale = 0;
    float m_ScaleX = 0;
    float m_ScaleY = 0;

private:
    void ScaleItem(RectLayout& rect);
    void Stretch(RectLayout& rect) const;

    static inline Ref<UIScaleMananger> m_UIScaleMananger;
};

}  // namespace game
