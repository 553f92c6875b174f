#include "common/graphics/text.h"

#include "common/graphics/font8x8.h"

namespace graphics {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

// The length of the UTF-8 sequence that begins with lead, 0 if none does.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        characters.push_back(valid ? code : replacementCharacter);
        i += valid ? length : 1;
    }
    return characters;
}

int textWidth(std::string_view text) { return glyphSize * static_cast<int>(decodeUtf8(text).size()); }

void justifiedOrigin(int x, int y, int width, HorizontalJustify horizontal, VerticalJustify vertical,
                     int& left, int& top) {
    switch (horizontal) {
    case HorizontalJustify::left: left = x; break;
    case HorizontalJustify::center: left = x - width / 2; break;
    case HorizontalJustify::right: left = x - width; break;
    }
    switch (vertical) {
    case VerticalJustify::top: top = y; break;
    case VerticalJustify::center: top = y - glyphSize / 2; break;
    case VerticalJustify::bottom: top = y - glyphSize; break;
    }
}

void drawText(Framebuffer& picture, int x, int y, std::string_view text, HorizontalJustify horizontal,
              VerticalJustify vertical, int color) {
    const std::u32string characters = decodeUtf8(text);
    int left = 0, top = 0;
    justifiedOrigin(x, y, glyphSize * static_cast<int>(characters.size()), horizontal, vertical, left, top);
    for (char32_t character : characters) {
        const Glyph& glyph = glyphFor(character);
        for (int row = 0; row < glyphSize; ++row)
            for (int column = 0; column < glyphSize; ++column)
                if (glyph[row] & (0x80 >> column)) picture.setPixel(left + column, top + row, color);
        left += glyphSize;
    }
}

}  // namespace graphics
