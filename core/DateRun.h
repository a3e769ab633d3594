#pragma once
// The day serials of dates read one after another, as a file's records
// hold them: mostly in date order, so most dates share the month and year
// of the date before. Such a date's serial is the one before moved by the
// difference of the days, with no look-up; any other is worked out whole.
// Every serial is DateTextToSerial's to the bit: all are whole numbers far
// below 2^53.
#include <cstring>
#include <string_view>

#include "core/DateSerial.h"

namespace tw {

class TDateRun {
 public:
  // The serial of the seven bytes of a date text at `date`.
  double SerialOf(const char* date) {
    const unsigned tens = static_cast<unsigned char>(date[0]) - 48u;
    const unsigned units = static_cast<unsigned char>(date[1]) - 48u;
    const int day = static_cast<int>(tens * 10 + units);
    if (Serial_ != 0 && std::memcmp(date + 2, MonthAndYear_, kMonthAndYear) == 0 &&
        (tens <= 9) & (units <= 9) & (day != 0)) {
      Serial_ += day - Day_;
    } else {
      Serial_ = DateTextToSerial(std::string_view(date, 7));
      std::memcpy(MonthAndYear_, date + 2, kMonthAndYear);
    }
    Day_ = day;
    return Serial_;
  }

 private:
  static constexpr size_t kMonthAndYear = 5;
  double Serial_ = 0;  // of the date before; 0 when it was no date
  int Day_ = 0;
  char MonthAndYear_[kMonthAndYear] = {};
};

}  // namespace tw
