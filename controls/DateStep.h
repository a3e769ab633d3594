#pragma once
// The one-day step of the up-down buttons beside a date field.
#include <string>

namespace tw {

// Today when text holds no date, else the day after it (up) or before it.
std::string DateOneDayOn(const std::string& text, bool up);

}  // namespace tw
