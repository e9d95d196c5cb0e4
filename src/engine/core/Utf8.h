#pragma once

#include <cstddef>
#include <string_view>

// Reading UTF-8 one character at a time, strictly, for text that came from outside the game.
namespace engine::Utf8 {

struct Character {
    char32_t code = 0;
    // In bytes; 0 where `text` starts with a byte that starts no character: a stray continuation, a cut or
    // overlong sequence, a surrogate, or beyond U+10FFFF.
    std::size_t length = 0;
};

inline bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

// The character that `text`, which is not empty, starts with.
Character Decode(std::string_view text);

}  // namespace engine::Utf8
