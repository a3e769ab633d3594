#include "data/CompaniesLines.h"

#include <algorithm>

#include "base/FileKinds.h"
#include "base/Numbers.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "data/DataFileHeader.h"

namespace tw {

namespace {

int32_t ClampExponent(long long exponent) {
  return static_cast<int32_t>(std::clamp<long long>(exponent, kLowestExponent, kHighestExponent));
}

// Asks the processor for bytes about to be read, a cache line at a time,
// so that their way from memory overlaps the work before they are used.
void Prefetch(std::string_view bytes) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t at = 0; at < bytes.size(); at += kCacheLine)
    __builtin_prefetch(bytes.data() + at);
}

// Rows 1..rows from the file and the others empty, so that every row of the
// series is set whatever it held before. A series whose rows are all of
// full length, as written, is checked at once and copied whole; any other
// is read line by line.
bool ReadRows(TTextReader& f, int rows, TDatePricesRows& series) {
  rows = std::clamp(rows, 0, kTableRows);
  // The next name's rows, as long as these, mostly follow: the file is too
  // large to stay in the nearest caches.
  const std::size_t span = static_cast<std::size_t>(rows) * (kRowChars + 2);
  if (const std::string_view rest = f.Rest(); rest.size() > span) Prefetch(rest.substr(span, span));
  bool present = true;
  if (!f.CopyLinesOfLength(kRowChars, static_cast<std::size_t>(rows), series.RowBytes(1))) {
    for (int row = 1; row <= rows; ++row) {
      present = present && !f.Eof();
      if (!f.CopyLineOfLength(kRowChars, series.RowBytes(row)))
        series.SetRow(row, f.ReadRowLineView());
    }
  }
  for (int row = rows + 1; row <= kTableRows; ++row) series.SetRow(row, {});
  return present;
}

// A text line cut to `length` into a field, whose room is used again. A
// line holds no CR, so only a bare LF needs making one line.
void ReadText(TTextReader& f, std::size_t length, std::string& field) {
  const std::string_view text = f.ReadLineView().substr(0, length);
  field.assign(text);
  // Codes and names are short: a plain loop costs less than a call.
  if (std::find(text.begin(), text.end(), '\n') != text.end()) MakeOneLine(field);
}

// The lines after a name as the program writes them for every price
// exponent and the usual volume exponent, taken in one step: the price
// exponent, the volume exponent and the two empty lines.
bool ReadUsualExponents(TTextReader& f, TDatePricesName& record) {
  static constexpr std::string_view kUsual[] = {"-4\r\n-2\r\n\r\n\r\n", "-3\r\n-2\r\n\r\n\r\n",
                                                "-2\r\n-2\r\n\r\n\r\n", "-1\r\n-2\r\n\r\n\r\n",
                                                "0\r\n-2\r\n\r\n\r\n",  "1\r\n-2\r\n\r\n\r\n",
                                                "2\r\n-2\r\n\r\n\r\n",  "3\r\n-2\r\n\r\n\r\n"};
  const std::string_view rest = f.Rest();
  const bool minus = !rest.empty() && rest[0] == '-';
  if (rest.size() <= (minus ? 1u : 0u)) return false;
  const int exponent = minus ? '0' - rest[1] : rest[0] - '0';
  if (exponent < kLowestExponent || exponent > kHighestExponent ||
      !f.TakeLines(kUsual[exponent - kLowestExponent]))
    return false;
  record.PriceExponent = exponent;
  record.VolumeExponent = kDefaultVolumeExponent;
  record.PriceScale = ScaleOfExponent(exponent);
  record.VolumeScale = ScaleOfExponent(kDefaultVolumeExponent);
  return true;
}

void WriteRows(TTextWriter& f, const TDatePricesRows& series) {
  for (int row = 1; row <= kTableRows; ++row) f.WriteRow(series.Row(row));
}

}  // namespace

bool IsCompaniesTag(std::string_view tag) { return IsTagOfKind(fkCompanies, tag); }

int CompaniesRowsOfVersion(int version) {
  if (version >= 6) return kTableRows;
  return version == 5 ? 10 : 5;
}

TCompaniesCounts ReadCompaniesCounts(TTextReader& f) {
  TCompaniesCounts counts;
  SkipLines(1, f);
  counts.resortOnLoad = ReadBoolLine(f);
  SkipLines(1, f);
  counts.names = f.ReadInteger();
  counts.dates = f.ReadInteger();
  SkipLines(3, f);
  return counts;
}

bool IsAbsurdCount(long long count, int capacity) { return count < 0 || count > 5LL * capacity; }

int ReadIntLine(TTextReader& f, int defaultValue) {
  const std::string_view line = f.ReadLineView();
  // Mostly an exponent: one digit, perhaps after a minus.
  const bool minus = line.size() == 2 && line[0] == '-';
  if (line.size() == (minus ? 2u : 1u) && line.back() >= '0' && line.back() <= '9')
    return minus ? '0' - line.back() : line.back() - '0';
  int value = 0;
  return ParseInteger(line, value) ? value : defaultValue;
}

void ReadNameHeader(TTextReader& f, int version, TDatePricesName& record) {
  if (version > 5) {
    ReadText(f, kNameCodeChars, record.Code);
  } else {
    record.Code.clear();
  }
  ReadText(f, kNameChars, record.Name);
  if (ReadUsualExponents(f, record)) return;
  record.PriceExponent = ClampExponent(f.ReadInteger());
  record.VolumeExponent = ClampExponent(ReadIntLine(f, kDefaultVolumeExponent));
  record.PriceScale = ScaleOfExponent(record.PriceExponent);
  record.VolumeScale = ScaleOfExponent(record.VolumeExponent);
  SkipLines(2, f);
}

bool ReadDateRow(TTextReader& f, int rows, TDatePricesRows& dateRow) {
  const bool present = ReadRows(f, rows, dateRow);
  SkipLines(2, f);
  return present;
}

bool ReadSeriesRows(TTextReader& f, int rows, TDatePricesName& record) {
  return ReadRows(f, rows, record.Close);
}

bool EndOutOfStep(TTextReader& f) {
  if (f.ReadLineView() != "0") return true;
  SkipLines(1, f);
  while (!f.Eof())
    if (!f.ReadLineView().empty()) return true;
  return false;
}

void WriteNameHeader(TTextWriter& f, const TDatePricesName& record) {
  f.WriteLine(record.Code);
  f.WriteLine(record.Name);
  f.WriteInteger(record.PriceExponent);
  f.WriteInteger(record.VolumeExponent);
  WriteBlankLines(2, f);
}

void WriteDateRow(TTextWriter& f, const TDatePricesRows& dateRow) {
  WriteRows(f, dateRow);
  WriteBlankLines(2, f);
}

void WriteSeriesRows(TTextWriter& f, const TDatePricesName& record) { WriteRows(f, record.Close); }

}  // namespace tw
