/*
 * Exercises TCompanies as a document: loading price files from disc, the passes that follow a
 * load, writing the table back as bytes, and the static queries on files. Each test puts fixture
 * or generated bytes into a temporary folder, loads them, then checks the table in
 * companies->Prices, the outcome in last and sometimes the captured messages. Global requests and
 * the current source steer what a load does after reading, so tests set them just before the Load
 * they concern. Names, dates and order slots count from 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BinaryPriceTestWriter.h"
#include "CompaniesTestTable.h"
#include "DownloadListTestSupport.h"
#include "base/FileOps.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/DownloadList.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

std::string Fixture(const std::string& name) { return ReadBytes(FixturePath("companies/" + name)); }

class CompaniesDocument : public test::DownloadListTestBase {
 protected:
  // The guard state_ is already built when this body runs, so it is in place before the globals
  // change. With both requests off and no current source, a load adds codes or names only where a
  // test sets that up.
  CompaniesDocument() {
    AddCodesAfterLoad = false;
    UpdateNamesAfterLoad = false;
    MasterFiles.CurrentSource = 0;
    ForgetCurrent(fkCompanies);
  }

  // Loads into the test's document; true when the file loaded.
  bool Load(const std::filesystem::path& path, bool quiet = false) {
    // Each call overwrites last, including any partial table it owns, so a test that still needs
    // the earlier result must move it out first.
    last = companies->Load(path, lists_, quiet);
    return last.Status.ok();
  }

  // The target name matters as much as the bytes: the same content can be sorted, left in its
  // order or refused depending on what the file is called.
  std::filesystem::path Put(const std::string& fixture, const std::string& name) {
    const auto path = temp_ / name;
    WriteBytes(path, Fixture(fixture));
    return path;
  }
  // Entry 0 of an order row is not a position, so the copy runs from 1 to NameCount. With three
  // names it returns entries 1, 2 and 3.
  std::vector<int32_t> Order(int t) const {
    const TDatePrices& table = *companies->Prices;
    return {table.Order[t].begin() + 1, table.Order[t].begin() + table.NameCount + 1};
  }

  test::ProgramStateGuard state_;
  std::unique_ptr<TCompanies> companies = std::make_unique<TCompanies>();
  TCompaniesLoadResult last;
};

TEST_F(CompaniesDocument, AFileThatAsksForItSortsItsNamesOnLoad) {
  ASSERT_TRUE(Load(Put("prices-v4.pr4", "prices.pr4")));
  // The values are record numbers in display order: record 2 is shown first, then 1, then 3.
  EXPECT_EQ(Order(1), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(Order(2), (std::vector<int32_t>{2, 1, 3}));
  // The request is used up by the sort; left set, it would sort again on a later load.
  EXPECT_FALSE(companies->ResortOnLoad);
  EXPECT_TRUE(last.Modified);

  // The price index files keep the order they have.
  ASSERT_TRUE(Load(Put("prices-v4.pr4", "CPI.IX1")));
  // The same bytes as above, so 3, 2, 1 is the order stored in the file, which the sort had
  // replaced.
  EXPECT_EQ(Order(2), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_FALSE(companies->ResortOnLoad);

  ASSERT_TRUE(Load(Put("prices-v4.pr4", "batch.pr4"), true));
  EXPECT_EQ(Order(2), (std::vector<int32_t>{3, 2, 1})) << "quiet loads do no passes";
  ASSERT_TRUE(Load(Put("prices-v5.pr5", "batch.pr5"), true));
  // A version-5 file raises this request by itself. A quiet load must not leave it standing, or
  // the next watched load would act on it.
  EXPECT_FALSE(AddCodesAfterLoad);
}

TEST_F(CompaniesDocument, CodesAndNamesComeFromTheCurrentSourcesList) {
  TDownloadList& list = lists_.Select(1);
  Append(list, "AV.", "Aviva");
  Append(list, "BARC", "Barclays Bank plc");
  Append(list, "TOTAL", "Total: Other");
  // This entry has exactly the name of record 3, so when that record still gets no code below, it
  // is because totals are exempt and not because the list lacks a match.
  Append(list, "XX", "Total: Portfolio");
  const auto path = Put("prices-v7.pr7", "prices.pr7");

  // Without a current source nothing changes, but the requests are done.
  AddCodesAfterLoad = true;
  UpdateNamesAfterLoad = true;
  ASSERT_TRUE(Load(path));
  EXPECT_FALSE(AddCodesAfterLoad);
  EXPECT_FALSE(UpdateNamesAfterLoad);
  EXPECT_FALSE(last.Modified);

  MasterFiles.CurrentSource = 1;
  // Set again because the load before cleared it, even though it had no source to work from.
  AddCodesAfterLoad = true;
  ASSERT_TRUE(Load(path));
  const TDatePrices* table = companies->Prices.get();
  EXPECT_EQ(table->Names[2].Code, "AV.");
  // The list has a longer name for BARC, but only codes were asked for, so the name stays.
  EXPECT_EQ(table->Names[1].Name, "Barclays");
  EXPECT_TRUE(last.Modified);

  UpdateNamesAfterLoad = true;
  ASSERT_TRUE(Load(path));
  table = companies->Prices.get();
  // Found through the code BARC, as the names themselves differ.
  EXPECT_EQ(table->Names[1].Name, "Barclays Bank plc");
  EXPECT_EQ(table->Names[3].Name, "Total: Portfolio") << "totals keep their names";
  // The AV. added by the previous load lived only in memory; reading the file again brings back
  // the empty code.
  EXPECT_EQ(table->Names[2].Code, "") << "the codes were not asked for";

  // A version-5 file asks for its codes by itself.
  ASSERT_TRUE(Load(Put("prices-v5.pr5", "old.pr5")));
  table = companies->Prices.get();
  EXPECT_EQ(table->Names[2].Code, "AV.");
  EXPECT_EQ(table->Names[1].Code, "") << "the list has no name Barclays";
  EXPECT_EQ(table->Names[3].Code, "") << "totals get no code";
}

TEST_F(CompaniesDocument, AFailedLoadLeavesTheTableEmptyAndHandsBackTheWholeNamesRead) {
  ASSERT_TRUE(Load(Put("prices-v7.pr7", "good.pr7")));
  const std::string whole = Fixture("prices-v7.pr7");
  // The file ends with six bytes of closing lines after the last row's CR LF, so cutting ten takes
  // two bytes off that row itself and leaves the last name incomplete.
  for (std::size_t size : {whole.size() / 2, whole.size() - 10}) {
    WriteBytes(temp_ / "bad.pr7", whole.substr(0, size));
    EXPECT_FALSE(Load(temp_ / "bad.pr7")) << size;
    EXPECT_EQ(last.Status.code(), StatusCode::EndsEarly) << size;
    EXPECT_EQ(companies->Prices->NameCount, 0) << size;
    ASSERT_TRUE(last.WhatWasRead) << size;
    // Names in file order, each with all its prices.
    const std::unique_ptr<TDatePrices> kept = std::move(last.WhatWasRead);
    const TDatePrices& read = *kept;
    // This load replaces last, which is why the partial table was moved into kept beforehand.
    ASSERT_TRUE(Load(temp_ / "good.pr7"));
    ASSERT_LT(read.NameCount, companies->Prices->NameCount) << size;
    for (int n = 1; n <= read.NameCount; ++n) {
      EXPECT_EQ(read.Names[n].Name, companies->Prices->Names[n].Name) << size;
      EXPECT_TRUE(read.Names[n].Close == companies->Prices->Names[n].Close) << size;
      // The order stored in the file cannot serve a partial table: it starts with record 2, which
      // may not have been kept. The records therefore stand in plain sequence.
      EXPECT_EQ(read.Order[1][n], n) << size;
    }
  }
}

// Files of many names and few, loaded in turn, so that each is read over a
// table that held another: what is loaded is always the file alone.
TEST_F(CompaniesDocument, EachLoadHoldsItsFileAloneWhateverTheTableHeldBefore) {
  const std::vector<std::string> manyDates = {"02Jan24", "03Jan24", "04Jan24", "05Jan24"};
  std::vector<test::TTestName> many = test::NumberedNames(1, 6);
  // A price of 0 leaves its slot empty. For k = 2 the prices are 12, none, 12.5 and 26.
  for (std::size_t k = 0; k < many.size(); ++k) many[k].prices = {10.0 + k, 0, 12.5, 13.0 * k};
  const std::vector<test::TTestName> few = {{"Zeta", "Z", {7}}, {"Alpha", "", {0}}};
  std::vector<std::filesystem::path> paths;
  for (const auto& [name, dates, names] :
       {std::tuple{"many.pr7", manyDates, many}, std::tuple{"few.pr7", manyDates, few},
        std::tuple{"one-date.pr7", std::vector<std::string>{"09Feb24"}, few}}) {
    auto table = std::make_unique<TDatePrices>();
    test::FillTable(*table, dates, names);
    WriteBytes(temp_ / name, CompaniesTextBytes({}, false, *table).Bytes);
    paths.push_back(temp_ / name);
  }
  // The sequence goes from many names to few and back, from four dates to one and back, and ends
  // by loading the same file twice.
  for (int path : {0, 1, 0, 2, 0, 1, 1}) {
    ASSERT_TRUE(Load(paths[path]));
    // The reference is the same bytes read into a table that never held anything else.
    auto fresh = std::make_unique<TDatePrices>();
    TTextReader f(ReadBytes(paths[path]));
    ASSERT_TRUE(ReadCompaniesText(f, *fresh).status.ok());
    const TDatePrices& loaded = *companies->Prices;
    const std::string where = paths[path].filename().string();
    ASSERT_EQ(loaded.NameCount, fresh->NameCount) << where;
    EXPECT_EQ(loaded.DateCount, fresh->DateCount) << where;
    EXPECT_TRUE(loaded.DateRow == fresh->DateRow) << where;
    EXPECT_EQ(loaded.Order, fresh->Order) << where;
    // Runs over the scratch record 0 and the records past NameCount too, since that is where
    // leftovers would hide: after the six-name file, a two-name file must leave records 3 to 6
    // blank.
    for (int n = 0; n <= kMaxNames; ++n)
      ASSERT_TRUE(loaded.Names[n] == fresh->Names[n]) << where << ", name " << n;
  }
}

TEST_F(CompaniesDocument, TheFileBytesLoadBackTheSame) {
  const auto path = Put("prices-v7.pr7", "prices.pr7");
  ASSERT_TRUE(Load(path));
  // The description, lock and neighbouring files are not in the table, so the header from the load
  // has to be handed back to get identical bytes.
  EXPECT_EQ(companies->FileBytes(last.Header).Bytes, Fixture("prices-v7.pr7"));
  companies->Prices->Names[1].Name = "Changed";
  WriteBytes(path, companies->FileBytes(last.Header).Bytes);
  ASSERT_TRUE(Load(path));
  EXPECT_EQ(companies->Prices->Names[1].Name, "Changed");
}

TEST_F(CompaniesDocument, ABinaryFileOpensAsTheCurrentFile) {
  test::TBinaryTestFile file;
  file.description = "Binary";
  file.locked = true;
  file.resortOnLoad = true;
  file.next = "Next";
  file.dates = {41000, 41001};
  file.names = {{"Z", "Zeta", 1, -2, 10, 0.01, {50, 60}}, {"A", "Alpha", 1, -2, 10, 0.01, {7, 8}}};
  // Stored with Zeta first, so the sort the header asks for has a visible effect.
  file.order1 = {1, 2};
  file.order2 = {1, 2};
  WriteBytes(temp_ / "old.oc1", test::BinaryPriceBytes(file));
  ASSERT_TRUE(Load(temp_ / "old.oc1"));
  EXPECT_EQ(last.Header.Description, "Binary");
  EXPECT_TRUE(last.Header.Locked);
  EXPECT_EQ(last.Header.NextFile, "Next");
  EXPECT_TRUE(ClosingPricesOnly);
  EXPECT_EQ(Order(1), (std::vector<int32_t>{2, 1})) << "sorted as the header asked";
  // Sorting changes the order rows and not the records, so record 1 is still Zeta. Its second
  // stored value, 60, divided by the price scale of 10 gives 6.
  EXPECT_DOUBLE_EQ(companies->Prices->ValueAt(kSeriesClose, 1, 2), 6);

  // Identical bytes, so only the extension can cause the refusal.
  WriteBytes(temp_ / "old.ocv", test::BinaryPriceBytes(file));
  EXPECT_FALSE(Load(temp_ / "old.ocv"));
  EXPECT_FALSE(Load(""));
}

// A binary file listing more names than a file can hold loses the surplus
// and is marked for saving; only a watched load says so, as a run over
// files must not stop at a message.
TEST_F(CompaniesDocument, ABinaryFilesSurplusNamesAreToldOfOnlyWhenWatched) {
  test::TBinaryTestFile file;
  file.revision = 'A';
  file.dates = {41000};
  // One name over the limit is enough to force a drop.
  file.names.assign(kMaxNames + 1, {"A", "Alpha", 1, -2, 10, 0.01, {7}});
  WriteBytes(temp_ / "full.oc1", test::BinaryPriceBytes(file));
  for (bool quiet : {true, false}) {
    SCOPED_TRACE(quiet ? "quiet" : "watched");
    // Messages pile up across loads, so the count below would otherwise include the earlier pass.
    ui_.messages.clear();
    ASSERT_TRUE(Load(temp_ / "full.oc1", quiet));
    EXPECT_TRUE(last.Modified);
    EXPECT_EQ(companies->Prices->NameCount, kMaxNames);
    ASSERT_EQ(ui_.messages.size(), quiet ? 0u : 1u);
    if (!quiet) EXPECT_EQ(ui_.messages[0].heading, "Names or Dates Dropped");
  }
}

TEST_F(CompaniesDocument, FilesOnDiscDescribeThemselves) {
  const auto text = Put("prices-v7.pr7", "text.pr7");
  const auto old = Put("prices-v4.pr4", "old.pr4");
  test::TBinaryTestFile file;
  file.description = "Binary";
  file.locked = true;
  file.next = "BinNext";
  file.previous = "BinPrevious";
  const auto binary = temp_ / "bin.oc1";
  WriteBytes(binary, test::BinaryPriceBytes(file));
  const auto missing = temp_ / "missing.pr7";

  EXPECT_EQ(TCompanies::ReadHeaderText(text), "Test prices");
  EXPECT_EQ(TCompanies::ReadHeaderText(binary), "Binary");
  EXPECT_EQ(TCompanies::ReadHeaderText(missing), "-");
  EXPECT_FALSE(TCompanies::IsFileLocked(text));
  EXPECT_TRUE(TCompanies::IsFileLocked(binary));
  EXPECT_FALSE(TCompanies::IsFileLocked(missing));
  EXPECT_EQ(TCompanies::ReadFileTag(text), "pr7");
  EXPECT_EQ(TCompanies::ReadFileTag(old), "pr4");
  EXPECT_EQ(TCompanies::ReadFileTag(binary), "oc1");
  EXPECT_EQ(TCompanies::ReadFileTag(missing), "-");

  // The marker text tells a file that could not be read, which leaves both strings alone, from one
  // that sets them empty.
  std::string next = "unchanged", previous = "unchanged";
  TCompanies::ReadNextPrevFiles(missing, next, previous);
  EXPECT_EQ(next, "unchanged");
  TCompanies::ReadNextPrevFiles(binary, next, previous);
  EXPECT_EQ(next, "BinNext");
  EXPECT_EQ(previous, "BinPrevious");
  TCompanies::ReadNextPrevFiles(old, next, previous);
  EXPECT_EQ(next, "Second");
  EXPECT_EQ(previous, "First");

  // The loaded file answers from memory.
  test::MakeOpen(fkCompanies, text, [](TCurrentFile& f) { f.NextFile = "InMemory"; });
  TCompanies::ReadNextPrevFiles(text, next, previous);
  // The file on disc says Second, so this answer can only come from the open file's header.
  EXPECT_EQ(next, "InMemory");
}

TEST_F(CompaniesDocument, ListsForPickers) {
  ASSERT_TRUE(Load(Put("prices-v7.pr7", "prices.pr7")));
  companies->FillList(kListNames);
  // Display order and not record order: Barclays is record 1 and Aviva record 2.
  EXPECT_EQ(companies->NameList,
            (std::vector<std::string>{"Aviva", "Barclays", "Total: Portfolio"}));
  companies->FillList(kListDividendKinds);
  EXPECT_EQ(companies->NameList, (std::vector<std::string>{"Final", "Interim"}));
  companies->FillList(3);
  // Each call replaces the list, so a kind with nothing to offer also clears the entries of the
  // call before.
  EXPECT_TRUE(companies->NameList.empty());
}

}  // namespace
}  // namespace tw
