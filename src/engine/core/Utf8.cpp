/*
 * Decodes the leading character by taking its length from the first byte, then gathering six bits
 * from each continuation byte.
 */
#include "engine/core/Utf8.h"

namespace engine::Utf8 {

Character Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || text.size() < length) return {};
    // Drops the length marker: for C3 A9 the mask is 0x1f, leaving 3, and the loop makes it 0xe9.
    char32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return {};
        code = code << 6 | (byte & 0x3f);
    }
    // Indexed by length, to refuse overlong forms such as C0 80.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < kSmallest[length] || isSurrogate || code > 0x10ffff) return {};
    return {code, length};
}

}  // namespace engine::Utf8
