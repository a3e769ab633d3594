// A document made new and filled through the program's own operations
// saves as what loading it gives back: saved, loaded and saved, loaded and
// saved again, the three files are byte for byte the same, the first too.
// Over seeded Portfolios (securities, every kind of transaction, ordinary
// and scrip dividends with their companions, linked files), Companies
// files (names with prices) and Bank files (entries of every category).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/Globals.h"
#include "data/BankAccount.h"
#include "data/Companies.h"
#include "data/DatePrices.h"
#include "data/Portfolio.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/BankTransactionsModel.h"
#include "portfolio/DividendPosting.h"
#include "portfolio/PortPrices.h"
#include "portfolio/TransPosting.h"
#include "settings/OptTaxCosts.h"
#include "shell/DataDocuments.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Two files alike; else the first line where they part.
testing::AssertionResult SameLines(const std::string& a, const std::string& b) {
  // Walks both texts together up to the first difference, keeping where the current line began, so
  // a failure shows one line of each file, not two whole files.
  if (a == b) return testing::AssertionSuccess();
  std::size_t at = 0, line = 1;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
    if (a[i] == '\n') {
      at = i + 1;
      ++line;
    }
  // Lines are shown up to their carriage return. If none follows, find gives npos and the
  // oversized count makes substr run to the end of the text.
  return testing::AssertionFailure()
         << "line " << line << ": " << testing::PrintToString(a.substr(at, a.find('\r', at) - at))
         << " then " << testing::PrintToString(b.substr(at, b.find('\r', at) - at));
}

class TSeeded {
 public:
  explicit TSeeded(unsigned seed) : rng_(seed) {}
  // Takes the engine's output modulo n, giving 0 to n - 1. The standard fixes mt19937's numbers
  // for a seed, which it does not do for its distributions. n must be above 0, or this divides by
  // zero.
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  // With 1000 endings to draw from, the same name can come up twice in one document.
  std::string Name(const char* stem) { return stem + std::to_string(Below(1000)); }
  // From -10000.00 to 9999.99 in steps of a hundredth, so zero and negative amounts occur.
  double Amount() { return (Below(2000000) - 1000000) / 100.0; }
  // From 1.00 to 1000.99, so prices, numbers and totals are never zero.
  double Positive() { return 1 + Below(100000) / 100.0; }
  // Days run from 10 to 27 and years from 10 to 23, so the text has two digits in both places and
  // the day exists in all four months.
  std::string Date() {
    static constexpr const char* kMonths[] = {"Jan", "Apr", "Jul", "Oct"};
    return std::to_string(10 + Below(18)) + kMonths[Below(4)] + std::to_string(10 + Below(14));
  }

 private:
  std::mt19937 rng_;
};

class FirstSaveRoundTrip : public test::PortfolioTestBase {
 protected:
  FirstSaveRoundTrip() {
    // All the kinds share the one temporary folder, and the extension MakeNew adds tells their
    // files apart. The loop relies on the kinds being consecutive numbers.
    for (int kind = fkPortfolio; kind <= fkBank; ++kind) DataPaths[kind] = dir_.path().string();
  }
  // The documents are reached through free functions such as Portfolio(), so they are emptied
  // here, while documents_ is still alive; members are destroyed after this body.
  ~FirstSaveRoundTrip() override {
    for (int kind = fkPortfolio; kind <= fkBank; ++kind) documents_.Clear(kind);
  }

  // A new file of the kind, as the New File command makes it.
  void MakeNew(int kind, const std::string& name) {
    // The round before has left its document loaded, so it is emptied before the new file's name
    // and path become current.
    documents_.Clear(kind);
    TCurrentFile file;
    file.Path = (dir_ / (name + DottedExtension(kind))).string();
    file.Name = name;
    file.Description = "New " + name;
    MakeCurrent(kind, file);
  }

  // Three saves with a load between each; all must be alike.
  void ExpectThreeSavesAlike(int kind) {
    // The first save is written from the document as it was filled, the second and third from what
    // the load before gave back. A failed ASSERT leaves this function only; the test then goes on
    // with the next kind.
    const fs::path path = Current(kind).Path;
    // A copy, because loading might write to the global rates; it is compared after the last load.
    const TOptTaxRates rates = TaxRates;
    std::string saves[3];
    for (int n = 0; n < 3; ++n) {
      const TFileBytes bytes = documents_.Bytes(kind);
      ASSERT_TRUE(bytes.Status.ok()) << bytes.Status.Describe();
      saves[n] = bytes.Bytes;
      test::WriteBytes(path, saves[n]);
      const TLoadedFile loaded = documents_.Load(kind, path.string(), /*quiet=*/false);
      ASSERT_TRUE(loaded.Status.ok()) << loaded.Status.Describe();
      // A load that had to correct something would mark the document modified, even if the bytes
      // later agreed.
      EXPECT_FALSE(loaded.Modified);
    }
    // Comparing neighbours covers all three files and tells a first save that differs from a form
    // that never settles.
    EXPECT_TRUE(SameLines(saves[0], saves[1])) << "the first save";
    EXPECT_TRUE(SameLines(saves[1], saves[2]));
    EXPECT_TRUE(TaxRates == rates) << "the options' tax rates changed";
  }

  // Securities come first, because transactions and dividends pick theirs by number from 1 to the
  // count, which must not be 0.
  void FillPortfolio(TSeeded& r) {
    TPortfolio& p = Portfolio();
    const int securities = 1 + r.Below(4);
    for (int n = 1; n <= securities; ++n) p.AddSecurity(r.Name("Share "), r.Name("S"));
    TPortPrices prices(p);
    // EditPrice takes a position in the display list, so the list is built before its rows are
    // counted.
    prices.BuildDisplayList();
    for (int pos = 1; pos <= prices.Count(); ++pos)
      if (r.Below(3) > 0) prices.EditPrice(pos, r.Positive());
    // Both kinds of posting below share this journal and the one bank account.
    TBankPostingJournal journal(BankAccount(), DataPaths[fkPortfolio]);
    TTransPosting transactions(p, BankAccount(), journal);
    // B stands three times among the 14 letters, so about 3 draws in 14 give it. T and t are
    // different types.
    static constexpr std::string_view kTypes = "BBBSCRLPDNFATt";
    for (int k = r.Below(12); k > 0; --k) {
      TTransactionRec t;
      // Cleared first, so that the fields not drawn below have defined values.
      ClearTransactionRecord(t);
      t.Security = 1 + r.Below(p.Securities.Count());
      t.TransType = kTypes[r.Below(static_cast<int>(kTypes.size()))];
      t.DateText = t.BankDateText = r.Date();
      // The serial is worked out from the text just drawn, so the two forms of the date agree.
      t.DateSerial = t.BankDateSerial = DateTextToSerial(t.DateText);
      t.Number = r.Positive();
      t.Price = r.Positive();
      // Drawn on its own, not as Number times Price: the round trip has to keep the total it is
      // given.
      t.Total = t.SecondTotal = r.Positive();
      t.Reference = r.Name("ref");
      t.LinkedFile = "-";
      // Any place from the first to just past the last: with 3 transactions, 1 to 4. The records
      // therefore need not be in date order.
      transactions.Add(1 + r.Below(p.Transactions.Count() + 1), t);
    }
    TDividendPosting dividends(p, BankAccount(), journal);
    for (int k = r.Below(6); k > 0; --k) {
      TDividendEntry e;
      e.Rec.Security = 1 + r.Below(p.Securities.Count());
      e.Rec.Kind = r.Below(3) == 0 ? 'C' : 'O';
      e.Rec.DateText = r.Date();
      e.Rec.DateSerial = DateTextToSerial(e.Rec.DateText);
      e.Rec.NetDividend = r.Positive();
      // Dividing by 9 gives values without a short decimal form, such as 1.00 / 9 = 0.111...,
      // which test how the file writes its numbers.
      e.Rec.TaxCredit = r.Positive() / 9;
      e.Rec.BankFile = "-";
      // Only kind C is given a number and a price; for O they keep the entry's initial values.
      if (e.Rec.Kind == 'C') {
        e.NumberReceived = r.Positive();
        e.PriceEach = r.Positive();
      }
      dividends.Add(1 + r.Below(p.Dividends.Count() + 1), e);
    }
    for (int k = r.Below(3); k > 0; --k) p.AddAssociatedBankFile(r.Name("bank"), r.Name("Bank "));
  }

  void FillCompanies(TSeeded& r) {
    for (int k = 1 + r.Below(5); k > 0; --k)
      Companies().AddName(r.Name("Share "), r.Name("S"), r.Positive());
    Companies().AddValueName("Total: all", r.Positive() * 100);
    TDatePrices& table = *Companies().Prices;
    for (int d = r.Below(6); d > 0; --d) {
      int slot = 0;
      table.DateFindOrAdd(r.Date(), slot);
      for (int n = 1; n <= table.NameCount; ++n) {
        double price = r.Positive();
        // A price is stored only if the date got a slot above 0 and the price passes the range
        // check. Names and dates are both counted from 1.
        if (slot > 0 && table.CheckRange(1, n, true, false, price))
          table.SetValue(1, n, price, slot);
      }
    }
  }

  void FillBank(TSeeded& r) {
    TBankTransactionsModel entries(BankAccount());
    // Stands in for the user's dialog: an added entry takes its values from the same generator.
    // The lambda holds r by reference, which is sound because the model ends with this function.
    entries.Dialog = [&](TItemMode, const TBankTransactionRec&) {
      TBankDialogAnswer answer;
      ClearBankTransactionRecord(answer.Entry);
      answer.Entry.Date = r.Date();
      // From 0 up to and including the last category's number.
      answer.Entry.Category = r.Below(BankAccount().Categories.Count() + 1);
      answer.Entry.Description = r.Name("Entry ");
      answer.Entry.Amount = r.Amount();
      return std::optional<TBankDialogAnswer>(answer);
    };
    for (int k = r.Below(10); k > 0; --k) entries.AddRecordAt(1 + r.Below(entries.Count() + 1));
  }

  test::TempDir dir_;
  TSelectedList lists_;
  // Declared after lists_, which it is built with; members are constructed in the order they are
  // declared.
  TDataDocuments documents_{lists_};
};

TEST_F(FirstSaveRoundTrip, NewDocumentsOfEveryKindSaveAsTheyLoadFromTheFirstSaveOn) {
  // Both settings of TaxRatesSame run the same 40 seeds, so a failure under one alone points to
  // the rates.
  for (bool ratesSame : {false, true}) {
    TaxRates.TaxRatesSame = ratesSame;
    for (unsigned seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (ratesSame ? ", rates the same" : ""));
      // One generator serves all three kinds in turn, so changing the draws in FillPortfolio also
      // changes the Companies and Bank files of that seed.
      TSeeded random(seed);
      MakeNew(fkPortfolio, "Smith");
      FillPortfolio(random);
      ExpectThreeSavesAlike(fkPortfolio);
      MakeNew(fkCompanies, "Prices");
      FillCompanies(random);
      ExpectThreeSavesAlike(fkCompanies);
      MakeNew(fkBank, "Current");
      FillBank(random);
      ExpectThreeSavesAlike(fkBank);
    }
  }
}

}  // namespace
}  // namespace tw
