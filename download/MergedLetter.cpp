/*
 * Feeds the source files, in the order given, name by name into one table in memory. When that
 * table is full and the next name is new to it, it is written to the work folder and an empty one
 * with the following number takes over; the last is written after the final file. A slot map leads
 * from the dates of the source file to those of the table, and has to be made again whenever
 * either of them changes.
 */
#include "download/MergedLetter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/DateSerial.h"
#include "base/FileOps.h"
#include "base/TextCompare.h"
#include "data/CompaniesFileReading.h"
#include "download/MergeGauge.h"

namespace tw {

namespace {

// Rounded to the nearest: 2 of 3 gives 67. A whole of 0 counts as finished.
int Percent(int part, int whole) {
  return whole > 0 ? static_cast<int>(std::nearbyint(100.0 * part / whole)) : 100;
}

// Adds to into the dates of from that it lacks, and maps each slot of from
// to the slot of its date in into. False when into would need more than
// 780 dates, which would push its oldest prices out.
bool MapDates(const TDatePrices& from, TDatePrices& into, std::vector<int>& slots) {
  // Slots count from 1, so element 0 stays unused.
  std::vector<std::string> dates(static_cast<std::size_t>(from.DateCount) + 1);
  int missing = 0;
  for (int s = 1; s <= from.DateCount; ++s) {
    dates[s] = SerialToDateText(TDatePrices::DateOfSlotInRow(from.DateRow, s));
    if (dates[s].empty()) return false;
    if (into.SlotOfDate(dates[s]) == 0) ++missing;
  }
  // Counting before adding leaves into unchanged on a refusal. With 700 dates in into and 100 in
  // from, 30 of them shared, 70 are missing and 770 fit; with 10 shared it would take 790.
  if (into.DateCount + missing > kMaxDates) return false;
  for (int s = 1; s <= from.DateCount; ++s) {
    int slot = into.SlotOfDate(dates[s]);
    if (slot == 0) into.DateFindOrAdd(dates[s], slot);
  }
  // Mapped only once every date is in, as an added date moves later ones.
  slots.assign(dates.size(), 0);
  for (int s = 1; s <= from.DateCount; ++s) slots[s] = into.SlotOfDate(dates[s]);
  return true;
}

// Either case of the letter counts; an empty name does not, and so goes to the '#' file.
bool StartsWithA(const std::string& name) { return !name.empty() && FoldCase(name[0]) == 'a'; }

// Deletes every name for which test does not give wanted.
void KeepNames(TDatePrices& table, bool (*test)(const std::string&), bool wanted) {
  // Counting down, so that a deletion does not renumber the records still to be tested.
  for (int n = table.NameCount; n >= 1; --n)
    if (test(table.Names[n].Name) != wanted) table.DeleteNameRecord(n);
}

}  // namespace

// The merged file that names go into now.
class TMergedLetter::TTemporary {
 public:
  explicit TTemporary(int number) : Number(number) {}

  // A name merged from each file in turn.
  void CopyName(const TDatePrices& from, int n) {
    // The slots must already be those of this file in this table: MapDatesOf comes before the
    // first CopyName.
    const TDatePricesName& source = from.Names[n];
    const auto held = records_.find(source.Name);
    if (held == records_.end()) {
      AddName(from, n);
    } else {
      JoinPrices(from, n, held->second);
    }
  }
  bool Holds(const std::string& name) const { return records_.count(name) > 0; }
  bool MapDatesOf(const TDatePrices& from) { return MapDates(from, *Table, slots_); }

  int Number;
  std::unique_ptr<TDatePrices> Table = std::make_unique<TDatePrices>();

 private:
  // A new name takes its record and its price codes as they are.
  void AddName(const TDatePrices& from, int n) {
    const TDatePricesName& source = from.Names[n];
    // A price code has meaning only together with its name's exponent, so the exponent goes along
    // and the codes need no conversion.
    const int t = AppendSeriesName(*Table, source.Name, source.Code, source.PriceExponent);
    Table->Names[t].VolumeExponent = source.VolumeExponent;
    Table->Names[t].VolumeScale = source.VolumeScale;
    for (int s = 1; s <= from.DateCount; ++s)
      Table->PutValueCode(kSeriesClose, t, from.ValueCodeAt(kSeriesClose, n, s), slots_[s]);
    records_.emplace(source.Name, t);
  }
  // The same name in two files of a series: the prices join in one name,
  // whose range widens when the other file's prices need it.
  void JoinPrices(const TDatePrices& from, int n, int t) {
    double largest = 0;
    for (int s = 1; s <= from.DateCount; ++s)
      largest = std::max(largest, from.ValueAt(kSeriesClose, n, s));
    // The range is widened before any price is stored, as the two files may have scaled the name
    // differently; for the same reason prices are joined as values, not as codes.
    Table->LowerExponentToFit(t, largest);
    for (int s = 1; s <= from.DateCount; ++s) {
      double price = from.ValueAt(kSeriesClose, n, s);
      // On a date both files have, the later file's price replaces the earlier one: 12.5 then 13
      // gives 13. A 0 is no price and leaves the 12.5.
      if (price > 0) Table->SetValue(kSeriesClose, t, price, slots_[s]);
    }
  }

  // Record numbers in Table by name, right only until WriteCurrent deletes names from it.
  std::map<std::string, int, TextLess> records_;
  std::vector<int> slots_;  // of the file being merged
};

TMergedLetter::TMergedLetter(const TCompaniesSeries& series, int letter, std::filesystem::path work,
                             TMergeGauge& gauge, std::function<bool()> stopRequested)
    : series_(series),
      letter_(letter),
      work_(std::move(work)),
      gauge_(gauge),
      stopRequested_(std::move(stopRequested)) {}

// Defined here because unique_ptr needs the complete TTemporary to delete it.
TMergedLetter::~TMergedLetter() = default;

TMergeStep TMergedLetter::Make(const std::vector<int>& numbers, bool splitHash) {
  splitHash_ = splitHash;
  stopped_ = false;
  files_.clear();
  current_.reset();
  if (TMergeStep started = StartNext(); !started.ok()) return started;
  const int count = static_cast<int>(numbers.size());
  for (int i = 0; i < count; ++i) {
    TMergeStep merged = MergeFile(numbers[i], i, count);
    // A stop comes back as ok, so callers must ask Stopped() too; the table in progress is then
    // not written.
    if (!merged.ok() || stopped_) return merged;
  }
  return WriteCurrent();
}

TMergeStep TMergedLetter::MergeFile(int number, int index, int count) {
  const std::string name = series_.FileName(letter_, number);
  gauge_.SetFile(name, Percent(index + 1, count));
  auto from = std::make_unique<TDatePrices>();
  if (TStatus read = ReadCompaniesFileImage(series_.PathOf(letter_, number), *from); !read.ok())
    return {"reading " + name, std::move(read)};
  bool mapped = false;
  for (int i = 1; i <= from->NameCount; ++i) {
    const int n = from->Order[1][i];
    const std::string& merging = from->Names[n].Name;
    gauge_.SetName(merging, Percent(i, from->NameCount));
    // A full table still takes more prices for a name it holds; only a 491st name starts the next
    // file.
    if (current_->Table->NameCount >= kFullAt && !current_->Holds(merging)) {
      if (TMergeStep next = StartNext(); !next.ok()) return next;
      mapped = false;
    }
    // Mapped as late as the first copy, so a file whose first name opens a new table does not add
    // its dates to the full one.
    if (!mapped && !(mapped = current_->MapDatesOf(*from)))
      return {"merging " + name,
              TStatus::Of(StatusCode::Refused,
                          "the files hold more dates together than one file can (780)")};
    current_->CopyName(*from, n);
    if (stopRequested_()) {
      stopped_ = true;
      return {};
    }
  }
  return {};
}

TMergeStep TMergedLetter::StartNext() {
  int number = 1;
  if (current_) {
    if (TMergeStep written = WriteCurrent(); !written.ok()) return written;
    number = current_->Number + 1;
  }
  // The full table is already written by now, so a refusal after file 98 leaves files for
  // RemoveMade.
  if (number > TCompaniesSeries::kLastNumber)
    return {
        "merging " + series_.FileName(letter_, TCompaniesSeries::kLastNumber),
        TStatus::Of(StatusCode::Refused, "the names need more than " +
                                             std::to_string(TCompaniesSeries::kLastNumber) +
                                             " files of " + std::to_string(kFullAt) + " names")};
  current_ = std::make_unique<TTemporary>(number);
  return {};
}

TMergeStep TMergedLetter::WriteCurrent() {
  TDatePrices& table = *current_->Table;
  const int number = current_->Number;
  // Looked up in the Companies folder for each number: with only '#' file 2 there, merged file 1
  // is split and file 2 keeps all its names.
  if (splitHash_ && !Files().Exists(series_.PathOf(0, number))) {
    auto hash = std::make_unique<TDatePrices>(table);
    KeepNames(*hash, StartsWithA, false);
    // The table no longer matches records_ after this, which holds because no name is added once a
    // table is written.
    KeepNames(table, StartsWithA, true);
    if (TMergeStep written = Write(0, number, TCompaniesSeries::Description(0, true), *hash);
        !written.ok())
      return written;
  }
  return Write(letter_, number, TCompaniesSeries::Description(letter_, true), table);
}

TMergeStep TMergedLetter::Write(int letter, int number, const std::string& description,
                                TDatePrices& table) {
  const std::string name = series_.FileName(letter, number);
  TDataFileHeader header;
  header.Description = description;
  if (TStatus written = WriteSeriesFile(work_ / name, header, table, false); !written.ok())
    return {"writing the merged file " + name, std::move(written)};
  // Listed only after a successful write, with the count left after any split.
  files_.push_back({name, table.NameCount});
  return {};
}

void TMergedLetter::RemoveMade() {
  for (const TMergedFile& file : files_)
    if (Files().Exists(work_ / file.Name)) (void)Files().Remove(work_ / file.Name);
}

}  // namespace tw
