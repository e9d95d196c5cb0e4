/*
 * Picks a font for each character and gives its advance and its picture. The font files are tried
 * in order and opened on first need, and each is one handle whose size and outline are changed for
 * every use. `FontFor` therefore sets both each time, and what it returns is valid for these
 * settings only until the next call for the same font. Advances are kept once measured, while
 * pictures are made anew on each call.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <bit>

#include "engine/render/SdlPicture.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 500;
constexpr char32_t kReplacement = 0xfffd;
// Opened as they are first needed, in this order.
constexpr std::string_view kFontFiles[] = {"main", "fallback", "symbols"};
// Its box stands for a character that no font has.
constexpr std::size_t kBoxFont = 1;

// Cuts the empty rows away; gives how many there were at the top.
int TrimRows(Picture& picture) {
    const auto isInked = [](const Picture::Pixel& pixel) { return pixel.a != 0; };
    const auto first = std::ranges::find_if(picture.pixels, isInked);
    if (first == picture.pixels.end()) {
        picture = {};
        return 0;
    }
    const int width = picture.size.x;
    const int top = static_cast<int>(first - picture.pixels.begin()) / width;
    // One past the last inked row. In a picture 10 wide with ink from pixel 34 to pixel 78, the
    // top is 3 and the bottom 8, so five rows stay.
    const int bottom =
        static_cast<int>(picture.pixels.rend() -
                         std::find_if(picture.pixels.rbegin(), picture.pixels.rend(), isInked) - 1) /
            width +
        1;
    picture.pixels = {picture.pixels.begin() + top * width, picture.pixels.begin() + bottom * width};
    picture.size.y = bottom - top;
    return top;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones of the first byte give the length: none for ASCII, two to four for a
        // longer sequence, and exactly one for a stray continuation byte.
        const int length = std::countl_one(lead);
        // Keeps the payload bits of the first byte. For "é", 0xc3 0xa9, the length is 2 and the
        // mask 0x1f, which leaves 3; the next byte adds six bits and makes 0xe9.
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(length - 1, 0);
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3f);
        // A sequence that breaks off gives one replacement character. The byte that broke it has
        // not been consumed, so it starts the next character.
        characters += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
    }
    return characters;
}

Fonts::Fonts() {
    TTF_Init();
    fonts.push_back(Open("main"));
}

Fonts::~Fonts() {
    // The fonts have to be closed while the library is still running; left to the member's own
    // destructor, they would be closed after `TTF_Quit`.
    fonts.clear();
    TTF_Quit();
}

Fonts::Font Fonts::Open(std::string_view file) {
    const std::string path = fmt::format("{}/fonts/{}", Resources::ProgramFolder(), file);
    Font font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw Fault("Cannot open the font {}", path);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

std::optional<std::size_t> Fonts::FontHaving(char32_t character) {
    for (std::size_t index = 0; index < std::size(kFontFiles); ++index) {
        // Files are opened strictly in order, so an index in `fonts` is also an index in
        // `kFontFiles`.
        if (index == fonts.size()) fonts.push_back(Open(kFontFiles[index]));
        if (TTF_GlyphIsProvided32(fonts[index].get(), character)) return index;
    }
    return std::nullopt;
}

bool Fonts::Has(char32_t character) {
    return FontHaving(character).has_value();
}

TTF_Font* Fonts::FontFor(char32_t character, int pixelSize, int outline) {
    // The box font is surely open here: finding no font means that all of them were tried.
    const std::size_t index = FontHaving(character).value_or(kBoxFont);
    TTF_Font* font = fonts[index].get();
    TTF_SetFontOutline(font, outline);
    TTF_SetFontSize(font, pixelSize);
    return font;
}

float Fonts::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (!isNew) return entry->second;
    int advance = 0;
    TTF_GlyphMetrics32(FontFor(character, kMeasuringSize, 0), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    // Measured at one large size and divided by it: 275 pixels at size 500 are stored as 0.55,
    // which then serves for any size.
    return entry->second = static_cast<float>(advance) / kMeasuringSize;
}

Fonts::Glyph Fonts::Rasterize(char32_t character, int pixelSize, int outline) {
    // The plain metrics are read before the outline is set, as both calls work on the same font
    // handle.
    TTF_Font* plain = FontFor(character, pixelSize, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
    Glyph glyph{PictureFrom(
        TTF_RenderGlyph32_Blended(FontFor(character, pixelSize, outline), character, {255, 255, 255, 255}))};
    // The line grows to the left and upwards for a character that reaches beyond it.
    const int ascent = std::max(TTF_FontAscent(FontFor(character, pixelSize, 0)), top);
    // The top of the picture lies the ascent plus the outline above the baseline, less the rows
    // cut away: 40 + 3 - 10 gives 33.
    glyph.offset = {std::min(left, 0) - outline, ascent + outline - TrimRows(glyph.picture)};
    return glyph;
}

}  // namespace engine
