#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Keeps the active children of its object in order.
class LayoutGroup : public UiElement {
public:
    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnFrame() override { Arrange(); }

private:
    virtual void Place(const std::vector<RectLayout*>& children) = 0;
};

// Equal cells, centred, from the top down. It makes itself as high as its rows.
class GridLayout : public LayoutGroup {
public:
    GridLayout(int columns, Vec2 cell, Vec2 spacing = {}) : columns(columns), cell(cell), spacing(spacing) {}

    int columns;
    Vec2 cell;
    Vec2 spacing;
    // A short last row sits in the middle, not at the left: for a set of pictures rather than a shelf.
    bool centresLastRow = false;

private:
    void Place(const std::vector<RectLayout*>& children) override;
};

// Side by side at their own sizes, centred.
class RowLayout : public LayoutGroup {
public:
    explicit RowLayout(float spacing = 0) : spacing(spacing) {}

    float spacing;

private:
    void Place(const std::vector<RectLayout*>& children) override;
};

}  // namespace engine
