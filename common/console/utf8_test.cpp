/*
 * Runs hand-written byte strings through the UTF-8 functions. One table checks decoding, counting
 * and first-character size on the same text, so the three must agree on where characters end.
 * Separate tests cover the round trip through decode and encode, and the length told by a lead
 * byte alone.
 */
#include "common/console/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The one decoder of the suite: the field editor, the value readers, the
// graphics text and the table file widths all count what it returns.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string characters;
    std::size_t firstSize;  ///< bytes of the first character
};

TEST(Utf8, ValidSequencesAreCharactersAndEveryOtherByteStandsForItself) {
    // A hex escape takes in every hex digit that follows it, so "\x80" and "b" stay separate
    // literals; joined, they would form one escape too large for a byte.
    const DecodeCase cases[] = {
        {"ASCII", "aZ ~", U"aZ ~", 1},
        {"two, three and four bytes", "ä─\xF0\x9F\x98\x80", U"ä─\U0001F600", 2},
        {"the largest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", 4},
        {"a stray continuation byte", "a\x80" "b", U"a\u0080b", 1},
        {"a byte that never begins a sequence", "\xFF\xF5", U"\u00FF\u00F5", 1},
        {"cut short at the end", "a\xE2\x94", U"a\u00E2\u0094", 1},
        {"cut short by an ASCII byte", "\xC3" "a", U"\u00C3a", 1},
        {"an overlong two-byte form", "\xC0\x80", U"\u00C0\u0080", 1},
        {"an overlong three-byte form", "\xE0\x81\x81", U"\u00E0\u0081\u0081", 1},
        {"an overlong four-byte form", "\xF0\x80\x81\x81", U"\u00F0\u0080\u0081\u0081", 1},
        {"a surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080", 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080", 1},
        {"empty", "", U"", 0},
    };
    for (const DecodeCase& c : cases) {
        EXPECT_EQ(utf8::decode(c.bytes), c.characters) << c.name;
        EXPECT_EQ(utf8::length(c.bytes), static_cast<int>(c.characters.size())) << c.name;
        EXPECT_EQ(utf8::firstCharacterSize(c.bytes), c.firstSize) << c.name;
    }
}

TEST(Utf8, ValidTextSurvivesTheRoundTrip) {
    // Only valid text can come back unchanged: a stray byte 80 decodes to U+0080, which encodes as
    // two bytes, C2 80.
    const std::string text = "Atenuaçäo mínima ≤ 40 dB │ α ε ±";
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
}

TEST(Utf8, LeadBytesGiveTheirSequenceLength) {
    struct Case { unsigned char lead; int length; };
    // C1 could only begin an overlong form and F5 only a value beyond U+10FFFF, so both count as
    // single bytes.
    for (const Case c : {Case{'a', 1}, Case{0x80, 1}, Case{0xC1, 1}, Case{0xC2, 2}, Case{0xDF, 2}, Case{0xE0, 3},
                         Case{0xEF, 3}, Case{0xF0, 4}, Case{0xF4, 4}, Case{0xF5, 1}, Case{0xFF, 1}})
        EXPECT_EQ(utf8::sequenceLength(c.lead), c.length) << int(c.lead);
}

}  // namespace
