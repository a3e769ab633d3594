#pragma once
// One character of UTF-8 text, strictly: overlong forms, surrogates, code
// points beyond U+10FFFF and cut sequences are not valid.
#include <cstddef>
#include <string_view>

namespace tw {

struct TUtf8Char {
  char32_t CodePoint = 0;
  std::size_t Length = 1;  // bytes taken; 1 for a byte that starts no valid character
  bool Valid = false;
};

// The character that starts at text[at] (at < text.size()).
TUtf8Char DecodeUtf8At(std::string_view text, std::size_t at);

}  // namespace tw
