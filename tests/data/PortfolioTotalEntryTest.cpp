#include <gtest/gtest.h>

#include <cstdlib>

#include "CompaniesTestTable.h"
#include "PortfolioTestSupport.h"
#include "base/DateSerial.h"
#include "base/Folders.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

// The documents as the program binds them, for the Companies kind only.
class CompaniesOnlyDocuments : public TDocuments {
 public:
  TLoadedFile Load(int kind, const std::string& path, bool quiet) override {
    if (kind != fkCompanies)
      return TLoadedFile::Failed(TStatus::Of(StatusCode::WrongKind, "not a Companies file"));
    const TCompaniesLoadResult read = Companies().Load(path, lists_, quiet);
    return {read.Status, CurrentFileOfHeader(read.Header), read.Modified};
  }
  void KeepWhatWasRead(int) override {}
  TFileBytes Bytes(int kind) override { return Companies().FileBytes(HeaderOfCurrentFile(kind)); }
  void Clear(int) override {}
  void CopySecuritiesToCompanies() override {}
  int LinkedBankFileCount() override { return 0; }
  void LinkBankFile(const std::string&, const std::string&) override {}

 private:
  TSelectedList lists_;
};

class PortfolioTotalEntry : public test::CompaniesTestBase {
 protected:
  PortfolioTotalEntry() {
    setenv("TW6_DOCUMENTS_DIR", temp_.path().c_str(), 1);
    DataPaths[fkCompanies] = CompaniesDataPath();
    GenSwitch().Documents = &documents_;
    ForgetCurrent(fkCompanies);
    test::MakeOpen(fkPortfolio, temp_ / "shares.ac7");
    portfolio_.Clear();
    const int n = test::AddSecurity(portfolio_, "Tesco", "TSCO", 300);
    portfolio_.Securities.Rec(n).Holding = 1000;  // worth 3,000 pounds
    portfolio_.PriceDate = "05Apr13";
  }
  ~PortfolioTotalEntry() override {
    GenSwitch().Documents = nullptr;
    unsetenv("TW6_DOCUMENTS_DIR");
    Companies().Clear();
  }

  std::filesystem::path TotalsPath() const {
    return std::filesystem::path(CompaniesDataPath()) / "totals.pr7";
  }
  void WriteTotals(int names) {
    test::FillTable(*other, {"02Apr13"}, test::NumberedNames(1, names));
    test::WriteBytes(TotalsPath(), CompaniesTextBytes({}, false, *other).Bytes);
  }
  // The stored total at the price date, read back from the file.
  double StoredTotal() {
    TCompanies reread;
    TSelectedList lists;
    EXPECT_TRUE(reread.Load(TotalsPath(), lists).Status.ok());
    const int n = reread.IndexOfName("Total:  shares");
    return n ? reread.Prices->ValueAt(kSeriesClose, n, reread.Prices->SlotOfDate("05Apr13")) : -1;
  }

  CompaniesOnlyDocuments documents_;
  TPortfolio portfolio_;
};

TEST_F(PortfolioTotalEntry, QuietlyAddsTheEntryAndStoresTheTotal) {
  WriteTotals(2);
  portfolio_.UpdateTotalEntry({});
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(Current(fkCompanies).Name, "totals");
  EXPECT_DOUBLE_EQ(StoredTotal(), 3000);
  const int entry = Companies().IndexOfName("Total:  shares");
  EXPECT_EQ(Companies().Prices->Names[entry].PriceExponent, -1) << "as any new total";

  portfolio_.Securities.Rec(1).Price = 310;
  portfolio_.UpdateTotalEntry({.ShowMessages = true});  // the entry is there now: nothing to ask
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_DOUBLE_EQ(StoredTotal(), 3100);
}

TEST_F(PortfolioTotalEntry, ATotalFarAboveTheNewEntrysScaleIsStoredTheFirstTime) {
  WriteTotals(2);
  portfolio_.Securities.Rec(1).Holding = 400000;  // worth 1,200,000 pounds
  portfolio_.UpdateTotalEntry({});
  EXPECT_DOUBLE_EQ(StoredTotal(), 1200000);
}

TEST_F(PortfolioTotalEntry, AsksBeforeAddingTheEntry) {
  WriteTotals(2);
  ui_.QueueAnswer(mrNo);
  portfolio_.UpdateTotalEntry({.ShowMessages = true});
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Cannot Find Portfolio Total");
  EXPECT_DOUBLE_EQ(StoredTotal(), -1);

  ui_.QueueAnswer(mrYes);
  portfolio_.UpdateTotalEntry({.ShowMessages = true});
  EXPECT_DOUBLE_EQ(StoredTotal(), 3000);
}

TEST_F(PortfolioTotalEntry, AFullTotalsFileStoresNothing) {
  WriteTotals(kMaxNames);
  const std::string before = test::ReadBytes(TotalsPath());
  portfolio_.UpdateTotalEntry({.ShowMessages = true});
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Cannot Find Portfolio Total Entry");
  EXPECT_EQ(test::ReadBytes(TotalsPath()), before);
  EXPECT_EQ(Companies().Prices->NameCount, kMaxNames);
}

TEST_F(PortfolioTotalEntry, AMissingOrStrayTotalsFileIsNotUsed) {
  portfolio_.UpdateTotalEntry({.ShowMessages = true});
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Cannot Open File");
  EXPECT_EQ(ui_.messages[0].text,
            "Cannot open file " + TotalsPath().string() + "\r\rNo such file or folder.");
  EXPECT_FALSE(Current(fkCompanies).Loaded);

  portfolio_.TotalsFile = "../totals";
  portfolio_.UpdateTotalEntry({});
  EXPECT_FALSE(Current(fkCompanies).Loaded);
  portfolio_.TotalsFile = "-";
  portfolio_.UpdateTotalEntry({.ShowMessages = true});
  EXPECT_EQ(ui_.messages.size(), 1u);
}

}  // namespace
}  // namespace tw
