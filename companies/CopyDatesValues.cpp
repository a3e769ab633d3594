#include "companies/CopyDatesValues.h"

#include <algorithm>
#include <optional>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PackedValue.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "companies/BusyScope.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/DateColumnBatch.h"
#include "data/NamesIndexLink.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// A stored price below this counts as no price.
constexpr double kNoPrice = 1e-6;

// The largest price that any range holds.
double WidestRangeMaximum() {
  return kLargestValueCode / ScaleOfExponent(kLowestExponent) + 0.0001;
}

double DateOfSlot(const TDatePrices& table, int s) {
  return TDatePrices::DateOfSlotInRow(table.DateRow, s);
}

// The slot holding the day serial; 0 when the file lacks it.
int SlotOfSerial(const TDatePrices& table, double serial) {
  int low = 1, high = table.DateCount;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const double date = DateOfSlot(table, middle);
    if (date == serial) return middle;
    if (date < serial)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return 0;
}

// Why a price is rounded to fit the file.
constexpr const char* kFiguresKept =
    "A name keeps about five figures of a price: the larger its prices, the fewer decimals it "
    "keeps.";

void TellTooLarge(const TPricesNotKept& notKept, const std::string& targetName) {
  std::string maximum;
  TDatePrices::MaximumText(kLowestExponent, maximum);
  TaskMsgDlg("Prices Not Copied",
             TooLargeLine(notKept) + "\r\rThe largest price a name can hold is " + maximum + ": " +
                 (notKept.TooLarge == 1 ? "this price has" : "these prices have") +
                 " not been copied into [" + targetName + "].",
             true, MsgKind::Warning, mbOK);
}

// Lines of a history that did not read and prices left out at the
// question, with the line of the prices rounded to fit the file (empty:
// none or told already).
void TellLeftOut(const TCopyPricesResult& result, const std::string& rounded,
                 const std::string& targetName) {
  std::string text = LinesLeftOutText(result.LinesLeftOut, result.FirstLineLeftOut);
  const auto add = [&text](const std::string& paragraph) {
    if (!paragraph.empty()) text += (text.empty() ? "" : "\r\r") + paragraph;
  };
  if (result.Rounding.Count > 0 && !result.RoundingStored)
    add(RoundingLeftOutText(result.Rounding));
  add(rounded);
  // Every price may have been left out: the ending never claims a copy.
  add(result.PricesStored > 0 ? "The other prices have been copied into [" + targetName + "]."
                              : "No price has been copied into [" + targetName + "].");
  TaskMsgDlg(result.FromHistory ? "Lines Left Out" : "Prices Left Out", text, true,
             MsgKind::Warning, mbOK);
}

}  // namespace

TCopyDatesValues::TCopyDatesValues(TCompanies& companies, TGenSwitch& gen)
    : companies_(companies), gen_(gen) {}

TDatePrices& TCopyDatesValues::Table() const { return *companies_.Prices; }

void TCopyDatesValues::SetSourceFile(const std::filesystem::path& file, const std::string& name) {
  bufferMode_ = false;
  sourceFile_ = file;
  sourceName_ = name.substr(0, kNameChars);
  sourceLabel_ = sourceName_;
  sourceFound_ = false;
}

void TCopyDatesValues::SetBufferSource(const std::string& label, int priceExponent,
                                       int volumeExponent) {
  bufferMode_ = true;
  sourceFile_.clear();
  sourceName_ = label.substr(0, kNameChars);
  sourceLabel_ = label;
  sourceFound_ = false;
  TDatePrices::ClearName(source_);
  source_.PriceExponent = std::clamp(priceExponent, kLowestExponent, kHighestExponent);
  source_.PriceScale = ScaleOfExponent(source_.PriceExponent);
  source_.VolumeExponent = std::clamp(volumeExponent, kLowestExponent, kHighestExponent);
  source_.VolumeScale = ScaleOfExponent(source_.VolumeExponent);
}

void TCopyDatesValues::FindTargetName() { SetTargetText(sourceName_); }

void TCopyDatesValues::SetTargetText(const std::string& text) {
  // A blank at either end would make a second name that looks like one
  // the file holds.
  targetText_ = std::string(TrimSpaces(TrimSpaces(text).substr(0, kNameChars)));
  // Names are unique in a file without regard to case, so a name typed in
  // another case is that name, never a second one.
  target_ = targetText_.empty() ? 0 : companies_.IndexOfName(targetText_);
}

bool TCopyDatesValues::LoadSourcePrices() {
  if (bufferMode_) {
    sourceFound_ = true;
    return true;
  }
  TPriceImport& import = companies_.Import;
  import.Clear();
  TDatePricesRows dates;
  int count = 0;
  FindSourceName(dates, count);
  sourceFound_ = !source_.Name.empty();
  for (int s = 1; s <= count && import.RowCount < kMaxImportRows; ++s) {
    const double price = DecodeTwoCharValue(source_.Close.CodeAt(s)) / source_.PriceScale;
    if (!(price > kNoPrice)) continue;
    TCopyDatePrice& row = import.Rows[++import.RowCount];
    row = {};
    row.DaySerial = TDatePrices::DateOfSlotInRow(dates, s);
    row.Values[kSeriesClose] = price;
  }
  source_.Close.Clear();
  return sourceFound_;
}

void TCopyDatesValues::FindSourceName(TDatePricesRows& dates, int& count) {
  if (sourceTable_ == nullptr) {
    FindNameInCompaniesFile(companies_, sourceFile_, sourceName_, source_, dates, count, {});
    return;
  }
  TDatePrices::ClearName(source_);
  dates.Clear();
  count = 0;
  const TDatePrices& table = *sourceTable_;
  for (int n = 1; n <= table.NameCount; ++n)
    if (SameText(table.Names[n].Name, sourceName_)) {
      source_ = table.Names[n];
      dates = table.DateRow;
      count = table.DateCount;
      return;
    }
}

bool TCopyDatesValues::IsEmptyAt(int s) const {
  return NewName() || !(Table().ValueAt(kSeriesClose, target_, s) >= kNoPrice);
}

TCopyCounts TCopyDatesValues::CountChanges() const {
  const TDatePrices& table = Table();
  const TPriceImport& import = companies_.Import;
  TCopyCounts counts;
  counts.ExistingDates = table.DateCount;
  // Both run in ascending date order, so one pass over each will do.
  int i = 1;
  for (int s = 1; s <= table.DateCount; ++s) {
    const double date = DateOfSlot(table, s);
    while (i <= import.RowCount && import.Rows[i].DaySerial < date) ++i;
    const bool priced = !IsEmptyAt(s);
    if (priced) ++counts.ExistingPrices;
    if (i <= import.RowCount && import.Rows[i].DaySerial == date &&
        import.Rows[i].Values[kSeriesClose] > 0)
      ++(priced ? counts.Replacing : counts.Filling);
  }
  // A full file takes no date older than all of its own.
  const bool full = table.DateCount >= kMaxDates;
  const double oldest = table.DateCount > 0 ? DateOfSlot(table, 1) : 0;
  for (int r = 1; r <= import.RowCount; ++r) {
    const TCopyDatePrice& row = import.Rows[r];
    if (row.Values[kSeriesClose] > 0 && SlotOfSerial(table, row.DaySerial) == 0 &&
        !(full && row.DaySerial < oldest))
      ++counts.NewDates;
  }
  return counts;
}

bool TCopyDatesValues::CreateTarget() {
  TDatePrices& table = Table();
  if (table.NameCount >= kMaxNames) return false;
  companies_.AddNameSlot(table.NameCount + 1);
  target_ = table.NameCount;
  TDatePricesName& record = table.Names[target_];
  record.Name = targetText_;
  record.Code = source_.Code;
  record.PriceExponent = source_.PriceExponent;
  record.PriceScale = source_.PriceScale;
  record.VolumeExponent = source_.VolumeExponent;
  record.VolumeScale = source_.VolumeScale;
  int position = 0;
  table.SortNameOrder(1, position);
  AddNameToIndex(Current(fkCompanies).Name, record.Name, record.Code, {});
  return true;
}

std::vector<double> TCopyDatesValues::AskBeforeRounding(const TCopyChoices& choices,
                                                        TCopyPricesResult& result) {
  const TDatePrices& table = Table();
  const TPriceImport& import = companies_.Import;
  std::vector<TDatePrices::TSlotPrice> prices;
  std::vector<double> dates;
  for (int r = 1; r <= import.RowCount; ++r) {
    const TCopyDatePrice& row = import.Rows[r];
    const double price = row.Values[kSeriesClose];
    if (!(price > 0) || !(price < WidestRangeMaximum())) continue;
    const int s = SlotOfSerial(table, row.DaySerial);
    if (s == 0 ? !choices.AddNewDates : !(choices.Overwrite || IsEmptyAt(s))) continue;
    prices.push_back({s, price});
    dates.push_back(row.DaySerial);
  }
  const TDatePrices::TRunRounding plan = table.PlanRunRounding(target_, prices);
  if (plan.Coarsening.empty()) return {};
  result.Rounding =
      RoundingPricesOf(table, target_, prices, plan, SerialToDateText(dates[plan.Largest]));
  // With nobody to ask, the prices the name would otherwise keep are kept:
  // nothing is agreed to on the user's behalf.
  result.RoundingStored =
      !gen_.Quiet() &&
      AskStoreRounding(result.Rounding,
                       result.Rounding.Count == 1 ? "No leaves it out." : "No leaves them out.");
  if (result.RoundingStored) return {};
  std::vector<double> leftOut;
  for (const std::size_t i : plan.Coarsening) leftOut.push_back(dates[i]);
  return leftOut;
}

bool TCopyDatesValues::PlanStores(const TCopyChoices& choices, const std::vector<double>& leftOut,
                                  std::vector<TStore>& stores, TCopyPricesResult& result) {
  TDatePrices& table = Table();
  const TPriceImport& import = companies_.Import;
  // Every other name's prices move once for all the dates added; the
  // target's move at once, as IsEmptyAt reads them. Not while a question
  // is open: the windows behind it show every name's prices.
  std::optional<TDateColumnBatch> batch;
  if (!choices.AskBeforeAdding) batch.emplace(table, target_);
  for (int r = 1; r <= import.RowCount; ++r) {
    const TCopyDatePrice& row = import.Rows[r];
    const double price = row.Values[kSeriesClose];
    // A row without a price adds no date either, so the counts and the
    // file agree and a full file never drops a date for nothing.
    if (!(price > 0)) continue;
    if (!(price < WidestRangeMaximum())) {
      result.NotKept.AddTooLarge(table.Names[target_].Name, CurrentFileName(fkCompanies));
      continue;
    }
    // Both run in ascending date order.
    if (std::binary_search(leftOut.begin(), leftOut.end(), row.DaySerial)) continue;
    int s = SlotOfSerial(table, row.DaySerial);
    if (s == 0) {
      if (!choices.AddNewDates) continue;
      const std::string date = SerialToDateText(row.DaySerial);
      // A date the two-digit years cannot name would land on another.
      if (DateTextToSerial(date) != row.DaySerial) continue;
      if (choices.AskBeforeAdding) {
        const int answer = TaskMsgDlg("Add New Date", "Add this new date to file: " + date + "?",
                                      true, MsgKind::Confirmation, mbYesNoCancel);
        if (answer == mrCancel) return false;
        if (answer != mrYes) continue;
      }
      table.DateFindOrAdd(date, s);
      // Older than every date of a full file: left out.
      if (s == 0) continue;
      ++result.DatesAdded;
    }
    if (choices.Overwrite || IsEmptyAt(s)) stores.push_back({row.DaySerial, price});
  }
  return true;
}

void TCopyDatesValues::StorePrices(const std::vector<TStore>& stores, TCopyPricesResult& result) {
  TDatePrices& table = Table();
  std::vector<TDatePrices::TSlotPrice> prices;
  for (const TStore& store : stores) {
    // A date added early may have made way for a later one in a full file.
    const int s = SlotOfSerial(table, store.Serial);
    if (s > 0) prices.push_back({s, store.Price});
  }
  const TDatePrices::TRunStored stored = table.StorePrices(target_, prices);
  result.PricesStored += stored.Stored;
  if (stored.Rounded > 0)
    result.NotKept.AddRounded(table.Names[target_].Name, CurrentFileName(fkCompanies),
                              table.Names[target_].PriceExponent, stored.Rounded);
}

TCopyPricesResult TCopyDatesValues::CopyPrices(const TCopyChoices& choices) {
  TCopyPricesResult result;
  if (!Current(fkCompanies).Loaded) {
    result.Outcome = TCopyOutcome::NotLoaded;
    return result;
  }
  if (!sourceFound_) {
    result.Outcome = TCopyOutcome::SourceMissing;
    return result;
  }
  if (targetText_.empty()) {
    result.Outcome = TCopyOutcome::TargetMissing;
    return result;
  }
  TBusyScope busy(gen_);
  if (NewName()) {
    if (!CreateTarget()) {
      result.Outcome = TCopyOutcome::FileFull;
      return result;
    }
    result.NameCreated = true;
  }
  if (bufferMode_) {
    result.FromHistory = true;
    result.LinesLeftOut = companies_.Import.LinesLeftOut;
    result.FirstLineLeftOut = companies_.Import.FirstLineLeftOut;
  }
  const std::vector<double> leftOut = AskBeforeRounding(choices, result);
  std::vector<TStore> stores;
  if (!PlanStores(choices, leftOut, stores, result)) result.Outcome = TCopyOutcome::Cancelled;
  StorePrices(stores, result);
  if (result.Changed()) {
    ReloadAll = true;
    gen_.FileModified(fkCompanies);
    if (FileChanged) FileChanged();
  }
  return result;
}

void ShowCopyOutcome(const TCopyPricesResult& result, const std::string& sourceName,
                     const std::string& targetName) {
  switch (result.Outcome) {
    case TCopyOutcome::SourceMissing:
      TaskMsgDlg("Name Not Found",
                 "The name [" + sourceName + "] is not in the file to copy from.\r\r" +
                     "Nothing has been copied.",
                 true, MsgKind::Warning, mbOK);
      return;
    case TCopyOutcome::TargetMissing:
      TaskMsgDlg("Name Not Found",
                 "The name [" + targetName + "] is not in the Companies file.\r\r" +
                     "Nothing has been copied.",
                 true, MsgKind::Warning, mbOK);
      return;
    case TCopyOutcome::FileFull:
      TaskMsgDlg("Companies File Full",
                 "The Companies file holds " + std::to_string(kMaxNames) +
                     " names; there is no room for the new name [" + targetName + "].\r\r" +
                     "Nothing has been copied.",
                 true, MsgKind::Warning, mbOK);
      return;
    default:
      break;
  }
  if (result.NotKept.TooLarge > 0) TellTooLarge(result.NotKept, targetName);
  const std::string rounded = RoundedLine(result.NotKept);
  const bool roundedHeld = result.Rounding.Count > 0 && result.RoundingStored;
  const bool leftOut =
      result.LinesLeftOut > 0 || (result.Rounding.Count > 0 && !result.RoundingStored);
  // The prices rounded to fit the file are told with the other news of
  // the copy, or alone.
  if (roundedHeld)
    TaskMsgDlg("Prices Rounded",
               RoundedText(result.Rounding) + (rounded.empty() ? "" : "\r\r" + rounded), true,
               MsgKind::Information, mbOK);
  else if (!leftOut && !rounded.empty())
    TaskMsgDlg("Prices Rounded", rounded + "\r\r" + kFiguresKept, true, MsgKind::Information, mbOK);
  if (leftOut) TellLeftOut(result, roundedHeld ? std::string() : rounded, targetName);
}

std::string LinesLeftOutText(int count, const std::string& firstLine, std::string_view file,
                             std::string_view readAs) {
  if (count <= 0) return {};
  // The line is shown as read, but short and with no control characters
  // that would break the message.
  constexpr std::size_t kShownChars = 60;
  std::string shown = firstLine.substr(0, kShownChars);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (firstLine.size() > kShownChars) shown += "...";
  return std::to_string(count) + (count == 1 ? " line" : " lines") + " of " + std::string(file) +
         " could not be read as " + std::string(readAs) + " and " + (count == 1 ? "has" : "have") +
         " been left out. " + (count == 1 ? "It reads:" : "The first reads:") + "\r      " + shown;
}

}  // namespace tw
