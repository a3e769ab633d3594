#pragma once
// The day serials of dates read one after another, as a file's records
// hold them: mostly in date order, so most dates share the month and year
// of the date before. Such a date's serial is the one before moved by the
// difference of the days, with no look-up; any other is worked out whole.
// Every serial is DateTextToSerial's to the bit: all are whole numbers far
// below 2^53.
#include <bit>
#include <cstdint>
#include <string_view>

#include "base/DateSerial.h"
#include "base/LineWords.h"

namespace tw {

class TDateRun {
 public:
  // The serial of the seven bytes of a date text at `date`, which has an
  // eighth byte after them to read (the text's CR, or a string's NUL).
  double SerialOf(const char* date) {
    const unsigned tens = static_cast<unsigned char>(date[0]) - 48u;
    const unsigned units = static_cast<unsigned char>(date[1]) - 48u;
    const int day = static_cast<int>(tens * 10 + units);
    // Bytes 2..6, the month and the year, compared in one step.
    const std::uint64_t monthAndYear = linewords::Load(date) & kMonthAndYear;
    if (Serial_ != 0 && monthAndYear == MonthAndYear_ && (tens <= 9) & (units <= 9) & (day != 0)) {
      Serial_ += day - Day_;
    } else {
      Serial_ = DateTextToSerial(std::string_view(date, 7));
      MonthAndYear_ = monthAndYear;
    }
    Day_ = day;
    return Serial_;
  }

 private:
  // The bytes 2..6 of eight read as one word.
  static constexpr std::uint64_t kMonthAndYear =
      std::endian::native == std::endian::little ? 0x00FFFFFFFFFF0000 : 0x0000FFFFFFFFFF00;
  double Serial_ = 0;  // of the date before; 0 when it was no date
  int Day_ = 0;
  std::uint64_t MonthAndYear_ = 0;
};

}  // namespace tw
