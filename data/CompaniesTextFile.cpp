#include "data/CompaniesTextFile.h"

#include <algorithm>
#include <vector>

#include "base/DateSerial.h"
#include "base/TextWriter.h"
#include "data/CompaniesLines.h"

namespace tw {

namespace {

// The sort bytes: SortLetter, PrevSortLetter, LastSortLetter and "Y"/"N"
// for the two reverse flags. Sorts never reverse, so both read false.
void ReadFlagLine(const std::string& line, TDatePrices& image) {
  image.SortLetter = line.empty() ? 'M' : line[0];
  if (line.size() > 1) image.PrevSortLetter = line[1];
  if (line.size() > 2) image.LastSortLetter = line[2];
  image.Reversed = false;
  image.PrevReversed = false;
}

std::string FlagLine(const TDatePrices& image) {
  return {image.SortLetter, image.PrevSortLetter, image.LastSortLetter, image.Reversed ? 'Y' : 'N',
          image.PrevReversed ? 'Y' : 'N'};
}

// Reads the stored entries of order table t; false when the table had to
// be mended.
bool ReadOrderTable(TTextReader& f, long long stored, int t, TDatePrices& image) {
  std::vector<long long> entries(stored);
  for (long long& entry : entries) entry = f.ReadInteger();
  return image.TakeOrder(t, entries);
}

// Name records 1..NameCount; the surplus names of an overfull file pass
// through the scratch record.
TDatePricesName& RecordToRead(TDatePrices& image, long long i) {
  return image.Names[i <= image.NameCount ? i : 0];
}

// Somewhat more than a file of the table takes: the rows dominate, 15 lines
// of 106 bytes for the dates and for each name.
std::size_t ExpectedFileSize(const TDatePrices& image) {
  constexpr std::size_t kHeaderLines = 512, kPerName = 128, kRowLine = kRowChars + 2;
  return kHeaderLines + image.NameCount * (kPerName + kTableRows * kRowLine) +
         kTableRows * kRowLine;
}

// A damaged file keeps the names whose price rows were read whole, in file
// order; with none, the table is empty.
TCompaniesTextRead Damaged(TCompaniesTextRead result, TDatePrices& image, int wholeNames,
                           TStatus status) {
  const int kept = std::clamp(wholeNames, 0, image.NameCount);
  if (kept == 0) {
    image.Clear();
  } else {
    for (int n = kept + 1; n <= image.NameCount; ++n) TDatePrices::ClearName(image.Names[n]);
    image.NameCount = kept;
    for (int t = 1; t <= 2; ++t)
      for (int i = 0; i < static_cast<int>(image.Order[t].size()); ++i) image.Order[t][i] = i;
  }
  TDatePrices::ClearName(image.Names[0]);
  result.status = std::move(status);
  return result;
}

TStatus EndsEarly() { return TStatus::Of(StatusCode::EndsEarly, "the file ends early"); }

// A value that does not read at the very end was cut short.
TStatus ValueDoesNotRead(const TTextReader& f) {
  if (f.Eof()) return EndsEarly();
  return TStatus::Of(StatusCode::Damaged, "the file holds a value that does not read");
}

TStatus OutOfStep() {
  return TStatus::Of(StatusCode::Damaged, "the file's lines are out of step with its counts");
}

// Packed codes never hold CR, so one found in a row is damage the row was
// read with (a row ends only at CR LF); written, it would end the row's
// line and the file could not be read.
bool HoldsCr(const TDatePricesRows& rows) {
  for (int row = 1; row <= kTableRows; ++row)
    if (rows.Row(row).find('\r') != std::string_view::npos) return true;
  return false;
}

// A slot past the last date holds no value: one whose code holds a CR is
// given the empty code it stands for. Gives the first dated slot whose
// code holds a CR, or 0.
int EmptyUndatedCrs(TDatePricesRows& rows, int dateCount) {
  int dated = 0;
  for (int s = 1; s <= kMaxDates; ++s) {
    if (!IsDamagedCode(rows.CodeAt(s))) continue;
    if (s > dateCount)
      rows.PutCode(s, kEmptyCode);
    else if (dated == 0)
      dated = s;
  }
  return dated;
}

std::string DateOfSlot(const TDatePrices& image, int s) {
  return SerialToDateText(TDatePrices::DateOfSlotInRow(image.DateRow, s));
}

// A dated value that would end its line, named so that the user can type
// it again.
TStatus DamagedValue(const TDatePrices& image, const TDatePricesName* record, int s) {
  const std::string what = record ? "The price of " + record->Name +
                                        (record->Code.empty() ? "" : " (" + record->Code + ")") +
                                        " on " + DateOfSlot(image, s)
                                  : "The date in column " + std::to_string(s) + ", shown as " +
                                        DateOfSlot(image, s) + ",";
  const std::string remedy = record ? "Type that price again, or delete it, and save again."
                                    : "Delete that date and save again.";
  return TStatus::Of(StatusCode::Refused,
                     what +
                         " is stored damaged: its code holds a byte that would end its line, so "
                         "the file could not be read. " +
                         remedy);
}

// The date row and each name's rows, as stored but for the undated CRs
// emptied; a dated CR refuses the file.
TStatus WritePriceRows(TTextWriter& f, const TDatePrices& image) {
  if (!HoldsCr(image.DateRow)) {
    WriteDateRow(f, image.DateRow);
  } else {
    TDatePricesRows dateRow = image.DateRow;
    if (const int s = EmptyUndatedCrs(dateRow, image.DateCount))
      return DamagedValue(image, nullptr, s);
    WriteDateRow(f, dateRow);
  }
  for (int n = 1; n <= image.NameCount; ++n) {
    const TDatePricesName& record = image.Names[n];
    if (!HoldsCr(record.Close)) {
      WriteSeriesRows(f, record);
      continue;
    }
    TDatePricesName mended = record;
    if (const int s = EmptyUndatedCrs(mended.Close, image.DateCount))
      return DamagedValue(image, &record, s);
    WriteSeriesRows(f, mended);
  }
  return TStatus::Ok();
}

}  // namespace

TCompaniesTextRead ReadCompaniesText(TTextReader& f, TDatePrices& image) {
  TCompaniesTextRead result;
  result.header = ReadDataFileHeader(f, fkCompanies);
  if (!IsCompaniesTag(result.header.Tag))
    return Damaged(result, image, 0,
                   TStatus::Of(StatusCode::WrongKind, "this is not a Companies file"));
  const int version = result.header.Version;
  const TCompaniesCounts counts = ReadCompaniesCounts(f);
  result.resortOnLoad = counts.resortOnLoad;
  const long long names = counts.names;
  const long long dates = counts.dates;
  if (f.Failed()) return Damaged(result, image, 0, ValueDoesNotRead(f));
  if (IsAbsurdCount(names, kMaxNames) || IsAbsurdCount(dates, kMaxDates))
    return Damaged(
        result, image, 0,
        TStatus::Of(StatusCode::BadCount, "the file holds an impossible number of entries"));

  const int rows = CompaniesRowsOfVersion(version);
  result.storedNameCount = static_cast<int>(names);
  result.storedDateCount = static_cast<int>(dates);
  // Every name kept and the date row are read whole below (or the read
  // fails and clears what it did not finish).
  image.ClearForReader(result.storedNameCount);
  image.DateCount = std::min(result.storedDateCount, rows * kSlotsPerRow);

  for (long long i = 1; i <= names; ++i) ReadNameHeader(f, version, RecordToRead(image, i));
  const bool firstWhole = ReadOrderTable(f, names, 1, image);
  const bool secondWhole = ReadOrderTable(f, names, 2, image);
  result.orderRepaired = !firstWhole || !secondWhole;
  ReadFlagLine(f.ReadLine(), image);
  if (f.Failed()) return Damaged(result, image, 0, ValueDoesNotRead(f));
  if (!ReadDateRow(f, rows, image.DateRow)) return Damaged(result, image, 0, EndsEarly());
  image.TrimDateCount();
  // Newer versions end with two lines of their own, so a file cut inside
  // its last row is caught as well; a name is whole only when the file
  // goes on after its rows.
  const bool trailer = version > 4;
  int wholeNames = 0;
  for (long long i = 1; i <= names; ++i) {
    const bool present = ReadSeriesRows(f, rows, RecordToRead(image, i));
    if (!present || (f.Eof() && (trailer || i < names)))
      return Damaged(result, image, wholeNames, EndsEarly());
    if (i <= image.NameCount) wholeNames = static_cast<int>(i);
  }
  // The reader cleared the scratch record; only the surplus names of an
  // overfull file went through it since.
  if (names > image.NameCount) TDatePrices::ClearName(image.Names[0]);
  if (trailer && f.Eof()) return Damaged(result, image, wholeNames, EndsEarly());
  if (trailer && EndOutOfStep(f)) return Damaged(result, image, 0, OutOfStep());
  result.status = TStatus::Ok();
  return result;
}

TFileBytes CompaniesTextBytes(const TDataFileHeader& header, bool resortOnLoad,
                              const TDatePrices& image) {
  TTextWriter f;
  f.Reserve(ExpectedFileSize(image));
  WriteDataFileHeader(f, fkCompanies, header);
  f.WriteLine();
  f.WriteBool(resortOnLoad);
  f.WriteLine();
  f.WriteInteger(image.NameCount);
  f.WriteInteger(image.DateCount);
  WriteBlankLines(3, f);
  for (int n = 1; n <= image.NameCount; ++n) WriteNameHeader(f, image.Names[n]);
  for (int t = 1; t <= 2; ++t)
    for (int i = 1; i <= image.NameCount; ++i) f.WriteInteger(image.Order[t][i]);
  f.WriteLine(FlagLine(image));
  if (TStatus rows = WritePriceRows(f, image); !rows.ok()) return {std::move(rows), {}};
  f.WriteLine("0");
  f.WriteLine("M");
  return f.Finish();
}

}  // namespace tw
