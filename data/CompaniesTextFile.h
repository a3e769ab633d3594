#pragma once
// The Companies text file ("pr7"), one value per CR LF line: the common
// data-file header, the name and date counts, a header per name, the two
// order tables, the sort flags, the date rows and the closing-price rows of
// each name. Versions 1 to 6 are read and converted; writing is always in
// version 7.
#include <string>

#include "base/Status.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "data/DataFileHeader.h"
#include "data/DatePrices.h"

namespace tw {

struct TCompaniesTextRead {
  // Ok, or why not (WrongKind for another kind of file).
  TStatus status = TStatus::Of(StatusCode::Damaged, "the file was not read");
  TDataFileHeader header;
  // Line 8 of the file: rebuild both name orders after loading.
  bool resortOnLoad = false;
  // The counts as the file states them; the table keeps at most 500 names
  // and the dates that the version's rows hold.
  int storedNameCount = 0;
  int storedDateCount = 0;
  // An order table did not list each name once and was rebuilt.
  bool orderRepaired = false;
};

// Reads a whole Companies text file into image (cleared first). WrongKind
// for another tag; a failure when a number does not read, a count is
// negative or absurd (above five times its capacity), or the file ends
// before its last price row: the image then keeps the names whose prices
// were read whole before the damage. Names beyond 500 are read past so that
// the rest of the file stays in step.
TCompaniesTextRead ReadCompaniesText(TTextReader& f, TDatePrices& image);

// The bytes of the file in the current version, with these header lines;
// refused (see TTextWriter) when the table holds what the file cannot.
TFileBytes CompaniesTextBytes(const TDataFileHeader& header, bool resortOnLoad,
                              const TDatePrices& image);

}  // namespace tw
