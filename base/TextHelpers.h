#pragma once
// Small operations on single-byte text used by readers, reports and
// captions. "Spaces" here means the space character only, never tabs.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// n copies of c; empty for n <= 0.
std::string RepeatChar(char c, int n);
std::string Spaces(int n);

int CountLeadingSpaces(std::string_view text);
std::string TrimLeadingSpaces(std::string_view text);
std::string TrimTrailingSpaces(std::string_view text);
// Both ends, as a view into the text.
std::string_view TrimSpaces(std::string_view text);

// The text with every "," removed.
std::string RemoveCommas(std::string_view text);

// A text kept in a settings file: at most `length` characters and no
// blank at its end, which the settings file would not keep.
std::string SettingText(std::string_view text, std::size_t length);

// Exactly `width` characters: padded with spaces or cut.
std::string PadToWidth(std::string_view text, int width);

// The text as one field of a line-based file: every CR and LF becomes a
// space, so a text taken in from anywhere can never end a line early.
std::string OneLineText(std::string_view text);
void MakeOneLine(std::string& text);

// The parts one after another, with between set between each two (none
// before the first that is not empty).
std::string JoinWith(const std::vector<std::string>& parts, const std::string& between);
// The names one after another, parted by ", ".
std::string JoinNames(const std::vector<std::string>& names);

// Every "&" doubled, so a file name shows as itself in a menu caption.
std::string DoubleAmpersands(std::string_view text);

// A..Z to a..z; every other character unchanged. Name comparisons use
// FoldCase of base/TextCompare.h instead.
char LowerChar(char c);
inline char LowerCaseChar(char c) { return LowerChar(c); }

}  // namespace tw
