#include "data/DatePrices.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/DateSerial.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/PackedValue.h"
#include "data/DateColumnBatch.h"

namespace tw {

namespace {

constexpr int kMonthShift = 31;

const char* const kMaximumTexts[] = {"640,000,000", "64,000,000", "6,400,000", "640,000",
                                     "64,000",      "6,400",      "640",       "64"};

std::string JoinDate(int day, int month, int year) {
  return TwoDigits(day).append(MonthAbbreviation(month)).append(TwoDigits(year));
}

// Splits a date text into day, month and two-digit year; false for no date.
bool SplitDate(const std::string& dateText, int& day, int& month, int& year) {
  const double serial = DateTextToSerial(dateText);
  if (serial <= 0) return false;
  SerialToDMY(serial, day, month, year);
  return true;
}

// Whether a value fits under the largest code at the given scale.
bool FitsScale(double x, double scale) { return x < kLargestValueCode / scale + 0.0001; }

}  // namespace

void TDatePrices::Clear() {
  DateRow.Clear();
  ClearForReader(0);
}

void TDatePrices::ClearForReader(int names) {
  names = std::clamp(names, 0, kMaxNames);
  // Records beyond NameCount are kept cleared, so only the used ones that
  // the reader will not write and the scratch record need it.
  const int used = std::clamp<int>(NameCount, 0, kMaxNames);
  for (int n = names + 1; n <= used; ++n) ClearName(Names[n]);
  ClearName(Names[0]);
  NameCount = names;
  DateCount = 0;
  for (int t = 1; t <= 2; ++t)
    for (int i = 0; i < static_cast<int>(Order[t].size()); ++i) Order[t][i] = i;
  SortLetter = 'M';
  PrevSortLetter = 0;
  LastSortLetter = 0;
  Reversed = false;
  PrevReversed = false;
}

void TDatePrices::MapSlot(int s) {
  const int row = (s - 1) / kSlotsPerRow + 1;
  CurrentRow = static_cast<uint8_t>(row);
  CurrentPos = static_cast<uint8_t>(s - kSlotsPerRow * (row - 1));
}

double TDatePrices::DateOfSlotInRow(const TDatePricesRows& row, int s) {
  return DecodeTwoCharValue(row.CodeAt(s));
}

std::string_view TDatePrices::ValueCodeAt(int k, int n, int s) const {
  if (n < 0 || n > NameCount) return kEmptyCode;
  return ValueCodeInRecord(k, Names[n], s);
}

std::string_view TDatePrices::ValueCodeInRecord(int k, const TDatePricesName& record, int s) {
  return record.Close.CodeAt(s);
}

double TDatePrices::ScaleOf(int k, const TDatePricesName& record) const {
  return k == kSeriesVolume ? record.VolumeScale : record.PriceScale;
}

double TDatePrices::ValueAt(int k, int n, int s) const {
  if (n < 0 || n > NameCount || !IsUsedSlot(s)) return 0;
  return DecodeTwoCharValue(ValueCodeAt(k, n, s)) / ScaleOf(k, Names[n]);
}

void TDatePrices::SetValue(int k, int n, double& x, int s) {
  if (k != kSeriesClose || !IsRecord(n) || !(x >= 0) || !IsUsedSlot(s)) return;
  TDatePricesName& record = Names[n];
  if (CheckRange(k, n, true, false, x))
    record.Close.PutCode(s, EncodeTwoCharValue(x * record.PriceScale));
  x = DecodeTwoCharValue(record.Close.CodeAt(s)) / record.PriceScale;
}

bool TDatePrices::CheckRange(int k, int n, bool allowLower, bool showMessage, double x) {
  if (!IsRecord(n)) return false;
  TDatePricesName& record = Names[n];
  const bool volume = k == kSeriesVolume;
  int32_t& exponent = volume ? record.VolumeExponent : record.PriceExponent;
  double& scale = volume ? record.VolumeScale : record.PriceScale;
  const double maximum = kLargestValueCode / scale;
  bool inRange = FitsScale(x, scale);
  const double lowerLimit = maximum * (volume ? 10 : 1.5);
  if (!inRange && allowLower && x < lowerLimit && exponent > kLowestExponent) {
    // Volumes are not stored, so only prices need their codes rescaled.
    if (!volume) RescalePrices(n, exponent, exponent - 1);
    exponent -= 1;
    scale = ScaleOfExponent(exponent);
    inRange = FitsScale(x, scale);
  }
  if (showMessage && !inRange) {
    std::string maximumText;
    MaximumText(exponent, maximumText);
    TaskMsgDlg("Number Too Large",
               "The number is too large. \rThe maximum value is set to " + maximumText + "." +
                   "\r\r" + "If you have mistyped the number, type it in again." + "\r\r" +
                   "If you need to increase the maximum allowed, go to " +
                   MenuPath(TMenuPlace::CompanyNames) + " and edit the range.",
               true, MsgKind::Warning, mbOK);
  }
  return inRange;
}

bool TDatePrices::LowerExponentToFit(int n, double x) {
  if (!IsRecord(n)) return false;
  TDatePricesName& record = Names[n];
  const auto fits = [x](int32_t exponent) { return FitsScale(x, ScaleOfExponent(exponent)); };
  int32_t exponent = record.PriceExponent;
  while (!fits(exponent) && exponent > kLowestExponent) --exponent;
  if (exponent < record.PriceExponent) {
    RescalePrices(n, record.PriceExponent, exponent);
    record.PriceExponent = exponent;
    record.PriceScale = ScaleOfExponent(exponent);
  }
  return fits(exponent);
}

void TDatePrices::MaximumText(int exponent, std::string& text) {
  if (exponent < kLowestExponent || exponent > kHighestExponent) return;
  text = kMaximumTexts[exponent - kLowestExponent];
}

void TDatePrices::PutValueCode(int k, int n, std::string_view code, int s) {
  if (k == kSeriesClose && IsRecord(n)) Names[n].Close.PutCode(s, code);
}

bool TDatePrices::RescalePrices(int n, int oldExponent, int newExponent) {
  if (!IsRecord(n) || oldExponent == newExponent) return true;
  TDatePricesRows& prices = Names[n].Close;
  const double factor = std::pow(10.0, newExponent - oldExponent);
  const int count = std::min(DateCount, kMaxDates);
  // Every code is worked out before one is written: a price too large for
  // the new range leaves them all as they were.
  std::array<double, kMaxDates> scaled;
  DecodeTwoCharValues(prices.Codes(), count, scaled.data());
  for (int k = 0; k < count; ++k) {
    const double code = scaled[k];
    // Codes are whole numbers: a finer range (a factor of 10, 100, ...)
    // only multiplies them.
    scaled[k] = factor > 1 ? code * factor : std::round(code * factor);
    if (scaled[k] > MaxTwoCharValue) return false;
    if (code > 0 && scaled[k] < 1) scaled[k] = 1;
  }
  PackTwoCharValues(scaled.data(), count, prices.Codes());
  return true;
}

namespace {

// The code a re-encode gives one packed price; 0 when it is lost.
double ReencodedCode(double code, double factor, bool& tooLarge, bool& tooSmall) {
  const double scaled = code * factor;
  tooLarge = scaled > kLargestValueCode;
  tooSmall = code > 0 && scaled < 0.5;
  return tooLarge || tooSmall ? 0 : std::floor(scaled + 0.5);
}

}  // namespace

void TDatePrices::ReencodePrices(int n, int oldExponent, int newExponent) {
  if (!IsRecord(n) || oldExponent == newExponent) return;
  TDatePricesRows& prices = Names[n].Close;
  const double factor = std::pow(10.0, newExponent - oldExponent);
  bool tooLarge = false, tooSmall = false;
  for (int s = 1; s <= DateCount; ++s) {
    const double code = DecodeTwoCharValue(prices.CodeAt(s));
    prices.PutCode(s, EncodeTwoCharValue(ReencodedCode(code, factor, tooLarge, tooSmall)));
  }
}

TDatePrices::TReencodeLoss TDatePrices::ReencodeLoss(const TDatePricesRows& prices, int dateCount,
                                                     int oldExponent, int newExponent) {
  TReencodeLoss loss;
  if (oldExponent == newExponent) return loss;
  const double factor = std::pow(10.0, newExponent - oldExponent);
  bool tooLarge = false, tooSmall = false;
  for (int s = 1; s <= std::min(dateCount, kMaxDates); ++s) {
    ReencodedCode(DecodeTwoCharValue(prices.CodeAt(s)), factor, tooLarge, tooSmall);
    loss.TooLarge += tooLarge;
    loss.TooSmall += tooSmall;
  }
  return loss;
}

int TDatePrices::FirstSlotNotBefore(std::string_view code) const {
  int p = 1;
  while (p <= DateCount && DateRow.CodeAt(p) < code) ++p;
  return p;
}

int TDatePrices::SlotOfDate(const std::string& dateText) const {
  const double serial = DateTextToSerial(dateText);
  if (serial <= 0) return 0;
  const std::string code = EncodeTwoCharValue(serial);
  const int p = FirstSlotNotBefore(code);
  return p <= DateCount && DateRow.CodeAt(p) == code ? p : 0;
}

void TDatePrices::InsertDateColumn(int p, std::string_view code) {
  DateRow.InsertCode(p, code);
  ++DateCount;
  if (columnBatch_) {
    columnBatch_->Insert(p);
    if (IsRecord(columnBatch_->kept_)) Names[columnBatch_->kept_].Close.InsertCode(p, kEmptyCode);
    return;
  }
  for (int n = 1; n <= NameCount; ++n) Names[n].Close.InsertCode(p, kEmptyCode);
}

void TDatePrices::AddDate(std::string_view code, int p, int& slot) {
  if (DateCount >= kMaxDates) {
    // A full table makes room by dropping its oldest column, but never for a
    // date older than every one it holds: that would throw away real prices
    // to keep the oldest date of all.
    if (p == 1) {
      slot = 0;
      return;
    }
    DeleteDate(1);
    --p;
  }
  InsertDateColumn(p, code);
  slot = p;
}

void TDatePrices::DateFindOrAdd(const std::string& dateText, int& slot) {
  slot = 0;
  const double serial = DateTextToSerial(dateText);
  if (serial <= 0) return;
  const std::string code = EncodeTwoCharValue(serial);
  const int p = FirstSlotNotBefore(code);
  if (p <= DateCount && DateRow.CodeAt(p) == code) {
    slot = p;
    return;
  }
  AddDate(code, p, slot);
}

void TDatePrices::MoveDateColumn(int from, int to) {
  const std::string dateCode(DateRow.CodeAt(from));
  DateRow.DeleteCode(from);
  DateRow.InsertCode(to, dateCode);
  const auto move = [&](int n) {
    TDatePricesRows& prices = Names[n].Close;
    const std::string priceCode(prices.CodeAt(from));
    prices.DeleteCode(from);
    prices.InsertCode(to, priceCode);
  };
  if (columnBatch_) {
    columnBatch_->Move(from, to);
    if (IsRecord(columnBatch_->kept_)) move(columnBatch_->kept_);
    return;
  }
  for (int n = 1; n <= NameCount; ++n) move(n);
}

void TDatePrices::ChangeSlotDate(const std::string& dateText, int& slot) {
  const int d = slot;
  slot = 0;
  const double serial = DateTextToSerial(dateText);
  if (serial <= 0 || d < 1) return;
  const std::string code = EncodeTwoCharValue(serial);
  int p = FirstSlotNotBefore(code);
  if (p <= DateCount && DateRow.CodeAt(p) == code) {
    slot = p;
    return;
  }
  if (d > DateCount) {
    AddDate(code, p, slot);
    return;
  }
  if (d < p) --p;
  MoveDateColumn(d, p);
  DateRow.PutCode(p, code);
  slot = p;
}

void TDatePrices::DeleteDate(int s) {
  // Only a column in use: deleting an empty slot would still lower the
  // count and hide the newest date.
  if (!IsUsedSlot(s)) return;
  DateRow.DeleteCode(s);
  --DateCount;
  if (columnBatch_) {
    columnBatch_->Delete(s);
    if (IsRecord(columnBatch_->kept_)) Names[columnBatch_->kept_].Close.DeleteCode(s);
    return;
  }
  for (int n = 1; n <= NameCount; ++n) Names[n].Close.DeleteCode(s);
}

int TDatePrices::DatedSlots(const TDatePricesRows& dateRow, int count) {
  int dated = 0;
  while (dated < count && dateRow.CodeAt(dated + 1) != kEmptyCode) ++dated;
  return dated;
}

std::string TDatePrices::ShiftDate(const std::string& dateText, int d) {
  if (dateText.empty()) return TodayText();
  if (d == -kMonthShift) return MonthBack(dateText);
  if (d == kMonthShift) return MonthOn(dateText);
  const double serial = DateTextToSerial(dateText);
  return serial > 0 ? SerialToDateText(serial + d) : std::string();
}

std::string TDatePrices::ShiftedDateOfSlot(int s, int d) const {
  if (!IsUsedSlot(s)) return {};
  const std::string dateText = SerialToDateText(DateOfSlotInRow(DateRow, s));
  if (d == kMonthShift) return MonthOn(dateText);
  return SerialToDateText(DateOfSlotInRow(DateRow, s) + d);
}

std::string TDatePrices::MonthBack(const std::string& dateText) {
  int day, month, year;
  if (!SplitDate(dateText, day, month, year)) return {};
  if (--month < 1) {
    month = 12;
    year = (year + 99) % 100;
  }
  return JoinDate(std::min(day, 28), month, year);
}

std::string TDatePrices::MonthOn(const std::string& dateText) {
  int day, month, year;
  if (!SplitDate(dateText, day, month, year)) return {};
  if (++month > 12) {
    month = 1;
    year = (year + 1) % 100;
  }
  return JoinDate(std::min(day, 28), month, year);
}

}  // namespace tw
