/*
 * Edits the date range, value range and axis type of ScaleChart, the dialog's working copy. Each
 * choice writes to the copy at once and reads the result back through Settings(), so later steps
 * see what earlier ones stored. A change of dates ends in FollowValueRange, which fits the values
 * to the new dates unless the user has chosen a value range. Apply passes the copy on.
 */
#include "chartui/SetScales.h"

#include "base/Bleep.h"
#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "base/KeyFilters.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "base/TextHelpers.h"

namespace tw {

namespace {

constexpr int kValueWidth = 13;
constexpr int kValueDecimals = 3;
constexpr int kPeriods = 8;

}  // namespace

const std::vector<std::string>& TSetScales::PeriodTexts() {
  // The order is tied to the period codes: the text at index i belongs to code i + 1, so "1 week"
  // is code 1 and "10 years" code 8.
  static const std::vector<std::string> texts{"1 week  ", "1 month ", "3 months", "6 months",
                                              "1 year  ", "2 years ", "5 years ", "10 years"};
  return texts;
}

std::string TSetScales::DateText(double serial) {
  const std::string text = SerialToDateText(serial);
  return text.empty() ? text : "   " + text;
}

std::string TSetScales::ValueText(double value) {
  const std::string text =
      FormatNumberAligned(kValueWidth, kValueDecimals, true, AlignFixed, false, value);
  // The minus takes the place of one space and is counted as one, so both signs get the same
  // padding: 8 leading spaces give 8 * 3 / 4 = 6 more, and 7 with a minus also give 6. The
  // division rounds down, so 7 without a minus gives 5.
  const int leading = CountLeadingSpaces(text) + (value < 0 ? 1 : 0);
  return " " + Spaces(leading * 3 / 4) + text;
}

void TSetScales::Activate() {
  const TChartSettings& s = Settings();
  // The axis type has no part in this: a logarithmic chart over its whole ranges still shows Reset
  // ticked.
  ResetTicked = s.DateMode == kDatesWhole && s.StandardRange == 0 && s.PriceBasis == 0;
  ApplyEnabled = false;
}

bool TSetScales::ScaleTypeEnabled() const {
  return Settings().ChartKind == kChartPrice || Settings().ChartKind == kChartDiagram;
}

bool TSetScales::TakeValueKey(char key, std::string_view text) {
  // Only an indicator chart accepts a minus. A refused key leaves Apply as it was.
  const bool taken = Settings().ChartKind == kChartIndicator ? IsSignedDecimalKey(key, text)
                                                             : IsDecimalKey(key, text);
  if (taken) ApplyEnabled = true;
  return taken;
}

void TSetScales::FollowValueRange() {
  // A value range the user chose must survive a change of dates, so nothing is recomputed for it.
  if (Settings().StandardRange != 0) return;
  // Comes before the two setters, which copy the full range it works out.
  ScaleChart.ComputeValueRange();
  ScaleChart.SetValueTop(Settings().FullValueTop);
  ScaleChart.SetValueBottom(Settings().FullValueBottom);
  ApplyEnabled = true;
}

void TSetScales::ChooseAllDates() {
  ScaleChart.SetDateMode(kDatesWhole);
  ScaleChart.ComputeDateRange();
  ScaleChart.SetDateFrom(Settings().FullDateFrom);
  ScaleChart.SetDateTo(Settings().FullDateTo);
  // Runs after the dates are set, because the value range is worked out for the dates in force.
  FollowValueRange();
  ApplyEnabled = true;
}

void TSetScales::ChooseDateRange() {
  ScaleChart.SetDateMode(kDatesChosen);
  ResetTicked = false;
  ApplyEnabled = true;
}

void TSetScales::ChoosePeriod() {
  ScaleChart.SetDateMode(kDatesPeriod);
  // Picks the stored period again to bring the dates in line with it. A stored code outside 1 to 8
  // gives item -1, which SetPeriodItem ignores, and the dates stay.
  SetPeriodItem(PeriodItem());
  ResetTicked = false;
}

int TSetScales::PeriodItem() const {
  const int code = Settings().PeriodCode;
  return code >= 1 && code <= kPeriods ? code - 1 : -1;
}

void TSetScales::SetPeriodItem(int item) {
  if (item < 0 || item >= kPeriods) return;
  ScaleChart.SetPeriodCode(item + 1);
  // The to-date goes first: the next line counts back from Settings().DateTo and would otherwise
  // start from the date the user had before.
  ScaleChart.SetDateTo(Settings().FullDateTo);
  ScaleChart.SetDateFrom(BackDateSerial(item + 1, Settings().DateTo));
  FollowValueRange();
  ApplyEnabled = true;
}

bool TSetScales::TakeDateFrom(std::string_view text) {
  const std::string_view trimmed = TrimSpaces(text);
  // An empty box changes nothing and makes no sound.
  if (trimmed.empty()) return false;
  const double date = DateTextToSerial(trimmed);
  if (date == 0) Bleep();
  // The same day at both ends is allowed. A real date after the to-date is refused without the
  // beep, which is kept for text that gives 0.
  const bool taken = date > 0 && date <= Settings().DateTo;
  if (taken) ScaleChart.SetDateFrom(date);
  FollowValueRange();
  ApplyEnabled = true;
  return taken;
}

bool TSetScales::TakeDateTo(std::string_view text) {
  const std::string_view trimmed = TrimSpaces(text);
  if (trimmed.empty()) return false;
  const double date = DateTextToSerial(trimmed);
  if (date == 0) Bleep();
  // Mirrors TakeDateFrom: the limit here is the from-date, and an equal date is taken.
  const bool taken = date > 0 && date >= Settings().DateFrom;
  if (taken) ScaleChart.SetDateTo(date);
  FollowValueRange();
  ApplyEnabled = true;
  return taken;
}

void TSetScales::ChooseAllPrices() {
  ScaleChart.SetStandardRange(0);
  FollowValueRange();
  ApplyEnabled = true;
}

void TSetScales::ChoosePriceRange() {
  ScaleChart.SetStandardRange(1);
  ResetTicked = false;
  ApplyEnabled = true;
}

// True means the bottom was refused and the message has already been shown, so callers just return
// false.
bool TSetScales::ChosenBottomRefused(bool logScale, double bottom) const {
  if (!logScale || bottom > 0) return false;
  TaskMsgDlg(kLogBottomHeading, kLogBottomText, false, MsgKind::Warning, mbOK);
  return true;
}

bool TSetScales::TakeValueTop(std::string_view text) {
  bool valid = false;
  const double value = ParseNumber(text, valid);
  // An equal value is refused too, as it would leave the axis without any height.
  if (!valid || value <= Settings().ValueBottom) return false;
  ScaleChart.SetValueTop(value);
  ApplyEnabled = true;
  return true;
}

bool TSetScales::TakeValueBottom(std::string_view text) {
  bool valid = false;
  const double value = ParseNumber(text, valid);
  if (!valid || value >= Settings().ValueTop) return false;
  // Tested after the comparison with the top, so the user sees the message only for a bottom that
  // would fit a linear axis.
  if (ChosenBottomRefused(Settings().LogScale, value)) return false;
  ScaleChart.SetValueBottom(value);
  ApplyEnabled = true;
  return true;
}

bool TSetScales::SetLogScale(bool on) {
  // Only a chosen range is checked. With all prices chosen the bottom is not the user's, and the
  // switch goes through.
  if (Settings().StandardRange == 1 && ChosenBottomRefused(on, Settings().ValueBottom))
    return false;
  ScaleChart.SetLogScale(on);
  ApplyEnabled = true;
  return true;
}

void TSetScales::Reset() {
  // A reference into ScaleChart, not a snapshot: the setters below change the settings it reads,
  // though they take their ranges from the separate Full fields.
  const TChartSettings& s = Settings();
  ScaleChart.SetDateMode(kDatesWhole);
  ScaleChart.SetStandardRange(0);
  ScaleChart.SetDateFrom(s.FullDateFrom);
  ScaleChart.SetDateTo(s.FullDateTo);
  ScaleChart.SetValueBottom(s.FullValueBottom);
  ScaleChart.SetValueTop(s.FullValueTop);
  ScaleChart.SetLogScale(s.LogScale);
  ScaleChart.SetPriceBasis(0);
  ResetTicked = true;
  ApplyEnabled = true;
}

void TSetScales::Apply() {
  // The callback gets a const reference, so the dialog keeps its copy and can go on editing and
  // apply again. Without a callback only the button changes.
  if (ApplyScales) ApplyScales(ScaleChart);
  ApplyEnabled = false;
}

}  // namespace tw
