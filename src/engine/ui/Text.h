#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

struct TextStyle {
    float size = 48;
    // 0 is left, 0.5 the middle and 1 right. Lines are always centred in height.
    float alignment = 0.5f;
    // As a share of the size. The outline is drawn heavier below, as a shadow.
    float outline = 0;
    Color outlineColor = kBlack;
    bool wraps = false;
    // Makes the size smaller until the text fits its rectangle.
    bool shrinksToFit = true;
};

void PaintText(const Brush& brush, const Rect& area, std::string_view text, const TextStyle& style,
               Color color);

// UTF-8 text.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextStyle style = {}) : style(style), text(std::move(text)) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    void SetNumber(int value) { text = std::to_string(value); }

    TextStyle style;

protected:
    void Paint(const Brush& brush) const override;

private:
    std::string text;
};

}  // namespace engine
