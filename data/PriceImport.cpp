#include "data/PriceImport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "base/SafeFile.h"
#include "base/TextHelpers.h"
#include "data/DatePrices.h"
#include "data/PriceDecimals.h"

namespace tw {

namespace {

// Longer lines are cut: no date layout and no five values need more.
constexpr std::size_t kMaxLineChars = 1024;
constexpr std::size_t kMaxValueChars = 99;
constexpr int kSlashLayout = 9;

// Where layouts 1 to 8 find day, month and year in the date field (1-based)
// when the year has two digits.
struct TDateLayout {
  int dayAt;
  int monthAt;
  int monthLength;
  int yearAt;
  bool numericMonth;
  // Day, month and year run together as one string of digits.
  bool joined;
};
constexpr std::array<TDateLayout, 9> kLayouts = {{
    {1, 3, 3, 6, false, false},  // DDMmmYY
    {1, 4, 3, 8, false, false},  // DD-Mmm-YY
    {1, 4, 2, 7, true, false},   // DD/MM/YY
    {1, 3, 2, 5, true, true},    // DDMMYY
    {4, 1, 2, 7, true, false},   // MM/DD/YY
    {3, 1, 2, 5, true, true},    // MMDDYY
    {7, 4, 2, 1, true, false},   // YY/MM/DD
    {5, 3, 2, 1, true, true},    // YYMMDD
}};
constexpr int kYymmddLayout = 8;

// The exponent that gives volumes up to largest room.
int VolumeExponentFor(double largest) {
  if (largest > 64000000) return -4;
  if (largest > 6400000) return -3;
  if (largest > 640000) return -2;
  if (largest > 64000) return -1;
  if (largest > 6400) return 0;
  if (largest > 10) return 1;
  return 3;
}

// The characters from a 1-based position, cut at the end of the text.
std::string_view Part(std::string_view text, int at, int length) {
  if (at > static_cast<int>(text.size())) return {};
  return text.substr(at - 1, length);
}

// A numeric month as its abbreviation; empty when it is not 1..12.
std::string MonthName(std::string_view digits) {
  int month = 0;
  if (!ParseInteger(digits, month)) return {};
  return std::string(MonthAbbreviation(month));
}

// The two-digit year of a date text for a year of two or four digits; a
// four-digit year must lie in the century window, as every date the
// program keeps does. Empty for anything else.
std::string TwoDigitYear(std::string_view digits) {
  if (digits.size() != 2 && digits.size() != 4) return {};
  if (SkipDigits(digits, 0) != digits.size()) return {};
  int year = 0;
  if (!ParseInteger(digits, year)) return {};
  if (digits.size() == 2) return std::string(digits);
  if (FullYear(year % 100) != year) return {};
  return TwoDigits(year % 100);
}

// Day, month and year of a D/M/YYYY field; false without both slashes or
// with a year of neither two nor four digits.
bool SplitSlashDate(std::string_view field, std::string& day, std::string& month,
                    std::string& year) {
  const std::size_t first = field.find('/');
  if (first == std::string_view::npos) return false;
  const std::size_t second = field.find('/', first + 1);
  if (second == std::string_view::npos) return false;
  day = std::string(field.substr(0, first));
  if (day.size() == 1) day.insert(0, "0");
  month = MonthName(field.substr(first + 1, second - first - 1));
  year = TwoDigitYear(field.substr(second + 1));
  return !year.empty();
}

// The year's digits of a field in a fixed layout, two or four of them read
// whole, so that 2025 is never taken for 20. Where the year leads the
// field, a four-digit year moves the day and month two places on (shift).
std::string_view YearDigits(std::string_view field, int layout, int& shift) {
  shift = 0;
  const int yearAt = kLayouts[layout - 1].yearAt;
  if (yearAt != 1) {
    const std::string_view rest = field.substr(std::min<std::size_t>(yearAt - 1, field.size()));
    return rest.substr(0, SkipDigits(rest, 0));
  }
  // A leading year is as long as its run of digits, or in YYMMDD as long
  // as the run leaves room for the month and day.
  const std::size_t run = SkipDigits(field, 0);
  const std::size_t length = layout != kYymmddLayout ? run : run >= 4 ? run - 4 : 0;
  if (length == 4) shift = 2;
  return field.substr(0, length);
}

// Whether two digits stand at the 1-based position with no digit after
// them, so that a part is never read out of a longer number.
bool TwoDigitsAt(std::string_view field, int at) {
  return at <= static_cast<int>(field.size()) && SkipDigits(field.substr(at - 1), 0) == 2;
}

// The date field as a date text of the layout; empty when it does not read.
std::string DateTextOfField(std::string_view field, int layout) {
  std::string day, month, year;
  if (layout == kSlashLayout) {
    if (!SplitSlashDate(field, day, month, year)) return {};
  } else {
    const TDateLayout& place = kLayouts[layout - 1];
    int shift = 0;
    year = TwoDigitYear(YearDigits(field, layout, shift));
    if (year.empty()) return {};
    if (!place.joined && (!TwoDigitsAt(field, place.dayAt + shift) ||
                          (place.numericMonth && !TwoDigitsAt(field, place.monthAt + shift))))
      return {};
    day = Part(field, place.dayAt + shift, 2);
    const std::string_view letters = Part(field, place.monthAt + shift, place.monthLength);
    month = place.numericMonth ? MonthName(letters) : std::string(letters);
  }
  if (month.empty()) return {};
  return day + month + year;
}

// False for a day its month does not have ("31Feb24"): the serial rolls
// it over into the next month, which would file the prices under a date
// the file never named.
bool DayExists(std::string_view dateText, double serial) {
  return SerialToDateText(serial).substr(0, 2) == dateText.substr(0, 2);
}

// The value fields: separated by commas, or by runs of spaces when the
// remaining text has no comma.
std::vector<std::string_view> SplitValues(std::string_view rest) {
  std::vector<std::string_view> fields;
  for (;;) {
    rest = rest.substr(0, rest.find_last_not_of(' ') + 1);
    if (rest.empty()) return fields;
    std::size_t end = rest.find(',');
    if (end == std::string_view::npos) {
      rest.remove_prefix(CountLeadingSpaces(rest));
      end = rest.find(' ');
    }
    fields.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) return fields;
    rest.remove_prefix(end + 1);
  }
}

// Which value each field fills, by the number of fields: a single field is
// the close, two are close and volume (the close-and-volume feeds), three
// and four run open, close, high, low, and five or more give all five.
constexpr int kColumnsByCount[6][5] = {
    {}, {2}, {2, 5}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5},
};

int ReadValues(std::string_view rest, std::array<double, 6>& values) {
  values.fill(0);
  const std::vector<std::string_view> fields = SplitValues(rest);
  const std::size_t used = std::min<std::size_t>(fields.size(), 5);
  int good = 0;
  for (std::size_t i = 0; i < used; ++i) {
    double value = 0;
    if (ParseReal(TrimSpaces(fields[i]), value)) {
      values[kColumnsByCount[used][i]] = value;
      ++good;
    }
  }
  return good;
}

// The next line of bytes from pos, up to LF, with every CR dropped; false
// at the end of the bytes.
bool NextImportLine(std::string_view bytes, std::size_t& pos, std::string& line) {
  if (pos >= bytes.size()) return false;
  std::size_t end = bytes.find('\n', pos);
  if (end == std::string_view::npos) end = bytes.size();
  line.clear();
  for (const char c : bytes.substr(pos, end - pos))
    if (c != '\r' && line.size() < kMaxLineChars) line.push_back(c);
  pos = end + 1;
  return true;
}

// A line without a digit names the columns ("Date,Close"); it holds no
// date or price that the user could mend.
bool ReadsAsHeading(std::string_view line) {
  return std::none_of(line.begin(), line.end(), IsDigit);
}

}  // namespace

bool TPriceImport::ParseLine(std::string_view line, int layout, double& serial,
                             std::array<double, 6>& values) {
  serial = 0;
  if (layout < 1 || layout > kImportLayoutCount) return false;
  line.remove_prefix(CountLeadingSpaces(line));
  if (line.empty()) return false;
  std::size_t separator = line.find(',');
  if (separator == std::string_view::npos) separator = line.find(' ');
  if (separator == std::string_view::npos) return false;

  std::string field(line.substr(0, separator));
  std::erase(field, '"');
  const std::string dateText = DateTextOfField(field, layout);
  if (dateText.empty()) return false;
  serial = DateTextToSerial(dateText);
  if (!DayExists(dateText, serial)) {
    serial = 0;
    return false;
  }
  const int good = ReadValues(line.substr(separator + 1, kMaxValueChars), values);
  return serial > 1 && good > 0;
}

void TPriceImport::Clear() {
  Rows.fill(TCopyDatePrice());
  LinesRead = 0;
  RowCount = 0;
  LinesLeftOut = 0;
  FirstLineLeftOut.clear();
}

void TPriceImport::AddRow(double serial, const std::array<double, 6>& values) {
  auto first = Rows.begin() + 1;
  auto place =
      std::lower_bound(first, first + RowCount, serial,
                       [](const TCopyDatePrice& row, double s) { return row.DaySerial < s; });
  if (place != first + RowCount && place->DaySerial == serial) {
    place->Values = values;
    return;
  }
  if (RowCount == kMaxImportRows) {
    // Full: the oldest row makes room, unless the new one is older still.
    if (place == first) return;
    std::move(first + 1, first + RowCount, first);
    --RowCount;
    --place;
  }
  std::move_backward(place, first + RowCount, first + RowCount + 1);
  *place = TCopyDatePrice();
  place->DaySerial = serial;
  place->Values = values;
  ++RowCount;
}

void TPriceImport::ParseBytes(std::string_view bytes, int layout) {
  Clear();
  std::string line;
  double serial = 0;
  std::array<double, 6> values{};
  for (std::size_t pos = 0; NextImportLine(bytes, pos, line);) {
    ++LinesRead;
    if (ParseLine(line, layout, serial, values)) {
      AddRow(serial, values);
    } else if (CountLeadingSpaces(line) < static_cast<int>(line.size()) &&
               !(LinesRead == 1 && ReadsAsHeading(line))) {
      if (LinesLeftOut++ == 0) FirstLineLeftOut = line;
    }
  }
}

TStatus TPriceImport::ParseFile(const std::filesystem::path& path, int layout) {
  Clear();
  std::string bytes;
  TStatus status = ReadWholeFile(path, bytes);
  if (status.ok()) ParseBytes(bytes, layout);
  return status;
}

int TPriceImport::DetectLayout(const std::filesystem::path& path, int& rows) {
  Clear();
  rows = 0;
  std::string bytes;
  if (!ReadWholeFile(path, bytes).ok()) return 0;
  int best = 0;
  for (int layout = 1; layout <= kImportLayoutCount; ++layout) {
    ParseBytes(bytes, layout);
    if (RowCount > rows) {
      best = layout;
      rows = RowCount;
    }
  }
  if (best != 0 && best != kImportLayoutCount) ParseBytes(bytes, best);
  return best;
}

int TPriceImport::ExponentFor(int k) const {
  std::vector<double> values;
  if (k >= 1 && k <= 5)
    for (int i = 1; i <= RowCount; ++i) values.push_back(Rows[i].Values[k]);
  // Prices keep every decimal the history gives, as names a download
  // builds do; volumes are not stored and only need room.
  if (k != kSeriesVolume) return FirstPricesExponent(values);
  return VolumeExponentFor(values.empty() ? 0 : *std::max_element(values.begin(), values.end()));
}

int DetectImportLayout(const std::filesystem::path& path) {
  auto import = std::make_unique<TPriceImport>();
  int rows = 0;
  return import->DetectLayout(path, rows);
}

}  // namespace tw
