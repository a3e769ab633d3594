#include "controls/ReportNumberText.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "base/NumberFormat.h"

namespace tw {

namespace {

constexpr double kHair = 0.00005;

bool IsDigitAt(const std::string& text, size_t index) {
  return std::isdigit(static_cast<unsigned char>(text[index])) != 0;
}

}  // namespace

void InsertThousandsCommas(std::string& text) {
  // Positions count from 1: p starts where the integer part ends + 1.
  const size_t point = text.find('.');
  long p;
  if (point != std::string::npos) {
    p = long(point) + 1;
  } else {
    p = long(text.size()) + 1;
    if (!text.empty() && text.back() == ')') --p;
    if (!text.empty() && text.back() == ' ') --p;
  }
  // Commas go before every third digit from the right while a digit
  // stands before that place; the places are found right to left.
  std::vector<size_t> places;
  for (p -= 3; p > 1 && IsDigitAt(text, size_t(p - 2)); p -= 3) places.push_back(size_t(p - 1));
  std::string out;
  out.reserve(text.size() + places.size());
  size_t from = 0;
  for (auto place = places.rbegin(); place != places.rend(); ++place) {
    out.append(text, from, *place - from);
    out += ',';
    from = *place;
  }
  out.append(text, from);
  text = std::move(out);
}

TReportNumber ReportNumberText(int width, int decimals, double value, bool commas,
                               bool trailingSign) {
  TReportNumber number;
  number.text = FormatReal(width, decimals, (trailingSign ? std::fabs(value) : value) + kHair);
  number.width = width;
  if (commas) {
    InsertThousandsCommas(number.text);
    number.width = width + (width - decimals - 1) / 3;
    const size_t wanted = number.width > 0 ? size_t(number.width) : 0;
    if (number.text.size() < wanted) number.text.insert(0, wanted - number.text.size(), ' ');
    while (number.text.size() > wanted && number.text.front() == ' ') number.text.erase(0, 1);
  }
  if (trailingSign) {
    number.text += value < -kHair ? '-' : ' ';
    ++number.width;
  }
  return number;
}

}  // namespace tw
