#pragma once
// Price histories in text files, one date and its values per line, read in
// one of nine date layouts into import rows that keep the newest 780 dates
// in ascending order:
//   1 DDMmmYY   2 DD-Mmm-YY   3 DD/MM/YY   4 DDMMYY   5 MM/DD/YY
//   6 MMDDYY    7 YY/MM/DD    8 YYMMDD     9 D/M/YYYY
// The date is the text before the first comma (or, without one, before the
// first space); the values follow, separated by commas or else by spaces.
// Every layout also reads its year as four digits, whole ("01/04/2025",
// "2025-04-01" in layout 7, "20250401" in 8), as long as the year lies in
// the century window that every date the program keeps lies in.
// A line whose date or values do not read gives no row; the rows count
// such lines (blank ones and a first line of column headings aside) for
// the caller to tell the user.
// Nothing here talks to the user.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Status.h"
#include "data/CopyDatePrice.h"

namespace tw {

constexpr int kImportLayoutCount = 9;
constexpr int kMaxImportRows = 780;

class TPriceImport {
 public:
  // Empties every row and both counts.
  void Clear();
  // Reads the file with one layout into the rows; a file that cannot be
  // read gives no rows and the reason.
  TStatus ParseFile(const std::filesystem::path& path, int layout);
  // Parses the file with each layout and keeps the one that gives the most
  // rows, the lower layout on equal counts; rows := that count. 0 when no
  // layout gives a row or the file cannot be read.
  int DetectLayout(const std::filesystem::path& path, int& rows);
  // The exponent for a name made for column k: for prices, one that keeps
  // every decimal of every price as far as the largest lets it (as for a
  // name's first price, PriceDecimals.h); for volumes (5), one with room
  // for the largest.
  int ExponentFor(int k) const;

  // Reads one line; false when the line gives no row.
  static bool ParseLine(std::string_view line, int layout, double& serial,
                        std::array<double, 6>& values);

  // Rows 1..RowCount ascending by date, no two of one date. Row 0 is not
  // used; row 781 is scratch room for the dialogs that work on the rows.
  std::array<TCopyDatePrice, kMaxImportRows + 2> Rows;
  int LinesRead = 0;
  int RowCount = 0;
  // Lines with text that gave no row, and the first of them as read.
  int LinesLeftOut = 0;
  std::string FirstLineLeftOut;

 private:
  // Reads a file's bytes with one layout into the rows.
  void ParseBytes(std::string_view bytes, int layout);
  void AddRow(double serial, const std::array<double, 6>& values);
};

// The layout (1..9) that reads the most rows of the file, 0 for none.
int DetectImportLayout(const std::filesystem::path& path);

}  // namespace tw
