// Readers of Companies files on disc that leave the loaded file alone: the
// whole file goes into the Companies document's work image, and the names
// or prices are taken from there.
#include "data/CompaniesFileReading.h"

#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "base/TextReader.h"
#include "data/BinaryPriceFile.h"
#include "data/Companies.h"
#include "data/CompaniesFileInfo.h"
#include "data/CompaniesTextFile.h"
#include "settings/OptDownload.h"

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

TStatus ReadCompaniesFileImage(const std::filesystem::path& path, TDatePrices& image,
                               TDataFileHeader* header) {
  image.Clear();
  if (IsBinaryPriceFile(path)) {
    TBinaryPriceHeader binaryHeader;
    TStatus status = ReadBinaryPriceFile(path, binaryHeader, image);
    bool binary = true;
    if (status.ok() && header) status = ReadCompaniesFileHeader(path, *header, binary);
    return status;
  }
  std::string bytes;
  if (TStatus status = ReadWholeFile(path, bytes); !status.ok()) return status;
  TTextReader f(std::move(bytes));
  TCompaniesTextRead read = ReadCompaniesText(f, image);
  if (read.status.ok() && read.header.Version <= kOldestCompaniesVersion)
    read.status = TStatus::Of(StatusCode::WrongKind, "this is not a Companies file");
  if (!read.status.ok()) image.Clear();
  if (read.status.ok() && header) *header = read.header;
  return read.status;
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
    if (!ReadCompaniesFileImage(path, *companies.WorkImage).ok()) return;
    table = companies.WorkImage.get();
  }
  const int n = FirstMatch(*table, name, code);
  if (n == 0) return;
  record = table->Names[n];
  row = table->DateRow;
  count = table->DateCount;
}

}  // namespace tw
