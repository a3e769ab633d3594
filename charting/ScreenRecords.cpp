// The screen settings, name and chart settings records of a screen file.
#include "charting/ScreenRecords.h"

#include "charting/ScreenFileLines.h"
#include "charting/ScreenSettings.h"
#include "data/CompaniesLines.h"

namespace tw {

using namespace screenfile;

namespace {

constexpr int kBlankLines = 2;
// The kMost limits from here to kMostAverages are the highest slot numbers a stored current index
// may name; the lowest is 1.
constexpr int kMostNames = 5;
constexpr int kMostLines = 210;
constexpr int kMostSets = 10;
constexpr int kMostTexts = 210;
constexpr int kMostTriggers = 101;
constexpr int kMostAverages = 5;
constexpr int kThickLines = 2;
constexpr int kMostPercent = 100;

// The line is taken from the file whether or not its kind is known, so the lines after it keep
// their places.
int32_t ReadSourceKind(TTextReader& f) {
  const int32_t kind = ReadLong(f);
  const bool known = kind == kSourceAllNames || kind == kSourcePortfolio ||
                     kind == kSourceCompanies || kind == kSourceTips;
  return known ? kind : kSourceAllNames;
}

// Fifteen rows and their two blank lines; a file that ends inside them is
// damaged.
void ReadRows(TTextReader& f, TDatePricesRows& rows) {
  // After an earlier failure no row is read and that failure is left as it stands.
  if (!f.Failed() && !ReadDateRow(f, kTableRows, rows)) f.MarkFailed("The file ends early.");
}

// Reads a percent line brought into low..100.
double ReadPercent(TTextReader& f, double low) {
  // With low 40, a stored 25 gives 40, 70 stays 70 and 130 gives 100.
  const double percent = ReadFixed(f, 2);
  return percent < low ? low : percent > kMostPercent ? kMostPercent : percent;
}

}  // namespace

// Takes 28 value lines and the two blank ones, in exactly the order WriteScreenSettings puts them
// out. The format has no field names, so a line added, dropped or moved in one of the two must be
// changed in the other and in kScreenSettingsLines.
void ReadScreenSettings(TTextReader& f, TScreenSettings& s) {
  namespace c = conversion;
  // Stored before the chart count it is checked against, so it waits in a local until the count is
  // known. A stored 4 with 3 charts becomes 1.
  const int32_t selected = ReadLong(f);
  s.Reserved = ReadLong(f);
  s.BackColour = ReadColourIndex(f);
  s.BackStrength = ReadClamped(f, 0, kMostPercent);
  s.ChartCount = ReadClamped(f, 1, TScreenSettings::kMostCharts);
  s.SelectedChart = selected >= 1 && selected <= s.ChartCount ? selected : 1;
  s.DateStyle = static_cast<uint8_t>(ReadSetting(f, c::kDateLabelStyle));
  s.LockDateScales = ReadFlag(f);
  s.ItemTextsInHeader = ReadFlag(f);
  s.XPercent = ReadPercent(f, 0);
  s.YPercent = ReadPercent(f, 0);
  double previous = 0;
  // Each end read becomes the lower limit of the next, so the chart ends never run backwards:
  // stored 0, 50, 30, 120 come out as 0, 50, 50, 100.
  for (double& bottom : s.BottomPercent) previous = bottom = ReadPercent(f, previous);
  s.Prepared = ReadFlag(f);
  // A single line is read and compared; anything but 2, even 0 or 3, means thin.
  s.LineThickness = ReadLong(f) == kThickLines ? kThickLines : 1;
  s.LineColour = ReadColourIndex(f);
  s.LogoColour = ReadColourIndex(f);
  s.LogoStrength = ReadClamped(f, 0, kMostPercent);
  s.FullHeader = ReadFlag(f);
  s.SavedFullHeader = ReadFlag(f);
  s.Quarters = ReadFlag(f);
  s.ScaleColour = ReadColourIndex(f);
  s.ScalePosition = static_cast<uint8_t>(ReadSetting(f, c::kScalePosition));
  s.SecondaryDateScales = ReadFlag(f);
  s.SavedSecondaryDateScales = ReadFlag(f);
  SkipLines(f, kBlankLines);
}

// Values go out as they stand, without range checks; bringing them into range is left to
// ReadScreenSettings.
void WriteScreenSettings(TTextWriter& f, const TScreenSettings& s) {
  namespace c = conversion;
  // The order in the braces is the file's order, not a free choice: the selected chart comes first
  // and the count fifth, as the reader expects.
  for (int32_t value : {s.SelectedChart, s.Reserved, s.BackColour, s.BackStrength, s.ChartCount})
    f.WriteInteger(value);
  WriteSetting(f, c::kDateLabelStyle, s.DateStyle);
  f.WriteBool(s.LockDateScales);
  f.WriteBool(s.ItemTextsInHeader);
  f.WriteReal(s.XPercent, 2);
  f.WriteReal(s.YPercent, 2);
  for (double bottom : s.BottomPercent) f.WriteReal(bottom, 2);
  f.WriteBool(s.Prepared);
  for (int32_t value : {s.LineThickness, s.LineColour, s.LogoColour, s.LogoStrength})
    f.WriteInteger(value);
  f.WriteBool(s.FullHeader);
  f.WriteBool(s.SavedFullHeader);
  f.WriteBool(s.Quarters);
  f.WriteInteger(s.ScaleColour);
  WriteSetting(f, c::kScalePosition, s.ScalePosition);
  f.WriteBool(s.SecondaryDateScales);
  f.WriteBool(s.SavedSecondaryDateScales);
  WriteBlankLines(kBlankLines, f);
}

// Seven texts, five numbers and flags, two blocks of 17 lines and two blank lines make the 48
// lines of kNameRecordLines.
void ReadNameRecord(TTextReader& f, TNameRecord& record) {
  // Clearing comes first because a rejected exponent keeps what the record then holds; without it,
  // the values of a name read earlier would stay.
  ClearNameRecord(record);
  record.Name = ReadText(f, kChartNameChars);
  record.Code = ReadText(f, kChartCodeChars);
  record.FileName = ReadText(f, kChartFileChars);
  record.SourceFile = ReadText(f, kChartFileChars);
  record.Extra1 = ReadText(f, kChartFileChars);
  record.Extra2 = ReadText(f, kChartFileChars);
  // The folder is read without a width, and WriteNameRecord writes it without one too.
  record.SourceFolder = ReadText(f);
  record.SourceKind = ReadSourceKind(f);
  record.AllPrices = ReadFlag(f);
  record.DateCount = ReadClamped(f, 0, kMaxDates);
  // Both exponents go into locals first: C++ does not fix the order in which call arguments are
  // evaluated, so two reads inside the call could swap them.
  const int32_t priceExponent = ReadLong(f);
  const int32_t volumeExponent = ReadLong(f);
  record.SetExponents(priceExponent, volumeExponent);
  ReadRows(f, record.DateRow);
  ReadRows(f, record.PriceRow);
  SkipLines(f, kBlankLines);
}

// Uses the same widths as ReadNameRecord, so a text is cut alike in both directions. Changing a
// width on one side only would make a name differ after saving and loading.
void WriteNameRecord(TTextWriter& f, const TNameRecord& record) {
  WriteText(f, record.Name, kChartNameChars);
  WriteText(f, record.Code, kChartCodeChars);
  WriteText(f, record.FileName, kChartFileChars);
  WriteText(f, record.SourceFile, kChartFileChars);
  WriteText(f, record.Extra1, kChartFileChars);
  WriteText(f, record.Extra2, kChartFileChars);
  WriteText(f, record.SourceFolder);
  f.WriteInteger(record.SourceKind);
  f.WriteBool(record.AllPrices);
  f.WriteInteger(record.DateCount);
  f.WriteInteger(record.PriceExponent);
  f.WriteInteger(record.VolumeExponent);
  WriteDateRow(f, record.DateRow);
  WriteDateRow(f, record.PriceRow);
  WriteBlankLines(kBlankLines, f);
}

// Reads 47 values and two blank lines by position, in step with WriteSettings. Fields without a
// line in the file, such as CurrentBuySell, are not touched here, apart from ReservedFlag3.
void ReadSettings(TTextReader& f, TChartSettings& r) {
  namespace c = conversion;
  r.ActiveName = ReadIndex(f, 1, kMostNames);
  r.CurrentLine = ReadIndex(f, 1, kMostLines);
  r.CurrentFibonacci = ReadIndex(f, 1, kMostSets);
  r.CurrentGann = ReadIndex(f, 1, kMostSets);
  r.CurrentSpeedLines = ReadIndex(f, 1, kMostSets);
  r.CurrentText = ReadIndex(f, 1, kMostTexts);
  r.CurrentTrigger = ReadIndex(f, 1, kMostTriggers);
  r.ReservedFlag = ReadFlag(f);
  // Taken as a plain number, with no index check: the screen hands its charts a colour already
  // worked out, not a table index.
  r.BackColour = ReadLong(f);
  r.Inverted = ReadFlag(f);
  r.Selected = ReadFlag(f);
  r.ChartKind = static_cast<uint8_t>(ReadSetting(f, c::kChartKind));
  r.CurrentAverage = ReadIndex(f, 1, kMostAverages);
  r.DateMode = static_cast<uint8_t>(ReadSetting(f, c::kDateMode));
  r.PeriodCode = ReadLong(f);
  r.DateLabelStyle = static_cast<uint8_t>(ReadSetting(f, c::kDateLabelStyle));
  r.TooSmall = ReadFlag(f);
  r.HideDateScale = ReadFlag(f);
  r.LineColour = ReadColourIndex(f);
  r.LineThickness = ReadLong(f) == kThickLines ? kThickLines : 1;
  r.LogoColour = ReadColourIndex(f);
  r.LogoStrength = ReadClamped(f, 0, kMostPercent);
  r.RebuildLegends = ReadFlag(f);
  r.ReservedFlag2 = ReadFlag(f);
  r.InQuarters = ReadFlag(f);
  r.PriceBasis = static_cast<uint8_t>(ReadSetting(f, c::kPriceBasis));
  r.StandardRange = static_cast<uint8_t>(ReadSetting(f, c::kStandardRange));
  r.Drawable = ReadFlag(f);
  r.LogScale = ReadFlag(f);
  r.ScaleColour = ReadColourIndex(f);
  r.ScalePosition = static_cast<uint8_t>(ReadSetting(f, c::kScalePosition));
  r.GridsShown = ReadFlag(f);
  r.ScalesShown = ReadFlag(f);
  r.LogoShown = ReadFlag(f);
  // Set without reading, since the file has no line for it; a read here would take the
  // TriggersShown line and shift every field after it.
  r.ReservedFlag3 = false;
  r.TriggersShown = ReadFlag(f);
  // The later date comes before the earlier one and the top value before the bottom one; the shown
  // range is stored first, then the full one.
  for (double* real : {&r.DateTo, &r.DateFrom, &r.ValueTop, &r.ValueBottom, &r.FullDateTo,
                       &r.FullDateFrom, &r.FullValueTop, &r.FullValueBottom})
    *real = ReadFixed(f, 2);
  // The edges are stored right, left, bottom, top, which is not the left, top, right, bottom order
  // of TCanvasRect.
  for (int32_t* edge : {&r.PlotRight, &r.PlotLeft, &r.PlotBottom, &r.PlotTop}) *edge = ReadLong(f);
  SkipLines(f, kBlankLines);
}

// The mirror of ReadSettings, line for line. ReservedFlag3 and CurrentBuySell are left out on
// purpose of the format: the reader takes no line for them.
void WriteSettings(TTextWriter& f, const TChartSettings& r) {
  namespace c = conversion;
  for (int32_t index : {r.ActiveName, r.CurrentLine, r.CurrentFibonacci, r.CurrentGann,
                        r.CurrentSpeedLines, r.CurrentText, r.CurrentTrigger})
    f.WriteInteger(index);
  f.WriteBool(r.ReservedFlag);
  f.WriteInteger(r.BackColour);
  f.WriteBool(r.Inverted);
  f.WriteBool(r.Selected);
  WriteSetting(f, c::kChartKind, r.ChartKind);
  f.WriteInteger(r.CurrentAverage);
  WriteSetting(f, c::kDateMode, r.DateMode);
  f.WriteInteger(r.PeriodCode);
  WriteSetting(f, c::kDateLabelStyle, r.DateLabelStyle);
  f.WriteBool(r.TooSmall);
  f.WriteBool(r.HideDateScale);
  f.WriteInteger(r.LineColour);
  f.WriteInteger(r.LineThickness);
  f.WriteInteger(r.LogoColour);
  f.WriteInteger(r.LogoStrength);
  f.WriteBool(r.RebuildLegends);
  f.WriteBool(r.ReservedFlag2);
  f.WriteBool(r.InQuarters);
  WriteSetting(f, c::kPriceBasis, r.PriceBasis);
  WriteSetting(f, c::kStandardRange, r.StandardRange);
  f.WriteBool(r.Drawable);
  f.WriteBool(r.LogScale);
  f.WriteInteger(r.ScaleColour);
  WriteSetting(f, c::kScalePosition, r.ScalePosition);
  f.WriteBool(r.GridsShown);
  f.WriteBool(r.ScalesShown);
  f.WriteBool(r.LogoShown);
  f.WriteBool(r.TriggersShown);
  // Must list the same eight fields in the same order as the pointer list in ReadSettings; a swap
  // would compile and quietly exchange dates or values.
  for (double real : {r.DateTo, r.DateFrom, r.ValueTop, r.ValueBottom, r.FullDateTo, r.FullDateFrom,
                      r.FullValueTop, r.FullValueBottom})
    f.WriteReal(real, 2);
  for (int32_t edge : {r.PlotRight, r.PlotLeft, r.PlotBottom, r.PlotTop}) f.WriteInteger(edge);
  WriteBlankLines(kBlankLines, f);
}

}  // namespace tw
