#pragma once

#include "engine/render/Material.h"
#include "engine/ui/RectLayout.h"

namespace engine {

struct Brush;

// A component of an object that has a `RectLayout`.
class UiElement : public Component {
public:
    RectLayout& Layout() const { return Object().Require<RectLayout>(); }

    // Changes how this object and everything below it is painted.
    virtual void Alter(Brush&) const {}
    // False keeps a touch at that canvas point from this object and everything below it.
    virtual bool LetsTouchIn(Vec2) const { return true; }
};

// Something that is seen. By itself it fills its rectangle with its colour.
class Graphic : public UiElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Whether a touch at that canvas point lands on it.
    virtual bool IsTouchedAt(Vec2 point) const { return takesTouches && Layout().ContainsWorldPoint(point); }
    void PaintWith(Brush brush) const;

    bool takesTouches = false;
    // Null for the plain one.
    MaterialPtr material;

protected:
    virtual void Paint(const Brush& brush) const;

private:
    Color color;
};

// Fades everything below it.
class GroupAlpha : public UiElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    void Alter(Brush& brush) const override;

private:
    float alpha = 1;
};

// Hides whatever lies outside its rectangle, from the eye and from touches.
class ClipMask : public UiElement {
public:
    void Alter(Brush& brush) const override;
    bool LetsTouchIn(Vec2 point) const override { return Layout().ContainsWorldPoint(point); }
};

}  // namespace engine
