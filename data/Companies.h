#pragma once
// The Companies document: the one open Companies file (names with their
// daily closing prices) in its price table, with the buffers used to read
// other price files and price-history imports. The open file's record
// (name, path, description, flags: base/CurrentFile.h) is the current-file
// services' to keep; loading returns what the file says of itself.
//
// Loading never leaves a half-read file behind: a file that fails to load
// leaves the table empty, and what was read whole goes back to the caller.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DiscStamp.h"
#include "base/Status.h"
#include "data/BinaryPriceFile.h"
#include "data/CompaniesFileReading.h"
#include "data/DataFileHeader.h"
#include "data/DatePrices.h"
#include "data/PriceImport.h"

namespace tw {

class TSelectedList;

// The loaded Companies file holds closing prices only: set for files older
// than version 7 and as a binary file's header says; the entry windows then
// show closing prices alone.
inline bool ClosingPricesOnly = false;

// List types of TCompanies::FillList.
constexpr int kListNames = 2;
constexpr int kListDividendKinds = 5;

// What a load of the open Companies file found.
struct TCompaniesLoadResult {
  TStatus Status;  // Ok, or why the file did not load
  // Description, lock and next and previous file (of a binary file too).
  TDataFileHeader Header;
  // The table differs from the file (an older version, mended orders,
  // names or dates dropped, codes or names filled in, names re-sorted).
  bool Modified = false;
  // The file read.
  TDiscStamp Disc;
  // After a failure: the names read whole before the damage.
  std::unique_ptr<TDatePrices> WhatWasRead;
};

class TCompanies {
 public:
  TCompanies();

  // Empties the loaded data: the closing-prices flag and the table.
  void Clear();

  // Loads a binary price file or a Companies text file into the document,
  // as the open Companies file's load does: counts beyond the table's
  // capacity are dropped, with a message unless quiet, and (unless quiet)
  // the requests AddCodesAfterLoad and UpdateNamesAfterLoad are carried
  // out and cleared, the codes and names looked up in the current data
  // source's list, which they select in lists. A quiet load is one nobody
  // watches, in an unattended program or a run over many files. A failure
  // (an empty path, a ".ocv" file, a file that cannot be read, another kind
  // of file, a damaged file) leaves the table empty.
  TCompaniesLoadResult Load(const std::filesystem::path& path, TSelectedList& lists,
                            bool quiet = false);
  // A table read before (see WhatWasRead) becomes the document's.
  void TakeTable(std::unique_ptr<TDatePrices> table);
  // The file's bytes, with these header lines.
  TFileBytes FileBytes(const TDataFileHeader& header) const;

  // Fill empty codes from the current data source's download list (which
  // they select in lists) by name, or replace names by the list's names for
  // their codes ("Total:" entries are left alone). Each clears its request
  // flag and tells whether it changed a name; marking the file modified is
  // its caller's.
  bool FillMissingCodes(TSelectedList& lists);
  bool UpdateNamesFromCodes(TSelectedList& lists);

  // NameList := the names in alphabetical order (kListNames) or "Final"
  // and "Interim" (kListDividendKinds); empty for other types.
  void FillList(int type);

  // What a Companies file on disc says of itself, without loading it.
  // The description ("-" when the file cannot be read).
  static std::string ReadHeaderText(const std::filesystem::path& path);
  // Locked against automatic updating; false when unreadable.
  static bool IsFileLocked(const std::filesystem::path& path);
  // The version tag lower-cased; "-" when the file cannot be read.
  static std::string ReadFileTag(const std::filesystem::path& path);
  // The next and previous file to load, from memory for the loaded file;
  // both unchanged when the file cannot be read.
  static void ReadNextPrevFiles(const std::filesystem::path& path, std::string& next,
                                std::string& previous);

  // --- Names of the loaded file. Each does nothing unless a Companies file
  // is loaded; a change marks the file modified and follows in NamesIndex.
  // Adds a name last in both orders, with a price scale that suits the
  // typical price; refused for a blank name, a name the file holds and
  // for a full file.
  void AddName(const std::string& name, const std::string& code, double price);
  // Callers test HasName(newName, oldName) first.
  void RenameName(const std::string& oldName, const std::string& newName);
  void DeleteName(const std::string& name);
  void DeleteNameAt(int n);
  void AddNameSlot(int position);
  // The first record whose name (code) equals the text but not except, both
  // without regard to case; 0 when none.
  int IndexOfNameExcept(std::string_view name, std::string_view except) const;
  int IndexOfName(std::string_view name) const { return IndexOfNameExcept(name, {}); }
  bool HasName(std::string_view name, std::string_view except) const {
    return IndexOfNameExcept(name, except) > 0;
  }
  int IndexOfCodeExcept(std::string_view code, std::string_view except) const;
  // Another record than the given one has this code.
  bool HasCode(std::string_view code, int record) const;
  // The price exponent that AddName gives a typical price.
  static int32_t PriceExponentFor(double price);
  // Appends a name without a code for values such as a total, whose
  // exponent is Trunc(log10 typicalValue) - 3 but never above -1 (-1 for
  // no value): stored codes are tenths of the value or finer, and a larger
  // value later lowers the exponent. The names index is not told (it is
  // read again from the files). Refused, false, as AddName refuses.
  bool AddValueName(const std::string& name, double typicalValue);
  static int32_t ValueNameExponent(double typicalValue);

  // --- Other Companies files on disc, read without loading them.
  // NameList := the names of the file as a CompaniesListType asks; true.
  // A file that cannot be read leaves NameList empty and is named in a
  // message with the reason; one of another kind gets the "not a Companies
  // file" warning, and a missing one none.
  bool ListNamesOfFile(const std::filesystem::path& path, int type);
  // The same, and copies the name (every name for "All Entries") into the
  // loaded file or, with CopyToPortfolio, into the open Portfolio. False
  // when a single name asked for is already there.
  bool CopyNamesFromFile(const std::filesystem::path& path, int type, std::string_view name);
  // Whether the file holds more than 499 names (NameList gets them).
  bool FileIsFull(const std::filesystem::path& path);
  // The prices of every name of the file at the latest date not after
  // dateLimit and not older than dateLimit - maximumAge (the last date for
  // a limit above 99,998). A locked file gives nothing.
  TLatestPrices ReadLatestPrices(const std::filesystem::path& path, double maximumAge,
                                 int maximumCount, double dateLimit);
  // The loaded table when path is the open Companies file.
  const TDatePrices* LoadedTableOf(const std::filesystem::path& path) const;

  // Price-history imports into Import.Rows.
  int DetectImportLayout(const std::filesystem::path& path, int& rows) {
    return Import.DetectLayout(path, rows);
  }
  TStatus ParseImportFile(const std::filesystem::path& path, int layout) {
    return Import.ParseFile(path, layout);
  }
  void ClearImportRows() { Import.Clear(); }
  int ExponentForImport(int k) const { return Import.ExponentFor(k); }

  // Set in the file: both name orders are rebuilt after loading.
  bool ResortOnLoad = false;
  TBinaryPriceHeader BinaryHeader;
  // Other files are read into this image without disturbing the loaded one.
  std::unique_ptr<TDatePrices> WorkImage;
  std::unique_ptr<TDatePrices> Prices;
  std::vector<std::string> NameList;
  TPriceImport Import;
  // Set by a caller before copying names: they go into the open Portfolio.
  bool CopyToPortfolio = false;

 private:
  // A binary price file or a text file, told by its bytes.
  TCompaniesLoadResult LoadFile(const std::filesystem::path& path, TDatePrices& table, bool quiet);
  TCompaniesLoadResult LoadBinaryPriceFile(const std::filesystem::path& path, TDatePrices& table,
                                           bool quiet);
  // Tells the user, unless quiet, how many names and dates did not fit;
  // true when any did not.
  bool ReportDropped(int storedNames, int storedDates, int dateCapacity, bool quiet);
  // The passes that follow a load: codes (also when the file kept none),
  // names and the re-sort; true when they changed the table.
  bool RunLoadPasses(TSelectedList& lists, bool codesMissing);
  void ResortNames();
  bool ReadNames(const std::filesystem::path& path, int type, bool copy, std::string_view name);
  // One name of another file into the loaded file; false stops the copy.
  bool CopyNameIn(const TDatePricesName& source, bool single, int countAtStart, bool& result);
  // One name of another file into the open Portfolio; false stops the copy.
  bool CopyNameToPortfolio(const TDatePricesName& source, bool single, int countAtStart,
                           bool& warnedFull, bool& result);

  // The table of the file loaded before the open one, to be read into.
  std::unique_ptr<TDatePrices> SpareTable_;
};

// The program's Companies document.
TCompanies& Companies();

}  // namespace tw
