/*
 * Passes log lines to one replaceable sink and makes outside text fit for a line. Write drops a
 * line when logging is off or no sink is set. Outside goes through the text character by
 * character, copying or escaping each, while CutAtCharacter finds its cut by looking at the bytes
 * near the limit.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

#include "engine/core/Utf8.h"

namespace engine::Log {
namespace {

Sink currentSink;
bool isEnabled = true;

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
        const auto [character, length] = Utf8::Decode(text);
        // Length 0 marks a byte that does not decode. It alone is escaped and skipped, so the text
        // after it is still read.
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
            // Four digits are enough, as the highest character in IsHidden is 0x206f.
            safe += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            safe += text.substr(0, length);
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return safe;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t bytes) {
    // Beyond this line `bytes` is a valid index, which the reads of text[end] need.
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // A character is at most four bytes long; further back, the text is not UTF-8 and any byte will do.
    while (end > 0 && bytes - end < 3 && Utf8::IsContinuation(static_cast<unsigned char>(text[end]))) --end;
    // For "aé" (bytes 61 c3 a9) and a limit of 2, text[2] is a continuation byte, so `end` steps
    // back to 1 and "a" is left.
    return text.substr(0, Utf8::IsContinuation(static_cast<unsigned char>(text[end])) ? bytes : end);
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
