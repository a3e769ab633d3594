#include <gtest/gtest.h>

#include <memory>

#include "BinaryPriceTestWriter.h"
#include "DownloadListTestSupport.h"
#include "core/FileOps.h"
#include "core/Globals.h"
#include "core/SafeFile.h"
#include "data/Companies.h"
#include "data/DownloadList.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

std::string Fixture(const std::string& name) { return ReadBytes(FixturePath("companies/" + name)); }

class CompaniesDocument : public test::DownloadListTestBase {
 protected:
  CompaniesDocument() {
    BatchMode = false;
    AddCodesAfterLoad = false;
    UpdateNamesAfterLoad = false;
    MasterFiles.CurrentSource = 0;
    CurrentName[fkCompanies].clear();
    CurrentLoaded[fkCompanies] = false;
  }
  ~CompaniesDocument() override { BatchMode = false; }

  std::filesystem::path Put(const std::string& fixture, const std::string& name) {
    const auto path = temp_ / name;
    WriteBytes(path, Fixture(fixture));
    return path;
  }
  std::vector<int32_t> Order(int t) const {
    const TDatePrices& table = *companies->Prices;
    return {table.Order[t].begin() + 1, table.Order[t].begin() + table.NameCount + 1};
  }

  std::unique_ptr<TCompanies> companies = std::make_unique<TCompanies>();
};

TEST_F(CompaniesDocument, AFileThatAsksForItSortsItsNamesOnLoad) {
  ASSERT_TRUE(companies->Load(Put("prices-v4.pr4", "prices.pr4")));
  EXPECT_EQ(Order(1), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(Order(2), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_FALSE(companies->ResortOnLoad);
  EXPECT_FALSE(CurrentSaved[fkCompanies]);
  EXPECT_EQ(CurrentName[fkCompanies], "prices");

  // The price index files keep the order they have.
  ASSERT_TRUE(companies->Load(Put("prices-v4.pr4", "CPI.IX1")));
  EXPECT_EQ(Order(2), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_FALSE(companies->ResortOnLoad);

  BatchMode = true;
  ASSERT_TRUE(companies->Load(Put("prices-v4.pr4", "batch.pr4")));
  EXPECT_EQ(Order(2), (std::vector<int32_t>{3, 2, 1})) << "batch runs do no passes";
  ASSERT_TRUE(companies->Load(Put("prices-v5.pr5", "batch.pr5")));
  EXPECT_FALSE(AddCodesAfterLoad);
}

TEST_F(CompaniesDocument, CodesAndNamesComeFromTheCurrentSourcesList) {
  TDownloadList& list = DownloadList();
  list.SelectSource(1);
  Append(list, "AV.", "Aviva");
  Append(list, "BARC", "Barclays Bank plc");
  Append(list, "TOTAL", "Total: Other");
  Append(list, "XX", "Total: Portfolio");
  const auto path = Put("prices-v7.pr7", "prices.pr7");

  // Without a current source nothing changes, but the requests are done.
  AddCodesAfterLoad = true;
  UpdateNamesAfterLoad = true;
  ASSERT_TRUE(companies->Load(path));
  EXPECT_FALSE(AddCodesAfterLoad);
  EXPECT_FALSE(UpdateNamesAfterLoad);
  EXPECT_TRUE(CurrentSaved[fkCompanies]);

  MasterFiles.CurrentSource = 1;
  AddCodesAfterLoad = true;
  ASSERT_TRUE(companies->Load(path));
  const TDatePrices& table = *companies->Prices;
  EXPECT_EQ(table.Names[2].Code, "AV.");
  EXPECT_EQ(table.Names[1].Name, "Barclays");
  EXPECT_FALSE(CurrentSaved[fkCompanies]);

  UpdateNamesAfterLoad = true;
  ASSERT_TRUE(companies->Load(path));
  EXPECT_EQ(table.Names[1].Name, "Barclays Bank plc");
  EXPECT_EQ(table.Names[3].Name, "Total: Portfolio") << "totals keep their names";
  EXPECT_EQ(table.Names[2].Code, "") << "the codes were not asked for";

  // A version-5 file asks for its codes by itself.
  ASSERT_TRUE(companies->Load(Put("prices-v5.pr5", "old.pr5")));
  EXPECT_EQ(table.Names[2].Code, "AV.");
  EXPECT_EQ(table.Names[1].Code, "") << "the list has no name Barclays";
  EXPECT_EQ(table.Names[3].Code, "") << "totals get no code";
}

TEST_F(CompaniesDocument, AFailedLoadLeavesNothingLoaded) {
  ASSERT_TRUE(companies->Load(Put("prices-v7.pr7", "good.pr7")));
  std::string damaged = Fixture("prices-v7.pr7");
  damaged.resize(damaged.size() / 2);
  WriteBytes(temp_ / "bad.pr7", damaged);
  EXPECT_FALSE(companies->Load(temp_ / "bad.pr7"));
  EXPECT_FALSE(CurrentLoaded[fkCompanies]);
  EXPECT_EQ(CurrentName[fkCompanies], "");
  EXPECT_EQ(NextFile[fkCompanies], "");
  EXPECT_EQ(companies->Prices->NameCount, 0);
}

class FullDisc : public FileOps {
 public:
  std::optional<std::uintmax_t> FreeSpace(const std::filesystem::path&) override { return 100; }
};

TEST_F(CompaniesDocument, SavingReportsItsResultAndKeepsTheOldFileOnFailure) {
  const auto path = Put("prices-v7.pr7", "prices.pr7");
  ASSERT_TRUE(companies->Load(path));
  companies->Prices->Names[1].Name = "Changed";
  CurrentSaved[fkCompanies] = false;
  {
    FullDisc full;
    ScopedFileOps scoped(full);
    EXPECT_EQ(companies->Save(path), wrDiscFull);
  }
  EXPECT_EQ(ReadBytes(path), Fixture("prices-v7.pr7"));
  EXPECT_FALSE(CurrentSaved[fkCompanies]);
  EXPECT_EQ(companies->Save(""), wrCannotWrite);
  EXPECT_EQ(companies->Save(temp_ / "missing" / "prices.pr7"), wrCannotWrite);
  EXPECT_EQ(companies->Save(path), wrDone);
  EXPECT_TRUE(CurrentSaved[fkCompanies]);
  ASSERT_TRUE(companies->Load(path));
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
  file.order1 = {1, 2};
  file.order2 = {1, 2};
  WriteBytes(temp_ / "old.oc1", test::BinaryPriceBytes(file));
  ASSERT_TRUE(companies->Load(temp_ / "old.oc1"));
  EXPECT_EQ(CurrentName[fkCompanies], "old");
  EXPECT_EQ(CurrentDescription[fkCompanies], "Binary");
  EXPECT_TRUE(CurrentLocked[fkCompanies]);
  EXPECT_EQ(NextFile[fkCompanies], "Next");
  EXPECT_TRUE(ClosingPricesOnly);
  EXPECT_EQ(Order(1), (std::vector<int32_t>{2, 1})) << "sorted as the header asked";
  EXPECT_DOUBLE_EQ(companies->Prices->ValueAt(kSeriesClose, 1, 2), 6);

  WriteBytes(temp_ / "old.ocv", test::BinaryPriceBytes(file));
  EXPECT_FALSE(companies->Load(temp_ / "old.ocv"));
  EXPECT_FALSE(companies->LoadBinaryPriceFile(""));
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
  ASSERT_TRUE(companies->Load(text));
  NextFile[fkCompanies] = "InMemory";
  TCompanies::ReadNextPrevFiles(text, next, previous);
  EXPECT_EQ(next, "InMemory");
}

TEST_F(CompaniesDocument, ListsForPickers) {
  ASSERT_TRUE(companies->Load(Put("prices-v7.pr7", "prices.pr7")));
  companies->FillList(kListNames);
  EXPECT_EQ(companies->NameList,
            (std::vector<std::string>{"Aviva", "Barclays", "Total: Portfolio"}));
  companies->FillList(kListDividendKinds);
  EXPECT_EQ(companies->NameList, (std::vector<std::string>{"Final", "Interim"}));
  companies->FillList(3);
  EXPECT_TRUE(companies->NameList.empty());
}

}  // namespace
}  // namespace tw
