#include "controls/DateStep.h"

#include "core/Clock.h"
#include "core/DateSerial.h"

namespace tw {

std::string DateOneDayOn(const std::string& text, bool up) {
  const double serial = DateTextToSerial(text);
  return serial <= 0 ? TodayText() : SerialToDateText(serial + (up ? 1 : -1));
}

}  // namespace tw
