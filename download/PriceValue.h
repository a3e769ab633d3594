#pragma once
// The numbers of downloaded price files: how a price or volume field reads
// and how the reader writes it into its list lines.
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The number a price field holds: a real ("123.5", blanks around it
// allowed); else "a-b" or "a/b" as a + b/32 (blanks around each part
// allowed; a part that does not read counts as 0). Empty, unreadable and
// non-finite values ("abc", "nan", "1e999") read 0. A number that runs on
// into other characters ("658GRST", most often two lines run together) is
// no price at all: none.
std::optional<double> ReadPriceValue(std::string_view text);

// Appends the value as a real 23 characters wide in scientific notation: a
// blank or minus, one digit, a point, 14 digits, "E", the exponent's sign
// and four digits (" 1.23450000000000E+0002").
void AppendListValue(std::string& out, double value);

// A value of a list line, as ParseNumber reads it: one as AppendListValue
// writes it is read the short way, its 15 digits scaled in one step that
// rounds as the long way does.
double ReadListValue(std::string_view text, bool& valid);

}  // namespace tw
