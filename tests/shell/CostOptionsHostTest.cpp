// The host of the Tax Rates options: what OK saves, sorts and copies, what
// Cancel puts back, and a broker list edited through the Dealing Costs
// page reaching the Tax / Costs settings file in its final order.
#include <gtest/gtest.h>

#include "OptionsFakes.h"
#include "base/Folders.h"
#include "settings/SettingsTestEnv.h"
#include "settings/SetupFile.h"
#include "shell/CostOptionsHost.h"
#include "shell/OptionsDealRules.h"
#include "shell/OptionsTaxRules.h"
#include "support/MemoryCredentialStore.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Members are built in this order, so services exists before host takes it.
struct CostEnv {
  test::SettingsEnv env;
  test::MemoryCredentialStore store;
  test::FakeOptionsServices services;
  TCostOptionsHost host{services};

  CostEnv() {
    SetupFile().SetFolder(IniFilePath());
    SetupFile().SetCredentialStore(store);
    SetupFile().LoadAll();
    // Tests here read tw6_cost.ini after OK, so a recorded call alone would not be enough.
    services.writeSettings = true;
  }
  // This body runs before the members are destroyed, so the shared setup object lets go of store
  // while store still exists.
  ~CostEnv() { SetupFile().SetCredentialStore(SetupFile().FileCredentials()); }
  fs::path CostFile() const { return fs::path(IniFilePath()) / "tw6_cost.ini"; }
};

// Only the first limit is set, and the minimum commission of 10 goes with basis 'P' alone: Cheap
// Deals gets it, Argent does not.
TDealCostRec Broker(const std::string& name, char basis, double rate1, double limit1,
                    double rate2) {
  TDealCostRec broker;
  broker.Name = name;
  broker.Basis = basis;
  broker.Rate = {rate1, rate2, 0, 0, 0};
  broker.Limit[0] = limit1;
  broker.MinComm = basis == 'P' ? 10 : 0;
  return broker;
}

// Adds, edits, deletes, moves and sorts through the page, ending with an
// entry added after the sort, which only the host's OK sorts in.
void EditBrokers(TCostOptionsHost& host) {
  TOptionsDealRules page(host);
  page.Shown();
  page.Add(Broker("Cheap Deals", 'P', 1, 5000, 0.5));
  page.Add(Broker("Bank Broker", 'F', 12.5, 2500, 20));
  page.Add(Broker("Doomed", 'P', 2, 0, 0));
  page.Add(Broker("Xpress", 'P', 0.75, 0, 0));
  page.SetCurrent(2);
  // This is a copy, so the new name and fee reach the list only through Edit.
  TDealCostRec edited = page.Broker(2);
  edited.Name = "Bank Brokers";
  edited.FlatFee = 5;
  page.Edit(edited);
  page.SetCurrent(3);
  // With Doomed gone from place 3, Xpress moves up from 4 to 3 and is the entry Raise acts on.
  page.Delete();
  page.Raise();  // Xpress above Bank Brokers
  page.SortByName();
  page.Add(Broker("Argent", 'F', 9.95, 0, 0));
}

TEST(CostOptionsHost, BrokersEditedThroughThePageAreSavedInTheirFinalOrder) {
  CostEnv e;
  e.host.Shown();
  EditBrokers(e.host);
  EXPECT_EQ(DealCosts.Broker(4).Name, "Argent") << "added after the sort";
  e.host.Ok();
  // The whole list is compared, so an extra call fails too: a change to brokers alone must not
  // mark the portfolio modified.
  EXPECT_EQ(e.services.calls, (Calls{"SaveCategory 3", "CopyTaxRatesToPortfolio"}));
  EXPECT_EQ(test::ReadBytes(e.CostFile()),
            test::ReadBytes(test::FixturePath("options/cost-roundtrip/tw6_cost.ini")));
  EXPECT_EQ(DealCosts.Broker(1).Name, "Argent");
  EXPECT_EQ(DealCosts.SortOrder, 'A');

  const std::string saved = test::ReadBytes(e.CostFile());
  // Taken after the first OK, so Cancel has to return to the saved brokers, not to an empty list.
  const TCostSnapshot before = TCostSnapshot::Take();
  e.services.calls.clear();
  e.host.Shown();
  // The list now starts with four brokers, so the same steps hit other entries; what matters is
  // only that Cancel undoes them.
  EditBrokers(e.host);
  TItemCheck refused;
  TOptionsTaxRules(e.host).Set(tfVAT, 17.5, refused);
  e.host.Cancel();
  EXPECT_EQ(TCostSnapshot::Take(), before);
  EXPECT_EQ(test::ReadBytes(e.CostFile()), saved);
  EXPECT_TRUE(e.services.calls.empty());
}

TEST(CostOptionsHost, ATaxResetThenOkSavesThePresetsAndMarksThePortfolio) {
  CostEnv e;
  // Rates are moved off the presets before the page is shown, so that Reset has something to
  // change.
  TaxRates.VAT = 17.5;
  TaxRates.TaxRate[2] = 45;
  e.host.Shown();
  TOptionsTaxRules(e.host).Reset();
  e.host.Ok();
  EXPECT_EQ(e.services.calls, (Calls{"FileModified 1", "SaveCategory 3", "CopyTaxRatesToPortfolio",
                                     "Port.RefreshEntryWindows"}));
  EXPECT_EQ(TaxRates, TOptTaxRates{});
  TOptTaxRates reread;
  // An odd starting value shows up in the comparison if reading the file fails to replace it.
  reread.VAT = 99;
  ReadTaxRates(TIniFile::Parse(test::ReadBytes(e.CostFile())), reread);
  TOptTaxRates untouched;
  untouched.FromFirstPortfolio = true;  // presets read back count as untouched
  EXPECT_EQ(reread, untouched);
}

TEST(CostOptionsHost, NothingChangedSavesNothingAndTheCloseAsksOnlyAfterAChange) {
  CostEnv e;
  e.host.Shown();
  e.host.Ok();
  int asked = 0;
  const auto stay = [&] {
    ++asked;
    return TCloseAnswer::Stay;
  };
  // Nothing differs, so the close is allowed without calling stay; the count of 1 below comes from
  // the second query.
  EXPECT_TRUE(e.host.CloseQuery(stay));
  TOptionsTaxRules(e.host).SetAllPortfolios(false);
  EXPECT_FALSE(e.host.CloseQuery(stay));
  EXPECT_EQ(asked, 1);
  // Discard lets the close go on and also puts TaxRatesSame back to true.
  EXPECT_TRUE(e.host.CloseQuery([] { return TCloseAnswer::Discard; }));
  EXPECT_TRUE(TaxRates.TaxRatesSame);
  EXPECT_TRUE(e.services.calls.empty());
}

TEST(OptionsTaxRules, DividendRatesStayBelowAHundredAndEachChangeRaisesTheFlag) {
  CostEnv e;
  TOptionsTaxRules rules(e.host);
  TItemCheck refused;
  TaxRates.FromFirstPortfolio = true;  // a first run
  // Setting the value a field already has returns false and leaves both the changed flag and the
  // first-run mark alone.
  EXPECT_FALSE(rules.Set(tfRateA, TaxRates.TaxRate[0], refused)) << "no change";
  EXPECT_FALSE(e.host.Flags.TaxRates);
  EXPECT_TRUE(TaxRates.FromFirstPortfolio);
  struct Case {
    TTaxField field;
    double value;
    bool taken;
  } cases[] = {{TTaxField(tfRateA + 2), 99.999, true},
               {tfRateE, 100, false},
               {tfRateA, 250, false},
               {tfVAT, 100, true},
               {tfStampStep, 50, true}};
  for (const auto& c : cases) {
    const double before = TOptionsTaxRules::Value(c.field);
    EXPECT_EQ(rules.Set(c.field, c.value, refused), c.taken) << c.field;
    EXPECT_EQ(TOptionsTaxRules::Value(c.field), c.taken ? c.value : before);
    // The same refused object serves every case, so the VAT case, coming after two refusals, also
    // proves that an accepted value clears the earlier one.
    EXPECT_EQ(refused.Passed(), c.taken);
    if (!c.taken) {
      EXPECT_EQ(refused.Field, c.field);
      EXPECT_EQ(refused.Text, "A dividend tax rate must be at least 0 % and below 100 %.");
    }
  }
  EXPECT_TRUE(e.host.Flags.TaxRates);
  EXPECT_FALSE(TaxRates.FromFirstPortfolio) << "the user's rates stay";
  TaxRates.TaxRatesSame = false;
  EXPECT_FALSE(TOptionsTaxRules::Enabled(false));
  EXPECT_TRUE(TOptionsTaxRules::Enabled(true));
}

}  // namespace
}  // namespace tw
