#pragma once
// The line readers and writers of the price table, shared by every reader
// of Companies text files. Row lines (dates and closing prices) hold packed
// codes, which may include byte 10, and are read whole by the CR-ended line
// reader; a row keeps at most 104 characters and a shorter one is filled
// with empty codes.
#include <string_view>

#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "data/DatePrices.h"

namespace tw {

// The version that every Companies file is written in.
constexpr int kCompaniesVersion = 7;

// True for the tags of Companies files, "pri" and "pr2".."pr7" in any case.
bool IsCompaniesTag(std::string_view tag);

// Rows of date and price slots that a version stores: 15 from version 6,
// 10 in version 5, 5 before.
int CompaniesRowsOfVersion(int version);

// The lines between the common header and the name headers: a blank line,
// the resort flag, a blank line, the stored name and date counts and three
// blank lines. A count that does not read fails the reader.
struct TCompaniesCounts {
  bool resortOnLoad = false;
  long long names = 0;
  long long dates = 0;
};
TCompaniesCounts ReadCompaniesCounts(TTextReader& f);
// A stored count this far above its capacity (five times) is garbage, not
// a surplus to read past.
bool IsAbsurdCount(long long count, int capacity);

// A line holding a whole number; an empty line or one that does not read
// gives defaultValue.
int ReadIntLine(TTextReader& f, int defaultValue);

// One name header (code from version 6 on, name, price exponent, volume
// exponent and two empty lines) into every header field of a record; its
// prices are left to ReadSeriesRows. Exponents outside -4..3 are brought
// into that range and the scales follow them; a price exponent that does
// not read fails the reader.
void ReadNameHeader(TTextReader& f, int version, TDatePricesName& record);
// rows date rows, then two lines skipped; rows not read are emptied. False
// when the file ended before the last row.
bool ReadDateRow(TTextReader& f, int rows, TDatePricesRows& dateRow);
// rows closing-price rows of a name, the others emptied; false when the
// file ended before the last row.
bool ReadSeriesRows(TTextReader& f, int rows, TDatePricesName& record);
// Takes the two closing lines after the last name's rows (versions 5 on)
// and tells whether the lines are out of step with the counts: the first
// closing line is not the "0" the program writes there (a row line lost),
// or anything but empty lines follows them (a row typed twice or broken in
// two by a CR LF, a count below the records, a header line broken in two).
bool EndOutOfStep(TTextReader& f);

// The matching writers, always in the current version: code, name, both
// exponents and two empty lines; 15 date rows and two empty lines; 15
// closing-price rows.
void WriteNameHeader(TTextWriter& f, const TDatePricesName& record);
void WriteDateRow(TTextWriter& f, const TDatePricesRows& dateRow);
void WriteSeriesRows(TTextWriter& f, const TDatePricesName& record);

}  // namespace tw
