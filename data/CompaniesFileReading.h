#pragma once
// Taking names and prices out of a Companies file on disc (text or binary)
// without loading it. Unreadable or missing files give nothing; a listing
// of names tells the user why a file could not be read (a missing one
// aside), and the latest prices say why for their caller to tell.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"
#include "data/DataFileHeader.h"
#include "data/DatePricesName.h"
#include "data/DatePricesRows.h"

namespace tw {

class TCompanies;
class TDatePrices;

// What ListNamesOfFile puts in each item of NameList.
enum CompaniesListType : int {
  clNameCodeFile = 0,  // name TAB code TAB file, in file order
  clCodeNameFile = 1,  // code TAB name TAB file, in file order
  clNames = 2,         // names in the file's alphabetical order
  clCodes = 3,         // codes in the file's alphabetical order
};

// The name that copies every name of a file.
inline constexpr std::string_view kAllNames = "All Entries";

struct TLatestPriceEntry {
  std::string Name;
  std::string Code;
  double Price = 0;  // closing price at the chosen date; 0 when none
  int32_t PriceExponent = 0;
  double PriceScale = 0;
};

struct TLatestPrices {
  std::string DateText = "-";  // the chosen date, "-" when none
  int PeriodKind = 0;
  std::vector<TLatestPriceEntry> Entries;
  // Why a file on disc gave nothing; ok for a locked file, which gives
  // nothing by choice.
  TStatus Status;
};

// The slot of the table's latest date not after dateLimit and not older
// than dateLimit - maximumAge (the last date for a limit above 99,998); 0
// when there is none.
int SlotForDateLimit(const TDatePrices& table, double maximumAge, double dateLimit);
// The same for a date row whose first dateCount slots hold dates.
int SlotForDateLimit(const TDatePricesRows& dateRow, int dateCount, double maximumAge,
                     double dateLimit);

// Reads the whole Companies file at path (binary or text) into image, a
// work copy: nothing program-wide changes. On failure the image is empty
// and the status tells why (WrongKind for a text file of another kind or of
// version 3 or less). header, when given, receives what the file says of
// itself (its next and previous file among it).
TStatus ReadCompaniesFileImage(const std::filesystem::path& path, TDatePrices& image,
                               TDataFileHeader* header = nullptr);

// One name's record and the file's date row, from the loaded file of
// companies when path names it, else from the file on disc. A name matches
// by code when prices are matched by code and code is given, else by name;
// the first match is taken. count := the file's date count, 0 when nothing
// matched (record cleared, row empty).
void FindNameInCompaniesFile(TCompanies& companies, const std::filesystem::path& path,
                             std::string_view name, TDatePricesName& record, TDatePricesRows& row,
                             int& count, std::string_view code);

}  // namespace tw
