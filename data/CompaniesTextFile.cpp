#include "data/CompaniesTextFile.h"

#include <algorithm>
#include <vector>

#include "core/TextWriter.h"
#include "data/CompaniesLines.h"

namespace tw {

namespace {

// A stored count this far above its capacity is garbage, not a surplus.
bool IsAbsurdCount(long long count, int capacity) { return count < 0 || count > 5LL * capacity; }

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

TCompaniesTextRead Damaged(TCompaniesTextRead result, TDatePrices& image) {
  image.Clear();
  result.status = TCompaniesTextRead::Damaged;
  return result;
}

}  // namespace

TCompaniesTextRead ReadCompaniesText(TTextReader& f, TDatePrices& image) {
  TCompaniesTextRead result;
  image.Clear();
  result.header = ReadDataFileHeader(f, fkCompanies);
  if (!IsCompaniesTag(result.header.Tag)) {
    result.status = TCompaniesTextRead::NotCompanies;
    return result;
  }
  const int version = result.header.Version;
  SkipLines(1, f);
  result.resortOnLoad = ReadBoolLine(f);
  SkipLines(1, f);
  const long long names = f.ReadInteger();
  const long long dates = f.ReadInteger();
  SkipLines(3, f);
  if (f.Failed() || IsAbsurdCount(names, kMaxNames) || IsAbsurdCount(dates, kMaxDates))
    return Damaged(result, image);

  const int rows = CompaniesRowsOfVersion(version);
  result.storedNameCount = static_cast<int>(names);
  result.storedDateCount = static_cast<int>(dates);
  image.NameCount = std::min<int>(result.storedNameCount, kMaxNames);
  image.DateCount = std::min(result.storedDateCount, rows * kSlotsPerRow);

  for (long long i = 1; i <= names; ++i) ReadNameHeader(f, version, RecordToRead(image, i));
  const bool firstWhole = ReadOrderTable(f, names, 1, image);
  const bool secondWhole = ReadOrderTable(f, names, 2, image);
  result.orderRepaired = !firstWhole || !secondWhole;
  ReadFlagLine(f.ReadLine(), image);
  bool complete = ReadDateRow(f, rows, image.DateRow);
  image.TrimDateCount();
  for (long long i = 1; i <= names; ++i)
    complete = ReadSeriesRows(f, rows, RecordToRead(image, i)) && complete;
  TDatePrices::ClearName(image.Names[0]);
  // Newer versions end with two lines of their own, so a file cut inside
  // its last row is caught as well.
  if (version > 4) complete = complete && !f.Eof();
  if (f.Failed() || !complete) return Damaged(result, image);
  result.status = TCompaniesTextRead::Done;
  return result;
}

TFileBytes CompaniesTextBytes(bool resortOnLoad, const TDatePrices& image) {
  TTextWriter f;
  f.Reserve(ExpectedFileSize(image));
  WriteDataFileHeader(f, fkCompanies);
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
  WriteDateRow(f, image.DateRow);
  for (int n = 1; n <= image.NameCount; ++n) WriteSeriesRows(f, image.Names[n]);
  f.WriteLine("0");
  f.WriteLine("M");
  return f.Finish();
}

}  // namespace tw
