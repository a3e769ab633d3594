/*
 * Steps a date text by one day through its serial number; a serial of 0 or less gives today
 * instead.
 */
#include "controls/DateStep.h"

#include "base/Clock.h"
#include "base/DateSerial.h"

namespace tw {

std::string DateOneDayOn(const std::string& text, bool up) {
  const double serial = DateTextToSerial(text);
  return serial <= 0 ? TodayText() : SerialToDateText(serial + (up ? 1 : -1));
}

}  // namespace tw
