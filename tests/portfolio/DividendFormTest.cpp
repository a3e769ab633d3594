// The Dividend dialog's rules without the dialog: the Bank file proposed,
// the rate and its hints, the holding box, the checks of OK and what OK
// settles.
#include <gtest/gtest.h>

#include "data/PortfolioTestSupport.h"
#include "portfolio/DividendForm.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// One Portfolio with a single security, and a form working on that same Portfolio. Tests change
// the Portfolio or the tax rates directly and then look at what the form makes of them.
class DividendFormTest : public test::PortfolioTestBase {
 protected:
  DividendFormTest() {
    p.Clear();
    DataPaths[fkBank] = folder.path().string();
    acme = test::AddSecurity(p, "Acme", "ACME", 250);
    // The instrument type holds the rate's number counted from 1, while the table counts from 0: 3
    // means TaxRate[2], shown as rate C.
    p.Instruments.Rec(1).DividendTaxRate = 3;
    TaxRates.TaxRate[2] = 33.3333;
  }
  // Security 0 stands for none chosen yet. The date is given both as text and as serial number,
  // since the record keeps the two side by side.
  TDividendEntry Entry(int security, const std::string& bank) const {
    TDividendEntry e;
    e.Rec.Security = security;
    e.Rec.DateText = "15Mar13";
    e.Rec.DateSerial = DateTextToSerial("15Mar13");
    e.Rec.BankFile = bank;
    return e;
  }
  void Associate(const std::string& name) {
    // Inserting at one past the count appends, after which the count itself is the number of the
    // new entry.
    p.BankFiles.InsertFile(p.BankFiles.Count() + 1);
    p.BankFiles.Rec(p.BankFiles.Count()).FileName = name;
  }

  test::TempDir folder;
  TPortfolio p;
  // Declared after the Portfolio because it is constructed from it; members are built in the order
  // of declaration.
  TDividendForm form{p};
  int acme = 0;
};

TEST_F(DividendFormTest, TheBankFileProposedForANewDividendIsTheOpenOneElseTheFirstAssociated) {
  struct Case {
    const char* name;
    int mode;
    const char* loaded;
    bool associated;
    const char* expected;
  };
  // In the add cases the entry arrives with the file name Own, which must be replaced even when
  // the only thing to propose is the dash for no file.
  const Case cases[] = {
      {"add, a Bank file open", imAdd, "Open", true, "Open"},
      {"add, none open", imAdd, "", true, "First"},
      {"add, none open or associated", imAdd, "", false, "-"},
      {"edit keeps its own", imEdit, "Open", true, "Own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run on one Portfolio, so an association left by the case before would be proposed
    // again.
    p.BankFiles.Clear();
    if (c.associated) Associate("First");
    form.LoadedBank = c.loaded;
    form.Prepare(c.mode, Entry(acme, "Own"));
    EXPECT_EQ(form.Entry.Rec.BankFile, c.expected);
  }
}

TEST_F(DividendFormTest, TheRateOfTheSecuritysTypeNamesItselfInTheHints) {
  form.ShowFid = true;
  form.Prepare(imAdd, Entry(0, "-"));
  EXPECT_EQ(form.Uk.Rate, 0);
  // Until a security is chosen there is no type to take a rate from, so the rate is 0; this call
  // brings it in.
  form.ChooseSecurity(1);
  EXPECT_EQ(form.RateText(), "C: 33.333");
  EXPECT_EQ(form.TaxHint(), "Tax credit [Rate C: 33.333%] for UK part of dividend");
  EXPECT_EQ(form.ForeignTaxHint(),
            "Notional tax [normal rate C: 33.333%] for foreign income part of dividend");
  EXPECT_EQ(form.NetHint(), "Dividend less foreign income dividend (less FID)");
  form.ShowFid = false;
  // Kind and the foreign income option both change the wording: without foreign income there is no
  // UK part to speak of, and a scrip dividend's net is only nominal.
  form.ChooseKind('C');
  EXPECT_EQ(form.TaxHint(), "Tax credit [Rate C: 33.333%] for dividend");
  EXPECT_EQ(form.NetHint(), "Nominal net dividend");
}

TEST_F(DividendFormTest, ATaxCreditWithNoGrossAndNoRateLeavesTheNetNegative) {
  // With the fixture's rate of 33.3333 the typed 12 would gross up to 36.00. At 0 nothing can be
  // grossed up, so the gross stays 0 and the net is 0 - 12.
  TaxRates.TaxRate[2] = 0;
  form.Prepare(imAdd, Entry(acme, "-"));
  form.Uk.TaxTyped(12);
  EXPECT_EQ(form.Uk.Gross, 0);
  EXPECT_EQ(form.Uk.Net, -12);
}

// UK dividends have carried no tax credit since 6 April 2016: with fresh
// settings a share's net dividend is its gross.
TEST_F(DividendFormTest, WithFreshSettingsANewDividendGetsNoTaxCredit) {
  // Overwrites the rate set by the fixture, so that the result rests on the preset table alone.
  PresetTaxRates(TaxRates);
  p.Securities.Rec(acme).SecurityType = 1;
  p.Instruments.Rec(1).DividendTaxRate = 2;  // a share's
  form.Prepare(imAdd, Entry(acme, "-"));
  form.Uk.NetTyped(615);
  EXPECT_DOUBLE_EQ(form.Uk.Gross, 615);
  EXPECT_DOUBLE_EQ(form.Uk.Tax, 0);
}

TEST_F(DividendFormTest, TheHoldingIsAskedForUnlessTheTypeHidesTheNumber) {
  form.Prepare(imAdd, Entry(0, "-"));
  EXPECT_TRUE(form.HoldingEnabled());
  p.Securities.Rec(acme).Holding = 1500;
  // Choosing the security also copies its present holding into the entry as the number held.
  form.ChooseSecurity(1);
  EXPECT_EQ(form.Entry.Rec.NumberHeld, 1500);
  EXPECT_TRUE(form.HoldingEnabled());
  // The form asks the type at each call, so the change shows without preparing the form again.
  p.Instruments.Rec(1).ShowNumber = 0;
  EXPECT_FALSE(form.HoldingEnabled());
}

// The checks run in a fixed order and report the first failure, so the missing date only comes up
// once a security is chosen.
TEST_F(DividendFormTest, OkAsksForTheSecurityThenTheDateButNothingToDelete) {
  TDividendEntry e = Entry(0, "-");
  e.Rec.DateText.clear();
  form.Prepare(imAdd, e);
  EXPECT_EQ(form.Validate().Field, TDividendForm::dfSecurity);
  EXPECT_EQ(form.Validate().StandardWarning, kIncompleteInformation);
  form.ChooseSecurity(1);
  EXPECT_EQ(form.Validate().Field, TDividendForm::dfDate);
  form.DateLeft("15Mar13");
  EXPECT_TRUE(form.Validate().Passed());
  // The same incomplete entry as above, now to be deleted: the mode alone makes it pass.
  form.Prepare(imDelete, e);
  EXPECT_TRUE(form.Validate().Passed());
}

TEST_F(DividendFormTest, AnEqualisationUntickedGoesWithItsPurchaseAndTickedStays) {
  TDividendEntry e = Entry(acme, "-");
  e.Rec.Equalisation = 12.5;
  e.Rec.PurchaseDate = "10Jan13";
  e.Rec.PurchaseSerial = DateTextToSerial("10Jan13");
  e.Rec.PurchaseTime = 1030;
  // Each pass prepares the form anew from the same entry. The tick is set by Prepare because the
  // amount is not zero, and only Accept turns an unticked box into cleared fields.
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked);
    form.Prepare(imEdit, e);
    EXPECT_TRUE(form.EqualisationShown());
    EXPECT_TRUE(form.EqualisationChecked);
    form.EqualisationChecked = ticked;
    form.Accept();
    EXPECT_EQ(form.Entry.Rec.Equalisation, ticked ? 12.5 : 0);
    EXPECT_EQ(form.Entry.Rec.PurchaseDate, ticked ? "10Jan13" : "");
    EXPECT_EQ(form.Entry.Rec.PurchaseTime, ticked ? 1030 : 0);
  }
  form.Prepare(imEdit, e);
  // A scrip dividend has no equalisation, so the box goes although the amount is still in the
  // entry.
  form.ChooseKind('C');
  EXPECT_FALSE(form.EqualisationShown());
}

}  // namespace
}  // namespace tw
