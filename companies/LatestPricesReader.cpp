#include "companies/LatestPricesReader.h"

#include <algorithm>
#include <vector>

#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/PackedValue.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/BinaryPriceFile.h"
#include "data/CompaniesLines.h"
#include "data/DataFileHeader.h"
#include "data/DatePrices.h"

namespace tw {

namespace {

constexpr double kAnyAge = 99999;

// One name's rows line by line, row `wanted` kept; false when the file
// ended before its last row.
bool ReadRowsOneByOne(TTextReader& f, int rows, int wanted, TDatePricesRows& row) {
  bool present = true;
  for (int r = 1; r <= rows; ++r) {
    present = present && !f.Eof();
    const std::string_view text = f.ReadRowLineView();
    if (r == wanted) row.SetRow(r, text);
  }
  return present;
}

// The closing price at slot of one name's rows, the other rows skipped:
// rows of full length all at once, others line by line; row receives the
// row that holds the slot. False when the file ended before its last row.
bool ReadPriceAtSlot(TTextReader& f, int rows, int slot, double scale, TDatePricesRows& row,
                     double& price) {
  const int wanted = slot > 0 ? (slot - 1) / kSlotsPerRow + 1 : 0;
  const std::size_t step = kRowChars + 2;
  if (const std::string_view all = f.TakeLinesOfLength(kRowChars, rows); !all.empty()) {
    if (wanted > 0) row.SetRow(wanted, all.substr((wanted - 1) * step, kRowChars));
  } else if (!ReadRowsOneByOne(f, rows, wanted, row)) {
    return false;
  }
  price = wanted > 0 ? DecodeTwoCharValue(row.CodeAt(slot)) / scale : 0;
  return true;
}

// Every name's header as an entry without its price.
void ReadNameEntries(TTextReader& f, int version, std::vector<TLatestPriceEntry>& entries) {
  TDatePricesName header;
  for (TLatestPriceEntry& entry : entries) {
    ReadNameHeader(f, version, header);
    entry = {std::move(header.Name), std::move(header.Code), 0, header.PriceExponent,
             header.PriceScale};
  }
}

}  // namespace

std::optional<TLatestPrices> ReadLatestPricesQuickly(const std::filesystem::path& path,
                                                     double dateLimit) {
  // A file this reader cannot read is left to the full reader too, which
  // says why.
  std::string bytes;
  if (!ReadWholeFile(path, bytes).ok()) return std::nullopt;
  if (StartsBinaryPriceFile(bytes)) return std::nullopt;
  TTextReader f(std::move(bytes));
  const TDataFileHeader header = ReadDataFileHeader(f, fkCompanies);
  if (!IsCompaniesTag(header.Tag) || header.Version != kCompaniesVersion) return std::nullopt;
  if (header.Locked) return TLatestPrices{};
  const TCompaniesCounts counts = ReadCompaniesCounts(f);
  const long long names = counts.names;
  const long long dates = counts.dates;
  if (f.Failed() || IsAbsurdCount(names, kMaxNames) || IsAbsurdCount(dates, kMaxDates))
    return std::nullopt;
  if (names > kMaxNames) return std::nullopt;

  const int rows = CompaniesRowsOfVersion(header.Version);
  TLatestPrices result;
  result.Entries.resize(static_cast<std::size_t>(names));
  ReadNameEntries(f, header.Version, result.Entries);
  for (long long i = 0; i < 2 * names; ++i) f.ReadInteger();
  f.ReadLine();
  TDatePricesRows dateRow;
  if (f.Failed() || !ReadDateRow(f, rows, dateRow)) return std::nullopt;
  const int dateCount =
      TDatePrices::DatedSlots(dateRow, std::min(static_cast<int>(dates), rows * kSlotsPerRow));

  const int slot = SlotForDateLimit(dateRow, dateCount, kAnyAge, dateLimit);
  if (slot > 0) result.DateText = SerialToDateText(TDatePrices::DateOfSlotInRow(dateRow, slot));
  TDatePricesRows row;
  for (TLatestPriceEntry& entry : result.Entries)
    if (!ReadPriceAtSlot(f, rows, slot, entry.PriceScale, row, entry.Price) || f.Eof())
      return std::nullopt;
  // The file's last two lines follow the rows: a file that ends with them
  // was cut short, and one whose lines are out of step is left to the full
  // reader.
  if (f.Eof() || EndOutOfStep(f)) return std::nullopt;
  return result;
}

}  // namespace tw
