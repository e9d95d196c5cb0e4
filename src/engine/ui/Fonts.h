#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/core/Services.h"
#include "engine/render/Texture.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace engine {

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// The game's typeface, and a second one for the characters that it lacks.
class Fonts : public Service {
public:
    struct Glyph {
        Picture picture;
        // From the pen on the baseline to the picture's top left corner, in pixels, y up.
        Vec2 offset;
    };

    Fonts();
    ~Fonts() override;

    // As a share of the font size.
    float Advance(char32_t character);
    // White; with `outline` pixels, only the stroke around the character.
    Glyph Rasterize(char32_t character, int pixelSize, int outline);

private:
    using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Font Open(std::string_view file);
    _TTF_Font* FontFor(char32_t character, int pixelSize, int outline);

    std::vector<Font> fonts;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
