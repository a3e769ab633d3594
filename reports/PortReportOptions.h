#pragma once
// What a Portfolio report's build reads besides the Portfolio and its
// choices: the layout options that size its cells, and today's date.
#include <string>

namespace tw {

struct TPortReportOptions {
  int ValueDigits = 6;  // "Value digits"
  int NameChars = 16;   // "Name chars"
  std::string Today;    // date text of the clock's today

  // The money width of the reports: "Value digits" + 1, at most 10.
  int MoneyWidth() const { return ValueDigits + 1 < 10 ? ValueDigits + 1 : 10; }
};

// From the report layout options and the clock.
TPortReportOptions CurrentPortReportOptions();

}  // namespace tw
