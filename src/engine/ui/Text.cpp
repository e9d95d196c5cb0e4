/*
 * Lays out text in a rectangle and paints it glyph by glyph. PaintText decodes and limits the
 * text, Arrange breaks it into lines at ever smaller sizes until it fits, and PaintGlyphs runs
 * once for each layer, from the shadow up to the face. Until painting, widths and heights are in
 * font sizes, so a new size only changes the room they are compared with. Lines are views into the
 * decoded characters, which must outlive the block.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Brush.h"
#include "engine/ui/Fonts.h"

namespace engine {
namespace {

// As shares of the font size.
constexpr float kLineHeight = 1.16f;
constexpr float kCapHeight = 0.72f;
constexpr float kShadowDrop = 0.05f;

constexpr float kShrinkStep = 0.93f;
// Of the style's size. What does not fit even then is cut short.
constexpr float kSmallestShare = 0.4f;
// A text is cut off here, whatever was typed or loaded.
constexpr std::size_t kMostCharacters = 400;

struct Line {
    std::u32string_view characters;
    float width;
};

// `limit` and the widths are in font sizes. Lines break at the last blank, or else within the word.
std::vector<Line> BreakLines(std::u32string_view text, float limit, float spacing) {
    Fonts& fonts = Services::Get<Fonts>();
    std::vector<Line> lines;
    while (!text.empty()) {
        Line line{{}, 0}, atBlank{{}, 0};
        std::size_t end = 0;
        for (; end < text.size() && text[end] != '\n'; ++end) {
            // The line as it stood before this blank. With a limit of 7 and advances of 1, "hello
            // world" runs over at its second "o", falls back to "hello", and goes on with "world".
            if (text[end] == ' ') atBlank = line;
            const float width = line.width + fonts.Advance(text[end]) + spacing;
            // The first character is taken even if it is too wide; otherwise nothing would be
            // removed from the text and the outer loop would not end.
            if (width > limit && end > 0) break;
            line = {text.substr(0, end + 1), width};
        }
        const bool overflows = end < text.size() && text[end] != '\n';
        lines.push_back(overflows && !atBlank.characters.empty() ? atBlank : line);
        text.remove_prefix(lines.back().characters.size());
        // The blank or line break at the end of a line belongs to neither line. Only one is
        // dropped, so two line breaks in a row leave an empty line.
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
    // The steps between lines plus the capitals of one: three lines take 2 * 1.16 + 0.72 = 3.04
    // font sizes.
    const float height = (std::ssize(lines) - 1) * kLineHeight + kCapHeight;
    return height <= room.y &&
           std::ranges::all_of(lines, [&](const Line& line) { return line.width <= room.x; });
}

struct Block {
    std::vector<Line> lines;
    float size;
    float spacing;
};

// Wrapped text loses its last lines, and other text the ends of its lines.
std::vector<Line> CutShort(std::vector<Line> lines, Vec2 room, float spacing) {
    Fonts& fonts = Services::Get<Fonts>();
    for (Line& line : lines) {
        // At least one character stays in a line, and below at least one line, so something is
        // shown in even the smallest room.
        while (line.width > room.x && line.characters.size() > 1) {
            line.width -= fonts.Advance(line.characters.back()) + spacing;
            line.characters.remove_suffix(1);
        }
    }
    while (lines.size() > 1 && !Fits(lines, room)) lines.pop_back();
    return lines;
}

Block Arrange(std::u32string_view text, Vec2 room, const TextStyle& style) {
    const float spacing = style.outline * 0.25f;
    // The thirteenth step, at about 0.39 of the style's size, is the first below the smallest
    // share, so the loop ends there at the latest.
    for (float size = style.size;; size *= kShrinkStep) {
        auto lines = BreakLines(text, style.wraps ? room.x / size : 1e9f, spacing);
        if (!style.shrinksToFit || Fits(lines, room / size)) return {std::move(lines), size, spacing};
        if (size <= style.size * kSmallestShare)
            return {CutShort(std::move(lines), room / size, spacing), size, spacing};
    }
}

void PaintGlyphs(const Brush& brush, const Rect& area, const Block& block, const TextStyle& style,
                 float outline, float drop, Color color) {
    Fonts& fonts = Services::Get<Fonts>();
    // Glyphs come in whole pixel sizes, while the layout keeps the exact one. A size of 10.3 at 2
    // pixels per unit takes glyphs of 21 pixels, drawn at 10.3 / 21 units each.
    const int pixelSize = std::max(static_cast<int>(std::lround(block.size * brush.pixelsPerUnit)), 1);
    const int outlinePixels =
        outline > 0 ? std::max(static_cast<int>(std::lround(outline * pixelSize)), 1) : 0;
    const float unitsPerPixel = block.size / pixelSize;
    // The first baseline, set so that the block is centred. With two lines it lies 0.22 font sizes
    // above the middle and the second 0.94 below, while the first line's capitals reach 0.94
    // above.
    float y = area.At(Vec2(0.5f)).y +
              block.size * (((std::ssize(block.lines) - 1) * kLineHeight - kCapHeight) / 2 - drop);
    for (const Line& line : block.lines) {
        // An alignment of 0 puts the spare width on the right, 1 on the left, and 0.5 shares it
        // equally.
        Vec2 pen(area.min.x + (area.Size().x - line.width * block.size) * style.alignment, y);
        for (const char32_t character : line.characters) {
            const Atlas::Region& glyph = brush.atlas->Of(character, pixelSize, outlinePixels);
            brush.Fill({pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel}, glyph,
                       color);
            pen.x += (fonts.Advance(character) + block.spacing) * block.size;
        }
        y -= kLineHeight * block.size;
    }
}

}  // namespace

void PaintText(const Brush& brush, const Rect& area, std::string_view text, const TextStyle& style,
               Color color) {
    // Cut after decoding, so that the limit counts characters and splits none.
    std::u32string characters = DecodeUtf8(text).substr(0, kMostCharacters);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < ' ' && c != '\n'; }, U' ');
    const Block block = Arrange(characters, area.Size(), style);
    if (style.outline > 0) {
        // The face's alpha counts twice, so the rim fades faster than the face: at half alpha it
        // keeps a quarter.
        const Color rim = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
        for (const float drop : {kShadowDrop, 0.f})
            PaintGlyphs(brush, area, block, style, style.outline, drop, rim);
    }
    PaintGlyphs(brush, area, block, style, 0, 0, color);
}

void Text::Paint(const Brush& brush) const {
    PaintText(brush, Layout().GetRect(), text, style, GetColor());
}

}  // namespace engine
