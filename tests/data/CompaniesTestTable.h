#pragma once
// Companies files built in memory for the tests of names and of reading
// other files: a loaded file held as the current Companies file, and
// other files written to a private folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/PriceDataList.h"
#include "settings/OptDownload.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {

struct TTestName {
  std::string name;
  std::string code;
  std::vector<double> prices;  // one per date of the table, 0 for none
};

// Fills a table with the dates (date texts) and names given.
inline void FillTable(TDatePrices& table, const std::vector<std::string>& dates,
                      const std::vector<TTestName>& names) {
  table.Clear();
  for (const std::string& date : dates) {
    int slot = 0;
    table.DateFindOrAdd(date, slot);
  }
  for (const TTestName& entry : names) {
    table.InsertNameRecord(table.NameCount + 1);
    TDatePricesName& record = table.Names[table.NameCount];
    record.Name = entry.name;
    record.Code = entry.code;
    record.PriceExponent = 2;
    record.PriceScale = 100;
    for (std::size_t s = 0; s < entry.prices.size(); ++s) {
      double price = entry.prices[s];
      if (price > 0) table.SetValue(kSeriesClose, table.NameCount, price, static_cast<int>(s) + 1);
    }
  }
  int position = 0;
  table.SortNameOrder(1, position);
}

// Names "Company 1" .. "Company n" with codes "C1" .. "Cn".
inline std::vector<TTestName> NumberedNames(int first, int last) {
  std::vector<TTestName> names;
  for (int k = first; k <= last; ++k)
    names.push_back({"Company " + std::to_string(k), "C" + std::to_string(k), {}});
  return names;
}

// A current Companies file "mine" loaded in a document of the test's own,
// an empty names index, and the globals put back after.
class CompaniesTestBase : public ::testing::Test {
 protected:
  CompaniesTestBase() {
    MiscDown.UpdateByCode = false;
    NamesIndex().Clear();
    MakeOpen(fkCompanies, temp_ / "mine.pr7");
  }
  ~CompaniesTestBase() override { NamesIndex().Clear(); }

  // Writes a Companies text file of the table into the private folder.
  std::filesystem::path WriteCompaniesFile(const std::string& fileName, const TDatePrices& table) {
    const auto path = temp_ / fileName;
    WriteBytes(path, CompaniesTextBytes({}, false, table).Bytes);
    return path;
  }

  ProgramStateGuard state_;
  TempDir temp_;
  ScriptedUiPort ui_;
  std::unique_ptr<TCompanies> companies = std::make_unique<TCompanies>();
  std::unique_ptr<TDatePrices> other = std::make_unique<TDatePrices>();
};

}  // namespace tw::test
