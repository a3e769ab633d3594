// The item, average, trend, drawn-line and text records of a screen file.
#include "charting/ScreenFileLines.h"
#include "charting/ScreenRecords.h"

namespace tw {

using namespace screenfile;

namespace {

// These lines close a record but do not mark its end: readers find their place by counting, so an
// empty caption is not taken for one.
constexpr int kBlankLines = 2;
// Colours 1 to 4 have lines in the file. Entry 0 has none and keeps the value it had before the
// read.
constexpr int kStoredColours = 4;
// Digits past the fourth decimal are lost in a save, so a value such as 1.23456 does not come back
// exactly.
constexpr int kFixedDecimals = 4;

}  // namespace

// An item has no blank lines of its own; they follow the last item of the block. The sizes of
// Params, Levels, Options, Styles and Flags fix how many lines it takes.
void ReadItemRecord(TTextReader& f, TItemRecord& r) {
  r.Tag = ReadLong(f);
  r.Code = ReadText(f, kItemCodeChars);
  r.Caption = ReadText(f, kCaptionChars);
  for (int32_t& param : r.Params) param = ReadLong(f);
  for (double& level : r.Levels) level = ReadFixed(f, kFixedDecimals);
  for (bool& option : r.Options) option = ReadFlag(f);
  for (int k = 1; k <= kStoredColours; ++k) r.Colours[k] = ReadLong(f);
  // Item styles use a conversion of their own, while averages and drawn lines use ReadLineStyle.
  // The two must not be exchanged, or saved styles could be read as different ones.
  for (TPenStyle& style : r.Styles)
    style = static_cast<TPenStyle>(ReadSetting(f, conversion::kItemPenStyle));
  r.Shown = ReadFlag(f);
  for (bool& flag : r.Flags) flag = ReadFlag(f);
}

// Has to keep the order of ReadItemRecord. Code and caption are cut to the same widths as on
// reading, so a text that was saved comes back without a further cut.
void WriteItemRecord(TTextWriter& f, const TItemRecord& r) {
  f.WriteInteger(r.Tag);
  WriteText(f, r.Code, kItemCodeChars);
  WriteText(f, r.Caption, kCaptionChars);
  for (int32_t param : r.Params) f.WriteInteger(param);
  for (double level : r.Levels) f.WriteReal(level, kFixedDecimals);
  for (bool option : r.Options) f.WriteBool(option);
  for (int k = 1; k <= kStoredColours; ++k) f.WriteInteger(r.Colours[k]);
  for (TPenStyle style : r.Styles) WriteSetting(f, conversion::kItemPenStyle, style);
  f.WriteBool(r.Shown);
  for (bool flag : r.Flags) f.WriteBool(flag);
}

// The two kinds come first, then the items in the order of kStoredItemRecords. Reader and writer
// share that list, so a change to it keeps them in step but changes the file's layout. The block's
// averages and trends are not read here; ReadChart reads them next.
void ReadNameItems(TTextReader& f, TNameItemsRecord& block) {
  block.OCHLKind = static_cast<uint8_t>(ReadSetting(f, conversion::kOchlKind));
  block.StochasticKind = static_cast<uint8_t>(ReadSetting(f, conversion::kStochasticKind));
  for (TItemField field : kStoredItemRecords) ReadItemRecord(f, block.*field);
  SkipLines(f, kBlankLines);
}

void WriteNameItems(TTextWriter& f, const TNameItemsRecord& block) {
  WriteSetting(f, conversion::kOchlKind, block.OCHLKind);
  WriteSetting(f, conversion::kStochasticKind, block.StochasticKind);
  for (TItemField field : kStoredItemRecords) WriteItemRecord(f, block.*field);
  WriteBlankLines(kBlankLines, f);
}

// Takes 13 values and 2 blank lines, 15 lines in all. The settings go through conversions because
// the number in the file need not be the one held in memory.
void ReadAverageRecord(TTextReader& f, TAverageData& r) {
  namespace c = conversion;
  r.Period = ReadLong(f);
  r.Lagging = static_cast<uint8_t>(ReadSetting(f, c::kAveragePosition));
  r.AverageType = static_cast<uint8_t>(ReadSetting(f, c::kAverageType));
  r.ShowBand = ReadFlag(f);
  r.BandType = static_cast<uint8_t>(ReadSetting(f, c::kBandType));
  r.BandSD = ReadFixed(f, kFixedDecimals);
  r.BandPercent = ReadFixed(f, kFixedDecimals);
  r.ShowAverage = ReadFlag(f);
  r.Colour = ReadLong(f);
  r.Style = ReadLineStyle(f);
  r.BandColour = ReadLong(f);
  r.BandStyle = ReadLineStyle(f);
  r.Shown = ReadFlag(f);
  SkipLines(f, kBlankLines);
}

void WriteAverageRecord(TTextWriter& f, const TAverageData& r) {
  namespace c = conversion;
  f.WriteInteger(r.Period);
  WriteSetting(f, c::kAveragePosition, r.Lagging);
  WriteSetting(f, c::kAverageType, r.AverageType);
  f.WriteBool(r.ShowBand);
  WriteSetting(f, c::kBandType, r.BandType);
  // Both band widths are written whatever BandType says, so the one not in use is kept as well.
  f.WriteReal(r.BandSD, kFixedDecimals);
  f.WriteReal(r.BandPercent, kFixedDecimals);
  f.WriteBool(r.ShowAverage);
  f.WriteInteger(r.Colour);
  // The counterpart of ReadLineStyle: the file holds line style numbers, not pen styles.
  f.WriteInteger(LineStyleOfPenStyle(r.Style));
  f.WriteInteger(r.BandColour);
  f.WriteInteger(LineStyleOfPenStyle(r.BandStyle));
  f.WriteBool(r.Shown);
  WriteBlankLines(kBlankLines, f);
}

// Takes 9 values and 2 blank lines, 11 lines in all.
void ReadTrendRecord(TTextReader& f, TTrendData& r) {
  r.Colour = ReadLong(f);
  r.Mode = static_cast<uint8_t>(ReadSetting(f, conversion::kTrendMode));
  r.Date1 = ReadFixed(f, kFixedDecimals);
  r.Value1 = ReadFixed(f, kFixedDecimals);
  r.Date2 = ReadFixed(f, kFixedDecimals);
  r.Value2 = ReadFixed(f, kFixedDecimals);
  r.ChannelOffset = ReadLong(f);
  r.Option = ReadFlag(f);
  r.Shown = ReadFlag(f);
  SkipLines(f, kBlankLines);
}

void WriteTrendRecord(TTextWriter& f, const TTrendData& r) {
  f.WriteInteger(r.Colour);
  WriteSetting(f, conversion::kTrendMode, r.Mode);
  // The list must keep the order of the four reads in ReadTrendRecord: first date and value, then
  // second date and value. All four are reals, so a swap would go unnoticed on loading.
  for (double real : {r.Date1, r.Value1, r.Date2, r.Value2}) f.WriteReal(real, kFixedDecimals);
  f.WriteInteger(r.ChannelOffset);
  f.WriteBool(r.Option);
  f.WriteBool(r.Shown);
  WriteBlankLines(kBlankLines, f);
}

// Also reads the Fibonacci, Gann and speed line sets, so a field added here lengthens those
// records too. With 9 values and 2 blank lines it takes 11 lines.
void ReadLineRecord(TTextReader& f, TLineData& r) {
  r.Colour = ReadLong(f);
  r.Date1 = ReadFixed(f, kFixedDecimals);
  r.Value1 = ReadFixed(f, kFixedDecimals);
  r.Date2 = ReadFixed(f, kFixedDecimals);
  r.Value2 = ReadFixed(f, kFixedDecimals);
  r.Style = ReadLineStyle(f);
  r.Param1 = ReadLong(f);
  r.Param2 = ReadLong(f);
  r.Shown = ReadFlag(f);
  SkipLines(f, kBlankLines);
}

void WriteLineRecord(TTextWriter& f, const TLineData& r) {
  f.WriteInteger(r.Colour);
  for (double real : {r.Date1, r.Value1, r.Date2, r.Value2}) f.WriteReal(real, kFixedDecimals);
  f.WriteInteger(LineStyleOfPenStyle(r.Style));
  f.WriteInteger(r.Param1);
  f.WriteInteger(r.Param2);
  f.WriteBool(r.Shown);
  WriteBlankLines(kBlankLines, f);
}

// Takes 8 values and 2 blank lines, 10 lines in all. An unused text still takes its ten, with an
// empty line where the caption would be.
void ReadTextRecord(TTextReader& f, TTextData& r) {
  r.Caption = ReadText(f, kCaptionChars);
  r.Colour = ReadLong(f);
  r.Opaque = ReadFlag(f);
  r.AnchorDate = ReadFixed(f, kFixedDecimals);
  r.AnchorValue = ReadFixed(f, kFixedDecimals);
  r.FontSize = ReadLong(f);
  r.Fixed = ReadFlag(f);
  r.Shown = ReadFlag(f);
  SkipLines(f, kBlankLines);
}

void WriteTextRecord(TTextWriter& f, const TTextData& r) {
  WriteText(f, r.Caption, kCaptionChars);
  f.WriteInteger(r.Colour);
  f.WriteBool(r.Opaque);
  f.WriteReal(r.AnchorDate, kFixedDecimals);
  f.WriteReal(r.AnchorValue, kFixedDecimals);
  f.WriteInteger(r.FontSize);
  f.WriteBool(r.Fixed);
  f.WriteBool(r.Shown);
  // Needed after the last text as well: the reader skips these lines after every record, and would
  // fail for an early end if they were missing.
  WriteBlankLines(kBlankLines, f);
}

}  // namespace tw
