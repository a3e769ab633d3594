#pragma once
// The numbers of downloaded price files: how a price or volume field reads
// and how the reader writes it into its list lines.
#include <string>
#include <string_view>

namespace tw {

// What a value field of a price file holds.
struct TPriceField {
  enum class TRead {
    Number,  // Value holds it
    None,    // no number: "n/a", "-", "nan", a blank, a 32nds part of 32 or more ("99-64")
    RunsOn,  // a number running on into other characters, "658GRST": two lines run together
  };
  TRead Read = TRead::None;
  double Value = 0;
};

// A real ("123.5", blanks around it allowed), or "a-b" or "a/b" as
// a + b/32 (blanks around each part allowed; a part left blank counts as
// 0, but not both). A value no double holds ("1e999") is no number.
TPriceField ReadPriceValue(std::string_view text);

// Appends the value as a real 23 characters wide in scientific notation: a
// blank or minus, one digit, a point, 14 digits, "E", the exponent's sign
// and four digits (" 1.23450000000000E+0002").
void AppendListValue(std::string& out, double value);

// A value of a list line, as ParseNumber reads it: one as AppendListValue
// writes it is read the short way, its 15 digits scaled in one step that
// rounds as the long way does.
double ReadListValue(std::string_view text, bool& valid);

}  // namespace tw
