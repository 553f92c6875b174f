/*
 * Splits UTF-8 text into characters and turns code points back into bytes. Decoding, counting and
 * measuring all rely on firstCharacter, so they agree on where a character ends. A byte that
 * begins no valid sequence counts as one character with its own value, so no text is refused and
 * each step advances by at least one byte.
 */
#include "common/console/utf8.h"

namespace utf8 {

// Gives 1 for ASCII and also for bytes that cannot lead a sequence. C0 and C1 are among these,
// since they could only begin overlong forms, so two-byte sequences need no overlong check later.
int sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

namespace {

struct Character {
    char32_t codePoint;
    std::size_t size;  // bytes
};

// The first character of a text that is not empty: a valid sequence, or its
// first byte standing for itself.
Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const int size = sequenceLength(lead);
    const Character byteItself{lead, 1};
    // The second test catches a sequence cut off by the end of the text.
    if (size == 1 || text.size() < static_cast<std::size_t>(size)) return byteItself;
    // Keeps the lead byte's value bits: five, four or three for sizes 2, 3 and 4. For C3 A4 this
    // gives 3, and the loop makes it (3 << 6) | 24 hex, which is U+00E4.
    char32_t codePoint = lead & (0xFF >> (size + 1));
    for (int k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return byteItself;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
    const bool overlong = (size == 3 && codePoint < 0x800) || (size == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return byteItself;
    return {codePoint, static_cast<std::size_t>(size)};
}

}  // namespace

// firstCharacter reads the first byte unconditionally, so an empty text is answered here.
std::size_t firstCharacterSize(std::string_view text) { return text.empty() ? 0 : firstCharacter(text).size; }

std::u32string decode(std::string_view text) {
    std::u32string result;
    // There are never more characters than bytes, so the string does not grow again.
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Character c = firstCharacter(text.substr(i));
        result.push_back(c.codePoint);
        i += c.size;
    }
    return result;
}

int length(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); i += firstCharacter(text.substr(i)).size) ++count;
    return count;
}

// The ranges pick the shortest form. U+00E4 takes the second branch and gives C3 A4.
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

}  // namespace utf8
