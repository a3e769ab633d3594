// Readers of Companies files on disc that leave the loaded file alone: the
// whole file goes into the Companies document's work image, and the names
// or prices are taken from there.
#include "data/CompaniesFileReading.h"

#include "core/OptDownload.h"
#include "core/SafeFile.h"
#include "core/TextCompare.h"
#include "core/TextReader.h"
#include "data/BinaryPriceFile.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"

namespace tw {

namespace {

// The oldest text versions are the old program's own and hold no names in
// this layout.
constexpr int kOldestCompaniesVersion = 3;

// The first record matching by code (when asked to) or else by name; 0
// when none.
int FirstMatch(const TDatePrices& table, std::string_view name, std::string_view code) {
  if (MiscDown.UpdateByCode && !code.empty()) {
    for (int n = 1; n <= table.NameCount; ++n)
      if (SameText(table.Names[n].Code, code)) return n;
  }
  for (int n = 1; n <= table.NameCount; ++n)
    if (SameText(table.Names[n].Name, name)) return n;
  return 0;
}

}  // namespace

bool ReadCompaniesFileImage(const std::filesystem::path& path, TDatePrices& image,
                            bool& notCompanies) {
  notCompanies = false;
  image.Clear();
  if (path.empty()) return false;
  if (IsBinaryPriceFile(path)) {
    TBinaryPriceHeader header;
    return ReadBinaryPriceFile(path, header, image).ok();
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes).ok()) return false;
  TTextReader f(std::move(bytes));
  const TCompaniesTextRead read = ReadCompaniesText(f, image);
  notCompanies =
      read.status == TCompaniesTextRead::NotCompanies ||
      (read.status == TCompaniesTextRead::Done && read.header.Version <= kOldestCompaniesVersion);
  if (read.status == TCompaniesTextRead::Done && !notCompanies) return true;
  image.Clear();
  return false;
}

void FindNameInCompaniesFile(TCompanies& companies, const std::filesystem::path& path,
                             std::string_view name, TDatePricesName& record, TDatePricesRows& row,
                             int& count, std::string_view code) {
  row.Clear();
  TDatePrices::ClearName(record);
  count = 0;
  if (name.empty()) return;
  const TDatePrices* table = companies.LoadedTableOf(path);
  if (!table) {
    bool notCompanies = false;
    if (!ReadCompaniesFileImage(path, *companies.WorkImage, notCompanies)) return;
    table = companies.WorkImage.get();
  }
  const int n = FirstMatch(*table, name, code);
  if (n == 0) return;
  record = table->Names[n];
  row = table->DateRow;
  count = table->DateCount;
}

}  // namespace tw
