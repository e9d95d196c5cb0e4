#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine::Log {
namespace {

Sink currentSink;
bool isEnabled = true;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// The character that starts `text`, and its length; a length of 0 for a byte that starts none (a stray
// continuation, a cut or overlong sequence, a surrogate, or beyond U+10FFFF).
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || text.size() < length) return {0, 0};
    char32_t character = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return {0, 0};
        character = character << 6 | (byte & 0x3f);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < kSmallest[length] || isSurrogate || character > 0x10ffff) return {0, 0};
    return {character, length};
}

// Controls, and the format characters that change the order or the lines in which text is shown.
bool IsHidden(char32_t character) {
    return character < 0x20 || (character >= 0x7f && character <= 0x9f) || character == 0x061c ||
           character == 0x200e || character == 0x200f || (character >= 0x2028 && character <= 0x202e) ||
           (character >= 0x2066 && character <= 0x206f);
}

}  // namespace

std::string Outside(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    while (!text.empty()) {
        const auto [character, length] = Decode(text);
        if (length == 0) {
            safe += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
        } else if (character == '\\') {
            safe += "\\\\";
        } else if (character == '\n') {
            safe += "\\n";
        } else if (character == '\r') {
            safe += "\\r";
        } else if (character == '\t') {
            safe += "\\t";
        } else if (character < 0x80 && IsHidden(character)) {
            safe += fmt::format("\\x{:02x}", static_cast<unsigned>(character));
        } else if (IsHidden(character)) {
            safe += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            safe += text.substr(0, length);
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return safe;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // A character is at most four bytes long; further back, the text is not UTF-8 and any byte will do.
    while (end > 0 && bytes - end < 3 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    return text.substr(0, IsContinuation(static_cast<unsigned char>(text[end])) ? bytes : end);
}

Sink SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool IsEnabled() {
    return isEnabled;
}

void Write(Level level, std::string_view text) {
    if (isEnabled && currentSink) currentSink(level, text);
}

}  // namespace engine::Log
