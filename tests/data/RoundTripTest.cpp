// Every file the program saves loads back, and what it loads saves as
// itself: over documents made of random records, and over damaged files
// whose texts hold line breaks or whose numbers lie at the edge of what a
// file holds. A save that cannot be read back is refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "DownloadListTestSupport.h"
#include "PortfolioTestSupport.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/Numbers.h"
#include "base/PackedValue.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "data/BankFileImage.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::WriteBytes;

std::string RoundTripFixture(const std::string& name) {
  return ReadBytes(FixturePath("roundtrip/" + name));
}

bool HoldsLineEnd(std::string_view text) { return text.find_first_of("\r\n") != std::string::npos; }

// A refused save says why, in words the user reads.
void ExpectRefused(const TStatus& status) {
  EXPECT_EQ(status.code(), StatusCode::Refused);
  EXPECT_FALSE(status.Text().empty());
}

// Records of every kind, mostly ordinary; now and then a text with a line
// break or a number at or beyond the edge of what a file holds.
class TRandomRecords {
 public:
  explicit TRandomRecords(unsigned seed) : rng_(seed) {
    lineEnds_ = OneIn(6);
    extremes_ = OneIn(4);
  }

  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }

  std::string Text(int maxLength) {
    static constexpr std::string_view kChars = "abcXYZ 0-9.&\t\xA3\xE9\x80";
    std::string text(Below(maxLength + 1), ' ');
    for (char& c : text) {
      c = kChars[Below(static_cast<int>(kChars.size()))];
      if (lineEnds_ && OneIn(30)) c = OneIn(2) ? '\r' : '\n';
    }
    return text;
  }

  double Number() {
    if (extremes_ && OneIn(8)) {
      constexpr double kEdges[] = {kLargestFileNumber,
                                   -kLargestFileNumber,
                                   5e-324,
                                   1e-320,
                                   -4e-4,
                                   1e16,
                                   1e308,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
      return kEdges[Below(static_cast<int>(std::size(kEdges)))];
    }
    if (OneIn(4)) return 0;
    const double magnitude = std::pow(10.0, Below(9) - 3);
    return (Below(2000001) - 1000000) / 1e6 * magnitude;
  }

  std::string Date() {
    static constexpr const char* kDates[] = {"01Mar12", "15Jun12", "29Feb12", "31Dec49", ""};
    return kDates[Below(static_cast<int>(std::size(kDates)))];
  }

  // A packed price code: any pair the packing writes, byte 10 included,
  // and now and then one holding CR, which no file row can keep.
  std::string PriceCode() {
    if (lineEnds_ && OneIn(200)) return {'\x05', '\r'};
    return EncodeTwoCharValue(Below(64009));
  }

 private:
  std::mt19937 rng_;
  bool lineEnds_ = false;
  bool extremes_ = false;
};

// --- Portfolio files.

class PortfolioRoundTrip : public test::PortfolioTestBase {
 protected:
  // Saves p; a save that succeeds loads, and the document loaded from it
  // saves as the same bytes. Gives the status of the first save.
  TStatus ExpectSavesAndLoadsBack(TPortfolio& p) {
    const TFileBytes first = PortfolioFileBytes(p, header_);
    if (!first.Status.ok()) {
      ExpectRefused(first.Status);
      return first.Status;
    }
    EXPECT_EQ(first.Bytes.find("inf"), std::string::npos);
    EXPECT_EQ(first.Bytes.find("nan"), std::string::npos);
    const TPortfolioLoadResult result = ReadPortfolio(*loaded_, first.Bytes);
    EXPECT_TRUE(result.Status.ok()) << result.Status.Describe();
    if (!result.Status.ok()) return first.Status;
    const TFileBytes second = PortfolioFileBytes(*loaded_, result.Header);
    if (!second.Status.ok()) {
      // Totals worked out afresh may pass the files' limit.
      ExpectRefused(second.Status);
      return first.Status;
    }
    const TPortfolioLoadResult again = ReadPortfolio(*loaded_, second.Bytes);
    EXPECT_TRUE(again.Status.ok());
    EXPECT_EQ(PortfolioFileBytes(*loaded_, again.Header).Bytes, second.Bytes);
    return first.Status;
  }

  std::unique_ptr<TPortfolio> loaded_ = std::make_unique<TPortfolio>();
  TDataFileHeader header_;

  void FillPortfolio(TRandomRecords& r, TPortfolio& p) {
    p.Clear();
    header_.Description = r.Text(kDescriptionLength);
    header_.NextFile = r.Text(12);
    p.TotalsFile = r.Text(12);
    const int securities = r.Below(6);
    for (int n = 1; n <= securities; ++n) {
      TSecurityRec& s = p.Securities.Rec(test::AddSecurity(p, r.Text(24), r.Text(16), r.Number()));
      s.PriceUnit = r.OneIn(2) ? 1 : 100;
      s.Holding = r.Number();
      s.BookCost = r.Number();
      s.PERatio = r.Number();
      s.StopPrice = r.Number();
    }
    static constexpr std::string_view kTypes = "BSCRLPDNFATtMQXEeKk";
    for (int k = r.Below(10); k > 0; --k) {
      const int n = test::AddTransaction(p, {securities > 0 ? 1 + r.Below(securities) : 0,
                                             kTypes[r.Below(static_cast<int>(kTypes.size()))],
                                             r.Date(), r.Number(), r.Number(), r.Number()});
      TTransactionRec& t = p.Transactions.Rec(n);
      t.Reference = r.Text(12);
      t.LinkedFile = r.Text(10);
      t.ExchangeRatio[0] = r.Number();
    }
    for (int k = r.Below(5); k > 0; --k) {
      const int n = test::AddDividend(p, securities > 0 ? 1 + r.Below(securities) : 0, r.Date(),
                                      r.Number(), r.Number());
      p.Dividends.Rec(n).NumberHeld = r.Number();
    }
    for (int k = r.Below(3); k > 0; --k) {
      p.BankFiles.InsertFile(p.BankFiles.Count() + 1);
      p.BankFiles.Rec(p.BankFiles.Count()).FileName = r.Text(10);
    }
    p.Currencies.Base().Rate = r.Number();
  }
};

TEST_F(PortfolioRoundTrip, DocumentsOfRandomRecordsSaveAndLoadBack) {
  auto p = std::make_unique<TPortfolio>();
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandomRecords random(seed);
    FillPortfolio(random, *p);
    // Random values may pass a limit of the file; the helper checks the refusal.
    (void)ExpectSavesAndLoadsBack(*p);
  }
}

TEST_F(PortfolioRoundTrip, DamagedFilesLoadWithAReasonOrSaveAsTheyLoaded) {
  struct Case {
    const char* file;
    const char* reason;  // empty: the file loads
  };
  const Case cases[] = {
      {"shares-1e308.ac7", "too large"},
      {"reserved-count-max.ac7", "impossible number of entries"},
      {"shares-1e-320.ac7", ""},
      {"amounts-near-limit.ac7", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto p = std::make_unique<TPortfolio>();
    const TPortfolioLoadResult result = ReadPortfolio(*p, RoundTripFixture(c.file));
    if (*c.reason) {
      EXPECT_FALSE(result.Status.ok());
      EXPECT_NE(result.Status.Text().find(c.reason), std::string::npos) << result.Status.Text();
      continue;
    }
    ASSERT_TRUE(result.Status.ok()) << result.Status.Describe();
    const TFileBytes first = PortfolioFileBytes(*p, result.Header);
    if (!first.Status.ok()) {
      ExpectRefused(first.Status);
      continue;
    }
    auto loaded = std::make_unique<TPortfolio>();
    const TPortfolioLoadResult again = ReadPortfolio(*loaded, first.Bytes);
    ASSERT_TRUE(again.Status.ok());
    EXPECT_EQ(PortfolioFileBytes(*loaded, again.Header).Bytes, first.Bytes);
  }
}

TEST_F(PortfolioRoundTrip, ANumberBelowItsPrecisionIsKeptAsItIsWritten) {
  auto p = std::make_unique<TPortfolio>();
  ASSERT_TRUE(ReadPortfolio(*p, RoundTripFixture("shares-1e-320.ac7")).Status.ok());
  EXPECT_EQ(p->Transactions.Rec(1).Number, 0.0);
  for (int n = 1; n <= p->Securities.Count(); ++n)
    EXPECT_TRUE(std::isfinite(p->Securities.Rec(n).BookCost)) << n;
}

TEST_F(PortfolioRoundTrip, TotalsBeyondTheLimitAreRefusedNeverWrittenAsInfinity) {
  // Two purchases of just under the limit each: the Portfolio's total cost
  // passes it.
  auto p = std::make_unique<TPortfolio>();
  ASSERT_TRUE(ReadPortfolio(*p, RoundTripFixture("amounts-near-limit.ac7")).Status.ok());
  const TFileBytes file = PortfolioFileBytes(*p, {});
  ExpectRefused(file.Status);
  EXPECT_NE(file.Status.Text().find("beyond what the file can hold"), std::string::npos);
  EXPECT_TRUE(std::isfinite(p->TotalCost));
}

TEST_F(PortfolioRoundTrip, NamesCopiedFromABinaryPriceFileSaveAndLoadBack) {
  test::TempDir temp;
  WriteBytes(temp / "breaks.oc1", RoundTripFixture("line-breaks.oc1"));
  TPortfolio& p = Portfolio();
  p.Clear();
  TCompanies companies;
  companies.CopyToPortfolio = true;
  companies.CopyNamesFromFile(temp / "breaks.oc1", clNames, kAllNames);
  ASSERT_EQ(p.Securities.Count(), 1);
  EXPECT_EQ(p.Securities.Rec(1).Name, "Smith  Jones plc");
  EXPECT_EQ(p.Securities.Rec(1).Code, "AB C D");
  EXPECT_TRUE(ExpectSavesAndLoadsBack(p).ok());
  p.Clear();
}

// --- Companies files.

class CompaniesRoundTrip : public test::DownloadListTestBase {
 protected:
  CompaniesRoundTrip() {
    AddCodesAfterLoad = false;
    UpdateNamesAfterLoad = false;
    MasterFiles.CurrentSource = 0;
  }

  bool Load(const std::filesystem::path& path) {
    last_ = companies->Load(path, lists_);
    return last_.Status.ok();
  }

  // Saves the loaded document, loads what was saved and saves it again:
  // both saves give the same bytes.
  void ExpectSavesAsLoaded() {
    const TFileBytes first = companies->FileBytes(last_.Header);
    ASSERT_TRUE(first.Status.ok()) << first.Status.Text();
    WriteBytes(temp_ / "first.pr7", first.Bytes);
    ASSERT_TRUE(Load(temp_ / "first.pr7"));
    const TFileBytes second = companies->FileBytes(last_.Header);
    ASSERT_TRUE(second.Status.ok());
    EXPECT_EQ(second.Bytes, first.Bytes);
  }

  void ExpectNoLineEnds() {
    const TDatePrices& table = *companies->Prices;
    for (int n = 1; n <= table.NameCount; ++n) {
      EXPECT_FALSE(HoldsLineEnd(table.Names[n].Name)) << n;
      EXPECT_FALSE(HoldsLineEnd(table.Names[n].Code)) << n;
    }
    for (const std::string* text :
         {&last_.Header.Description, &last_.Header.NextFile, &last_.Header.PreviousFile})
      EXPECT_FALSE(HoldsLineEnd(*text)) << *text;
  }

  std::unique_ptr<TCompanies> companies = std::make_unique<TCompanies>();
  TCompaniesLoadResult last_;
};

TEST_F(CompaniesRoundTrip, TablesOfRandomRecordsSaveAndLoadBack) {
  auto table = std::make_unique<TDatePrices>();
  auto loaded = std::make_unique<TDatePrices>();
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandomRecords r(seed);
    table->Clear();
    for (int s = 1, dates = r.Below(40); s <= dates; ++s)
      table->PutDateCode(s, EncodeTwoCharValue(20000 + 3 * s));
    table->DateCount = 40;
    table->TrimDateCount();
    for (int n = 1, names = r.Below(8); n <= names; ++n) {
      table->InsertNameRecord(n);
      TDatePricesName& record = table->Names[n];
      record.Name = r.Text(24);
      record.Code = r.Text(16);
      for (int s = 1; s <= table->DateCount; ++s) record.Close.PutCode(s, r.PriceCode());
    }
    TDataFileHeader header;
    header.Description = r.Text(kDescriptionLength);
    header.PreviousFile = r.Text(12);

    const TFileBytes first = CompaniesTextBytes(header, false, *table);
    if (!first.Status.ok()) {
      ExpectRefused(first.Status);
      continue;
    }
    TTextReader f(first.Bytes);
    const TCompaniesTextRead read = ReadCompaniesText(f, *loaded);
    ASSERT_TRUE(read.status.ok()) << read.status.Describe();
    EXPECT_EQ(loaded->NameCount, table->NameCount);
    const TFileBytes second = CompaniesTextBytes(read.header, read.resortOnLoad, *loaded);
    ASSERT_TRUE(second.Status.ok()) << second.Status.Text();
    EXPECT_EQ(second.Bytes, first.Bytes);
  }
}

TEST_F(CompaniesRoundTrip, ABinaryPriceFileWithLineBreaksSavesAndLoadsBack) {
  // Its description, next and previous file, sort letter, the name and
  // code of its one name hold CR and LF, and its second price code CR.
  WriteBytes(temp_ / "breaks.oc1", RoundTripFixture("line-breaks.oc1"));
  ASSERT_TRUE(Load(temp_ / "breaks.oc1"));
  ExpectNoLineEnds();
  const TDatePrices& table = *companies->Prices;
  EXPECT_EQ(table.Names[1].Name, "Smith  Jones plc");
  EXPECT_EQ(table.Names[1].Code, "AB C D");
  EXPECT_EQ(table.SortLetter, ' ');
  EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 1, 1), 100);
  EXPECT_EQ(table.ValueAt(kSeriesClose, 1, 2), 0) << "a code holding CR is no price";
  EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, 1, 3), 237.6) << "byte 10 is a value";
  ExpectSavesAsLoaded();
  ExpectNoLineEnds();
}

TEST_F(CompaniesRoundTrip, CodesAndNamesFromADamagedDownloadListSaveAndLoadBack) {
  // The list's codes and names hold CR and LF.
  std::filesystem::create_directories(temp_ / "source");
  WriteBytes(ListPath(), RoundTripFixture("line-breaks.ms3"));
  lists_.Select(1);
  MasterFiles.CurrentSource = 1;
  auto table = std::make_unique<TDatePrices>();
  for (const char* name : {"Aviva plc", "Barclays", "Tesco"}) {
    table->InsertNameRecord(table->NameCount + 1);
    table->Names[table->NameCount].Name = name;
  }
  table->Names[2].Code = "BARC";
  WriteBytes(temp_ / "mine.pr7", CompaniesTextBytes({}, false, *table).Bytes);

  AddCodesAfterLoad = true;
  UpdateNamesAfterLoad = true;
  ASSERT_TRUE(Load(temp_ / "mine.pr7"));
  ExpectNoLineEnds();
  EXPECT_EQ(companies->Prices->Names[1].Code, "AV .");
  EXPECT_EQ(companies->Prices->Names[2].Name, "Barclays  Bank");
  EXPECT_EQ(companies->Prices->Names[3].Code, "TS CO");
  ExpectSavesAsLoaded();
}

// --- Bank files.

TEST(BankRoundTrip, ImagesOfRandomRecordsSaveAndLoadBack) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TRandomRecords r(seed);
    TBankFileImage image;
    image.Description = r.Text(kDescriptionLength);
    image.CurrencyName = r.Text(8);
    image.CurrencySymbol = r.Text(2);
    image.DeleteBeforeDate = r.Date();
    image.Balance = r.Number();
    for (int k = r.Below(8); k > 0; --k)
      image.Transactions.push_back({r.Below(12), r.Text(24), r.Text(16), r.Date(), 0, r.Number()});
    for (int k = r.Below(3); k > 0; --k) image.StoredCategories.push_back({r.Text(4), r.Text(16)});
    image.CategoryCount =
        TBankCategories::kBuiltIn + static_cast<int>(image.StoredCategories.size());

    const TFileBytes first = BankFileBytes(image);
    if (!first.Status.ok()) {
      ExpectRefused(first.Status);
      continue;
    }
    TBankFileImage loaded;
    ASSERT_TRUE(ReadBankFileImage(first.Bytes, loaded).ok());
    const TFileBytes second = BankFileBytes(loaded);
    ASSERT_TRUE(second.Status.ok()) << second.Status.Text();
    TBankFileImage again;
    ASSERT_TRUE(ReadBankFileImage(second.Bytes, again).ok());
    EXPECT_EQ(BankFileBytes(again).Bytes, second.Bytes);
  }
}

}  // namespace
}  // namespace tw
