#pragma once
// The program's one table of Windows-1252, the single-byte text of its
// data files: bytes 0x80-0x9F are the signs and letters the code page puts
// there, every other byte is the code point of the same number. The five
// bytes the code page leaves unassigned map to the C1 controls of the same
// number, so that every byte has a character and back.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

char32_t CodePointOfCp1252(unsigned char byte);

// The byte of a code point; nothing for a character the code page lacks.
std::optional<unsigned char> Cp1252ByteOf(char32_t codePoint);

// The text in UTF-8, every byte through the table.
std::string Utf8OfCp1252(std::string_view text);

}  // namespace tw
