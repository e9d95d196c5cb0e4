#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Services.h"
#include "engine/render/Texture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// The game's typeface, and further ones for the characters that it lacks: one for other scripts, then one
// with symbols and emoji, drawn in outline like the rest of the text.
class Fonts : public Service {
public:
    struct Glyph {
        Picture picture;
        // From the pen on the baseline to the picture's top left corner, in pixels, y up.
        Vec2 offset;
    };

    Fonts();
    ~Fonts() override;

    // Whether a font can draw the character, rather than the box for a missing one.
    bool Has(char32_t character);
    // As a share of the font size.
    float Advance(char32_t character);
    // White; with `outline` pixels, only the stroke around the character.
    Glyph Rasterize(char32_t character, int pixelSize, int outline);

private:
    using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Font Open(std::string_view file);
    // Of the fonts in order, the first that has the character, or none.
    std::optional<std::size_t> FontHaving(char32_t character);
    _TTF_Font* FontFor(char32_t character, int pixelSize, int outline);

    std::vector<Font> fonts;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
