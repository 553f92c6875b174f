#include "common/console/utf8.h"

namespace utf8 {

int sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

std::u32string decode(std::string_view text) {
    std::u32string result;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int size = sequenceLength(lead);
        char32_t codePoint = lead;
        bool valid = size > 1 && i + static_cast<size_t>(size) <= text.size();
        if (valid) {
            codePoint = lead & (0xFF >> (size + 1));
            for (int k = 1; k < size && valid; ++k) {
                const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
                valid = (next & 0xC0) == 0x80;
                codePoint = (codePoint << 6) | (next & 0x3F);
            }
            // Overlong forms and surrogates are not characters.
            if (valid && ((size == 3 && codePoint < 0x800) || (size == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) ||
                          (codePoint >= 0xD800 && codePoint <= 0xDFFF)))
                valid = false;
        }
        if (valid) {
            result.push_back(codePoint);
            i += static_cast<size_t>(size);
        } else {
            result.push_back(lead);
            ++i;
        }
    }
    return result;
}

std::string encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) out += encode(c);
    return out;
}

int length(std::string_view text) { return static_cast<int>(decode(text).size()); }

}  // namespace utf8
