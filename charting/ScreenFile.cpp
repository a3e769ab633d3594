/*
 * Turns a whole chart screen into the text of a screen file and back, with a TScreenFileRecord
 * standing between the two. Saving copies the live screen into a record, formats it and writes the
 * bytes; loading parses the bytes into a record and changes the screen only once that has
 * succeeded. The file carries values without labels, so the order of the calls is the format, and
 * the reading and writing functions must match line for line. Applying a record has an order of
 * its own: reset, settings, names, charts, name reload, then layout and the drawable check.
 */
#include "charting/ScreenFile.h"

#include <utility>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "base/OpenFailure.h"
#include "base/SafeFile.h"
#include "charting/PlotNameData.h"
#include "charting/ScreenData.h"
#include "charting/ScreenFileLines.h"
#include "charting/ScreenRecords.h"
#include "data/PortfolioFileNames.h"

namespace tw {

using namespace screenfile;

namespace {

// The title is cut to this many bytes both on writing and on reading, so a longer description
// comes back shortened.
constexpr std::size_t kTitleChars = 24;

// The block of a name on a reset chart: the item presets, the first
// average and trend current and no trigger lines.
TNameItemsRecord ResetBlock() {
  // A temporary TPlotNameData supplies the presets, so they are whatever ApplyDefaults sets. Its
  // averages and trends sit beside Items, not in it, and so are copied into the block separately.
  TPlotNameData name;
  name.ApplyDefaults();
  TNameItemsRecord block = name.Items;
  block.Averages = name.Averages;
  block.Trends = name.Trends;
  block.CurrentAverage = 1;
  block.CurrentTrend = 1;
  block.TriggerLinesShown = false;
  return block;
}

// A file name stored in a screen file names a file in a known folder; a
// name with a folder in it is no such name, and reads as none.
void DropFolderNames(TNameRecord& name) {
  // The list holds pointers so that clear() empties the record's own strings. A rejected name does
  // not fail the reader, so the rest of the screen still loads.
  for (std::string* file : {&name.FileName, &name.SourceFile, &name.Extra1, &name.Extra2})
    if (!IsPlainBaseName(*file)) file->clear();
}

// The file holds no counts: the array sizes alone decide how many records are read, so changing
// one shifts every line after it. Failure is not tested here; ReadScreenFile asks the reader once
// at the end.
void ReadChart(TTextReader& f, TScreenFileChart& chart) {
  ReadSettings(f, chart.Settings);
  for (TNameItemsRecord& block : chart.Items) {
    ReadNameItems(f, block);
    for (TAverageData& average : block.Averages) ReadAverageRecord(f, average);
    for (TTrendData& trend : block.Trends) ReadTrendRecord(f, trend);
  }
  for (TLineData& line : chart.Lines) ReadLineRecord(f, line);
  // The Fibonacci, Gann and speed line sets go through TLineData&, so a file stores only the
  // fields of a plain line for them.
  for (TLineData& set : chart.Fibonacci) ReadLineRecord(f, set);
  for (TLineData& set : chart.Gann) ReadLineRecord(f, set);
  for (TLineData& set : chart.SpeedLines) ReadLineRecord(f, set);
  for (TTextData& text : chart.Texts) ReadTextRecord(f, text);
}

// From the drawn lines on, a chart takes a fixed number of lines: 210 lines and 30 sets of 11
// lines each, then 210 texts of 10, which is 2310 + 330 + 2100 = 4740. Adding a field to one of
// these records therefore changes kScreenFileLines as well.
void WriteChart(TTextWriter& f, const TScreenFileChart& chart) {
  WriteSettings(f, chart.Settings);
  for (const TNameItemsRecord& block : chart.Items) {
    WriteNameItems(f, block);
    for (const TAverageData& average : block.Averages) WriteAverageRecord(f, average);
    for (const TTrendData& trend : block.Trends) WriteTrendRecord(f, trend);
  }
  for (const TLineData& line : chart.Lines) WriteLineRecord(f, line);
  for (const TLineData& set : chart.Fibonacci) WriteLineRecord(f, set);
  for (const TLineData& set : chart.Gann) WriteLineRecord(f, set);
  for (const TLineData& set : chart.SpeedLines) WriteLineRecord(f, set);
  for (const TTextData& text : chart.Texts) WriteTextRecord(f, text);
}

// The screen's lists count from 1 and the record's arrays from 0, so slots[0] takes held[1] and,
// for 210 slots, slots[209] takes held[210]. N comes from the array, and held must reach at least
// that far.
template <class Slot, std::size_t N, class Held>
void CopyOut(const Held& held, std::array<Slot, N>& slots) {
  for (std::size_t k = 0; k < N; ++k) slots[k] = held[static_cast<int>(k) + 1];
}

// The reverse of CopyOut. Unused slots are copied too, so nothing the chart held in these places
// survives.
template <class Slot, std::size_t N, class Held>
void CopyIn(const std::array<Slot, N>& slots, Held& held) {
  for (std::size_t k = 0; k < N; ++k) held[static_cast<int>(k) + 1] = slots[k];
}

void TakeChart(const TChartData& chart, TScreenFileChart& out) {
  chart.GetSettings(out.Settings);
  for (int n = 1; n <= TChartData::kNames; ++n) {
    // Name n of the chart belongs to block n - 1 of the record; GiveChart uses the same shift.
    TNameItemsRecord& block = out.Items[n - 1];
    chart.NameItems[n].GetItems(block);
    block.Averages = chart.NameItems[n].Averages;
    block.Trends = chart.NameItems[n].Trends;
  }
  CopyOut(chart.Lines, out.Lines);
  CopyOut(chart.Fibonacci, out.Fibonacci);
  CopyOut(chart.Gann, out.Gann);
  CopyOut(chart.SpeedLines, out.SpeedLines);
  CopyOut(chart.Texts, out.Texts);
}

// Fills the chart's stored state only. The names' prices, the active name and the drawable flag
// are settled later by ApplyScreenFileRecord, when all charts have their records.
void GiveChart(const TScreenFileChart& in, TChartData& chart) {
  chart.ApplySettings(in.Settings);
  for (int n = 1; n <= TChartData::kNames; ++n) {
    const TNameItemsRecord& block = in.Items[n - 1];
    chart.NameItems[n].SetItems(block);
    chart.NameItems[n].Averages = block.Averages;
    chart.NameItems[n].Trends = block.Trends;
  }
  CopyIn(in.Lines, chart.Lines);
  CopyIn(in.Fibonacci, chart.Fibonacci);
  CopyIn(in.Gann, chart.Gann);
  CopyIn(in.SpeedLines, chart.SpeedLines);
  CopyIn(in.Texts, chart.Texts);
}

void ApplyScreenSettings(TScreenData& screen, const TScreenSettings& s) {
  screen.SetBackColour(s.BackColour);
  screen.SetBackStrength(s.BackStrength);
  screen.SetLineThickness(s.LineThickness);
  screen.SetLineColour(s.LineColour);
  screen.SetLogoColour(s.LogoColour);
  screen.SetLogoStrength(s.LogoStrength);
  screen.SetScaleColour(s.ScaleColour);
  screen.SetScalePosition(s.ScalePosition);
  screen.SetDateStyle(s.DateStyle);
  screen.SetLockDateScales(s.LockDateScales);
  screen.SetItemTextsInHeader(s.ItemTextsInHeader);
  screen.SetFullHeader(s.FullHeader);
  screen.SetSecondaryDateScales(s.SecondaryDateScales);
  // Copied last and as a whole, so that fields without a setter above, such as ChartCount and
  // SelectedChart, arrive too, and the screen's settings equal the saved ones whatever the setters
  // did.
  screen.MutableSettings() = s;
}

// A chart saved drawable: with its own date range it stays drawable only
// when the range is a proper one; otherwise its ranges follow its names,
// worked out afresh as the window works them out for a new chart, so that
// an indicator saved on its standard range (an RSI's 0 to 100) comes back
// on it rather than on the indicator's own lowest and highest values.
void CheckDrawable(TChartData& chart, const TChartSettings& saved) {
  if (!saved.Drawable) return;
  constexpr uint8_t kChosenDates = 1;
  if (saved.DateMode == kChosenDates) {
    // At least one date must lie between the two ends: 10 and 11 fail because 11 < 11 is false,
    // while 10 and 12 pass. The top value must be strictly above the bottom, or the chart would
    // have no height.
    chart.SetDrawable(saved.DateFrom + 1 < saved.DateTo && saved.ValueTop > saved.ValueBottom);
    return;
  }
  // Cleared first so that the saved flag cannot survive by itself: from here the chart is drawable
  // only if RecalcRanges makes it so.
  chart.SetDrawable(false);
  chart.RecalcRanges();
}

// Serves both failures of content, a file that is too short and one that does not parse. A file
// that cannot be read is reported by TellOpenFailure instead.
void TellCorrupt(const std::filesystem::path& file, const TStatus& why) {
  TaskMsgDlg("Corrupt Screen File",
             "File name: " + file.string() +
                 "\r\rEither this is not a screen file or the data is corrupt.\r\r" +
                 why.Sentence() + "\r\rThis screen cannot be loaded.",
             false, MsgKind::Warning, mbOK);
}

}  // namespace

// The vector gets its full size here, and the code that takes and applies records indexes it up to
// kCharts without a check, so it must keep that size.
TScreenFileRecord::TScreenFileRecord() : Charts(TScreenData::kCharts) {
  const TNameItemsRecord block = ResetBlock();
  for (TScreenFileChart& chart : Charts) chart.Items.fill(block);
  for (TNameRecord& name : Names) ClearNameRecord(name);
}

// Title, screen settings, the flag, the names and the charts follow in this order. Moving one of
// them here without the same move in ReadScreenFile would put values in the wrong fields or fail
// on a line that holds no number.
std::string ScreenFileBytes(const TScreenFileRecord& record) {
  TTextWriter f;
  WriteText(f, record.Title, kTitleChars);
  WriteScreenSettings(f, record.Settings);
  f.WriteBool(record.WithoutName);
  for (const TNameRecord& name : record.Names) WriteNameRecord(f, name);
  for (const TScreenFileChart& chart : record.Charts) WriteChart(f, chart);
  return f.Bytes();
}

TStatus ReadScreenFile(std::string bytes, TScreenFileRecord& record) {
  // Replaces whatever the caller's record held, so nothing of an earlier read shows through in
  // fields the file does not store.
  record = TScreenFileRecord();
  TTextReader f(std::move(bytes));
  record.Title = ReadText(f, kTitleChars);
  ReadScreenSettings(f, record.Settings);
  record.WithoutName = ReadFlag(f);
  for (TNameRecord& name : record.Names) {
    ReadNameRecord(f, name);
    DropFolderNames(name);
  }
  for (TScreenFileChart& chart : record.Charts) ReadChart(f, chart);
  // One test is enough, because a reader that has failed stays failed through the remaining reads.
  // Lines after the last chart are not looked at.
  if (f.Failed()) return TStatus::Of(StatusCode::Damaged, f.FailReason());
  return TStatus::Ok();
}

void TakeScreenFileRecord(const TScreenData& screen, bool withoutName, TScreenFileRecord& record) {
  record.Title = Current(fkScreen).Description;
  record.WithoutName = withoutName;
  record.Settings = screen.Settings();
  for (int n = 1; n <= TScreenData::kNames; ++n) screen.Names[n].GetRecord(record.Names[n - 1]);
  // Only the copy in the record is cleared; the screen keeps its name 1.
  if (withoutName) ClearNameRecord(record.Names[0]);
  for (int i = 1; i <= TScreenData::kCharts; ++i) TakeChart(screen.Chart(i), record.Charts[i - 1]);
}

void ApplyScreenFileRecord(TScreenData& screen, const TScreenFileRecord& record,
                           INameLoader& loader) {
  screen.Reset();
  SetCurrentDescription(fkScreen, record.Title);
  ApplyScreenSettings(screen, record.Settings);
  for (int n = 1; n <= TScreenData::kNames; ++n) {
    TNameRecord name = record.Names[n - 1];
    if (n == 1 && record.WithoutName) ClearNameRecord(name);
    // When slot 1 has no name, as in a file saved without it, the screen's FixedName takes its
    // place, and the saved charts open on that name.
    if (n == 1 && name.Name.empty()) name = screen.FixedName;
    TNameData data;
    data.SetRecord(name);
    screen.SetScreenName(n, data);
  }
  for (int i = 1; i <= TScreenData::kCharts; ++i) GiveChart(record.Charts[i - 1], screen.Chart(i));
  // Must follow the charts' records, because the reload ends by copying the names into the charts
  // and refitting ranges and trend lines by the settings just applied. The list of names that
  // failed is not used here, so a missing name does not stop the load.
  screen.ReloadNames(loader);
  // ActiveName is the saved one, put into the chart's settings by GiveChart, so this cannot run
  // before that step.
  for (int i = 1; i <= TScreenData::kCharts; ++i)
    screen.Chart(i).ActivateName(screen.Chart(i).Settings().ActiveName);

  const TScreenSettings& s = record.Settings;
  // The number of charts is set before one of them is made active, and the layout runs when both
  // are known.
  screen.SetChartCount(s.ChartCount);
  screen.SetActiveChart(s.SelectedChart);
  screen.SetQuartersFlag(s.Quarters);
  screen.LayoutCharts();
  // The saved settings are passed rather than the chart's own, which the reload may have changed.
  // ChartCount must not exceed kCharts, as it indexes the record's charts.
  for (int i = 1; i <= s.ChartCount; ++i)
    CheckDrawable(screen.Chart(i), record.Charts[i - 1].Settings);
  // Read after CheckDrawable, since recalculating the ranges can change the dates that the locked
  // scales are to follow.
  const TChartSettings& selected = screen.SelectedChart().Settings();
  screen.SyncLockedDateScales(selected.DateTo, selected.DateFrom);
}

TStatus TScreenData::SaveScreenFile(const std::filesystem::path& file, bool withoutName) {
  if (file.empty()) return TStatus::Of(StatusCode::Refused, "the screen file has no name");
  // The live screen is tested, so this refusal also applies when the file is to be saved without
  // its name.
  if (Names[1].Record().Name.empty())
    return TStatus::Of(StatusCode::Refused, "the screen has no name to save");
  // Removes the legends from the live charts, not from a copy, and has to come before the record
  // is taken for the file to lack them.
  if (ScreenKind == kAutoPlotScreen)
    for (int i = 1; i <= SafeCount(); ++i) Chart(i).RemoveNameLegends(1);
  TScreenFileRecord record;
  TakeScreenFileRecord(*this, withoutName, record);
  return WriteFileSafely(file, ScreenFileBytes(record));
}

bool TScreenData::LoadScreenFile(const std::filesystem::path& file, INameLoader& loader) {
  // A complete file has 43390 lines of at least CR and LF, so 86780 bytes or more; anything below
  // this limit is refused without parsing.
  constexpr std::size_t kShortestFile = 100;
  if (file.empty()) return false;
  std::string bytes;
  if (const TStatus read = ReadWholeFile(file, bytes); !read.ok()) {
    // A file that does not exist gives false without a message, as an empty name does. Other read
    // errors are shown to the user here.
    if (read.code() != StatusCode::NotFound) TellOpenFailure(file.string(), read);
    return false;
  }
  if (bytes.size() < kShortestFile) {
    TellCorrupt(file, TStatus::Of(StatusCode::EndsEarly));
    return false;
  }
  TScreenFileRecord record;
  if (const TStatus read = ReadScreenFile(std::move(bytes), record); !read.ok()) {
    TellCorrupt(file, read);
    return false;
  }
  // Prepared only now, so that a damaged file leaves the screen as it was.
  Prepare();
  ApplyScreenFileRecord(*this, record, loader);
  return true;
}

}  // namespace tw
