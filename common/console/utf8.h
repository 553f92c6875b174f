#pragma once
// UTF-8 to code points and back. A byte that does not start a valid sequence
// stands for itself (the Latin-1 character of that number), so no input is lost.

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

std::u32string decode(std::string_view text);
std::string encode(char32_t codePoint);
std::string encode(std::u32string_view text);
/// Characters (code points) in the text: what the screen columns count.
int length(std::string_view text);
/// Bytes of the text's first character (0 for an empty text).
std::size_t firstCharacterSize(std::string_view text);
/// Bytes a sequence takes when it begins with this byte (1 for a stray byte).
int sequenceLength(unsigned char lead);

}  // namespace utf8
