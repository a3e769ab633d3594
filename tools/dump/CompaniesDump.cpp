// The Companies printer of twdump: a Companies text file in any version or
// a binary price file, as the program reads it: header, counts, sort
// flags, order tables, the dates, and each name with its closing prices.
#include <memory>
#include <string>

#include "base/DateSerial.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/BinaryPriceFile.h"
#include "data/CompaniesTextFile.h"
#include "data/DatePrices.h"
#include "tools/dump/DumpText.h"
#include "tools/dump/Dumpers.h"

namespace tw::dump {

namespace {

constexpr int kDatesPerLine = 6;

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// Turns a date slot into text by way of its serial number, which depends on the table's DateRow as
// well as on the slot.
std::string DateOfSlot(const TDatePrices& table, int s) {
  return SerialToDateText(TDatePrices::DateOfSlotInRow(table.DateRow, s));
}

// Prints the part both file formats share, after the caller has written its own header lines. The
// table must already be loaded; names, dates and order entries all count from 1.
void PrintTable(const TDatePrices& table, std::ostream& out) {
  // The braces build a three-character string from the letters, in the order current, previous,
  // last.
  out << "Sort flags: \""
      << Utf8(std::string{table.SortLetter, table.PrevSortLetter, table.LastSortLetter}) << "\"\n";
  for (int t = 1; t <= 2; ++t) {
    out << "order " << t << ":";
    for (int i = 1; i <= table.NameCount; ++i) out << " " << table.Order[t][i];
    out << "\n";
  }
  out << "\nDates (" << table.DateCount << "):\n";
  // A line ends after every sixth date and after the last: 14 dates give lines of 6, 6 and 2. With
  // 12 dates both conditions hold at the last one, yet it ends just one line.
  for (int s = 1; s <= table.DateCount; ++s)
    out << Number(s, 5, 0) << " " << DateOfSlot(table, s)
        << (s % kDatesPerLine == 0 || s == table.DateCount ? "\n" : "");
  for (int n = 1; n <= table.NameCount; ++n) {
    const TDatePricesName& record = table.Names[n];
    // The "?" is what prints if MaximumText leaves the text as it was.
    std::string maximum = "?";
    TDatePrices::MaximumText(record.PriceExponent, maximum);
    out << "\nName " << n << ": " << Column(record.Code, 16) << " " << Utf8(record.Name)
        << "\n  price exponent " << record.PriceExponent << " (largest " << maximum
        << "), volume exponent " << record.VolumeExponent << "\n";
    for (int s = 1; s <= table.DateCount; ++s) {
      // The stored code is tested, not the value, so a slot without a closing price is left out
      // instead of being printed as a number. A name with no closing prices still gets its two
      // heading lines.
      if (table.ValueCodeAt(kSeriesClose, n, s) == kEmptyCode) continue;
      out << "  " << DateOfSlot(table, s) << " " << Number(table.ValueAt(kSeriesClose, n, s), 14, 4)
          << "\n";
    }
  }
}

// Loads the file in two steps, bytes first and then parsing, and either can fail. Both failures
// write one line to err and return 1 before anything reaches out.
int DumpText(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  std::string bytes;
  if (TStatus status = ReadWholeFile(path, bytes); !status.ok()) {
    err << path.string() << ": " << status.Describe() << "\n";
    return 1;
  }
  TTextReader f(std::move(bytes));
  auto table = std::make_unique<TDatePrices>();
  // The table receives the names, dates and prices, while read brings back the header, the re-sort
  // flag and the counts stored in the file. Those counts are printed beside the table's own, so a
  // difference shows.
  const TCompaniesTextRead read = ReadCompaniesText(f, *table);
  if (!read.status.ok()) {
    err << path.string() << ": " << read.status.Describe() << "\n";
    return 1;
  }
  const TDataFileHeader& h = read.header;
  out << "Version " << h.Version << " (tag \"" << Utf8(h.Tag) << "\", revision \""
      << Utf8(h.Revision) << "\")\n"
      << "Description: " << Utf8(h.Description) << "   Locked: " << YesNo(h.Locked)
      << "   Next: " << Utf8(h.NextFile) << "   Previous: " << Utf8(h.PreviousFile)
      << "   Re-sort on load: " << YesNo(read.resortOnLoad) << "\n"
      << "Names " << table->NameCount << " (stored " << read.storedNameCount << ")   Dates "
      << table->DateCount << " (stored " << read.storedDateCount << ")\n";
  PrintTable(*table, out);
  return 0;
}

int DumpBinary(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  TBinaryPriceHeader h;
  auto table = std::make_unique<TDatePrices>();
  // One call fills both the header and the table, so neither is used until the status is known to
  // be good.
  if (const TStatus status = ReadBinaryPriceFile(path, h, *table); !status.ok()) {
    err << path.string() << ": " << status.Describe() << "\n";
    return 1;
  }
  // Revision is a single character in this header, hence the one-character string made for Utf8.
  // The table may hold fewer dates than the file stores, because the newest are kept; both counts
  // are printed.
  out << "Binary price file (tag \"" << Utf8(h.Tag) << "\", revision \""
      << Utf8(std::string(1, h.Revision)) << "\")\n"
      << "Description: " << Utf8(h.Description) << "   Locked: " << YesNo(h.Locked)
      << "   Next: " << Utf8(h.NextFile) << "   Previous: " << Utf8(h.PreviousFile)
      << "   Re-sort on load: " << YesNo(h.ResortOnLoad)
      << "   Closing prices only: " << YesNo(h.ClosingPricesOnly) << "\n"
      << "Names " << table->NameCount << " (stored " << h.StoredNameCount << ")   Dates "
      << table->DateCount << " (stored " << h.StoredDateCount << ", the newest kept)\n";
  PrintTable(*table, out);
  return 0;
}

}  // namespace

int DumpCompanies(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  // The check only picks the reader and has no way to report an error itself; a file that cannot
  // be read gets its message from the reader chosen.
  return IsBinaryPriceFile(path) ? DumpBinary(path, out, err) : DumpText(path, out, err);
}

}  // namespace tw::dump
