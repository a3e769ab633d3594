/*
 * Drives the Portfolio controller against the fake windows and compares the log they share with
 * the exact calls expected. The fixture loads a Portfolio named Smith and joins the controller,
 * windows and dialogs; a test then puts windows in a starting state with Have, makes one call and
 * reads the log. Because the comparison is exact and in order, a repeated, missing or misplaced
 * call fails as well. Lines left from an earlier step would fail it too, so tests with several
 * steps clear the log between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "data/PortfolioFileWriter.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/PortSwitchFakes.h"
#include "settings/OptOperation.h"
#include "settings/OptTaxCosts.h"
#include "shell/DataDocuments.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class PortSwitchTest : public ::testing::Test {
 protected:
  // A loaded file is needed because Refresh closes the Portfolio windows without one. The name
  // also feeds PortfolioTotalName.
  PortSwitchTest() {
    gen.MainForm = &windows;
    EditCurrent(fkPortfolio, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "Smith";
    });
  }

  // Opens the window of the tag through the controller, as the user left
  // it (maximised or not), and forgets what that logged.
  TWindowRef Have(int tag, bool maximised) {
    // The same split as in the fake maker: entry windows lie below 120, reports from 120 up.
    if (tag < 120) {
      OpenEntry(tag);
    } else {
      port.OpenReport(tag, TClickSender::None);
    }
    FakePortWindows::Window* window = windows.OfTag(tag);
    // Set directly and not through Maximise, so a window can also be left unmaximised after the
    // controller has maximised it.
    window->maximised = maximised;
    // The fake makes a window active only when it opens, so one that was merely raised has to be
    // made active here.
    windows.active = window->ref;
    windows.log.clear();
    return window->ref;
  }
  void OpenEntry(int tag) {
    switch (tag) {
      case wtPortfolioUpdate:
        return port.OpenPortfolioUpdate();
      case wtEnterTransactions:
        return port.OpenTransactions();
      case wtEnterDividends:
        return port.OpenDividends();
      case wtEnterSecurities:
        return port.OpenSecurities();
      case wtEnterSecurityTypes:
        return port.OpenSecurityTypes();
      default:
        return port.OpenAssocPortfolios();
    }
  }
  void AddSecurity(const std::string& name, const std::string& code, double price = 1) {
    TSecurities& securities = portfolio.Securities;
    // Appends: the record goes in at Count() + 1, after which Count() is its index. The first
    // security added is therefore number 1, the number the lookups return.
    securities.InsertSecurity(securities.Count() + 1);
    TSecurityRec& security = securities.Rec(securities.Count());
    security.Name = name;
    security.Code = code;
    security.Price = price;
  }

  ProgramStateGuard state;
  ScriptedUiPort ui;
  TGenSwitch gen;
  FakePortWindows windows;
  // Writes to the log of windows, which must therefore be declared above it.
  FakeSpecify specify{windows.log};
  FakeCurrencyDialog currency;
  TPortfolio portfolio;
  // Only the currency and Specify dialogs are bound. Tests that need another service bind it
  // themselves, and OffersFollowWhatIsBound counts on the rest being absent.
  TPortSwitch port{gen, portfolio, windows, {.Currency = &currency, .Specify = &specify}};
};

// Tests open the windows in this order and expect the log in the same order, so a change here
// changes the expected lines.
constexpr int kAllEntryTags[] = {101, 102, 103, 104, 105, 107};
constexpr int kAllReportTags[] = {121, 122, 123, 124, 126, 127, 130};

// The state of the report window before the call under test.
enum class Shown { Closed, Normal, Maximised };

// One row of the table: expected is the whole log after the call, and an empty list means that no
// window or dialog was asked anything.
struct ReportCase {
  const char* name;
  int tag;
  Shown shown;
  std::function<void(TPortSwitch&)> call;
  bool specifyOk;
  std::vector<std::string> expected;
};

// The Specify dialog needs both a report that is already maximised and a button as sender; OK then
// rebuilds the report and Cancel leaves it alone. A report that is closed or not maximised is only
// brought up. Called without a sender, the current summary acts as if a button had asked, but the
// historic summary does not.
TEST_F(PortSwitchTest, ReportOpenersSpecifyOnlyAMaximisedReportAskedByAButton) {
  using S = TClickSender;
  const ReportCase cases[] = {
      {"button on a maximised report",
       123,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenTransactionsReport(S::Button); },
       true,
       {"Specify 123", "123 Rebuild"}},
      {"Specify cancelled",
       124,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenDividendsReport(S::Button); },
       false,
       {"Specify 124"}},
      {"classic menu item",
       123,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenTransactionsReport(S::Menu); },
       true,
       {}},
      {"report chooser, no sender",
       130,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenReport(wtAssociatedFilesReport, TClickSender::None); },
       true,
       {}},
      {"historic summary without sender",
       122,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenHistoricSummary(); },
       true,
       {}},
      {"current summary without sender",
       121,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenCurrentSummary(); },
       true,
       {"Specify 121", "121 Rebuild"}},
      {"current summary from a menu",
       121,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenCurrentSummary(S::Menu); },
       true,
       {}},
      {"securities report by button",
       126,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenSecuritiesReport(S::Button); },
       true,
       {"Specify 126", "126 Rebuild"}},
      {"not maximised: only maximised",
       126,
       Shown::Normal,
       [](TPortSwitch& p) { p.OpenSecuritiesReport(S::Button); },
       true,
       {"126 Maximise"}},
      {"not open: made, not specified",
       121,
       Shown::Closed,
       [](TPortSwitch& p) { p.OpenCurrentSummary(S::Button); },
       true,
       {"121 Create", "121 Maximise"}},
      {"types report has no Specify",
       127,
       Shown::Maximised,
       [](TPortSwitch& p) { p.OpenSecurityTypesReport(); },
       true,
       {}},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied directly, without ReleaseWindow, so the controller is not told and must find out by
    // itself that its windows are gone.
    windows.windows.clear();
    if (c.shown != Shown::Closed) Have(c.tag, c.shown == Shown::Maximised);
    // Needed for the closed case, where Have does not run and the lines of the previous row would
    // still be there.
    windows.log.clear();
    specify.ok = c.specifyOk;
    c.call(port);
    EXPECT_THAT(windows.log, ElementsAreArray(c.expected));
  }
}

TEST_F(PortSwitchTest, SpecifyActsOnlyOnAnActiveReportWithASpecifyDialog) {
  port.SpecifyActiveReport();
  EXPECT_THAT(windows.log, IsEmpty()) << "no window open";

  Have(wtTransactionsReport, true);
  // Opened last, so 127 is active while 123 stays open behind it. Specify must not fall back on
  // the report behind.
  Have(wtSecurityTypesReport, true);
  port.SpecifyActiveReport();
  EXPECT_THAT(windows.log, IsEmpty()) << "127 active";

  windows.active = windows.OfTag(wtTransactionsReport)->ref;
  port.SpecifyActiveReport();
  EXPECT_THAT(windows.log, ElementsAre("Specify 123", "123 Rebuild"));
}

TEST_F(PortSwitchTest, SaveActiveReportReachesOnlyTheActiveReport) {
  Have(wtCurrentSummary, true);
  Have(wtDividendsReport, true);
  port.SaveActiveReport(1, "out.tsv", 1);
  EXPECT_THAT(windows.log, ElementsAre("124 PrintOrSave 1 out.tsv 1"));

  windows.log.clear();
  // Both reports are still open, but a window of another part of the program is active, so nothing
  // may be printed.
  windows.active = windows.Open(wtEnterCompanyPrices, true);
  port.SaveActiveReport(0, "", 2);
  EXPECT_THAT(windows.log, IsEmpty());
}

TEST_F(PortSwitchTest, RefreshAfterLoadClosesTheTransactionReportsAndRebuildsTheRest) {
  for (int tag : kAllEntryTags) Have(tag, true);
  for (int tag : kAllReportTags) Have(tag, true);
  // The fakes read this flag at the moment they are called. "Reload all" in all six entry lines
  // thus shows that it was still set when the last entry window was reached, and the check below
  // that it was cleared afterwards.
  ReloadAll = true;

  port.RefreshAfterLoad();

  EXPECT_THAT(windows.log, ElementsAre("101 Reload all", "102 Reload all", "103 Reload all",
                                       "104 Reload all", "105 Reload all", "107 Reload all",
                                       "121 Rebuild", "122 Rebuild", "123 Release", "124 Release",
                                       "126 Rebuild", "127 Rebuild", "130 Rebuild"));
  EXPECT_FALSE(ReloadAll);

  // A plain refresh now logs "Reload", and 123 and 124 no longer appear because the load released
  // them.
  windows.log.clear();
  port.Refresh();
  EXPECT_THAT(windows.log, ElementsAre("101 Reload", "102 Reload", "103 Reload", "104 Reload",
                                       "105 Reload", "107 Reload", "121 Rebuild", "122 Rebuild",
                                       "126 Rebuild", "127 Rebuild", "130 Rebuild"));
}

TEST_F(PortSwitchTest, RefreshWithNoPortfolioLeavesNoPortfolioWindowOpen) {
  for (int tag : kAllEntryTags) Have(tag, false);
  for (int tag : kAllReportTags) Have(tag, true);
  // These two belong to other parts of the program and must survive, in their opening order.
  windows.Open(wtEnterCompanyPrices, true);
  windows.Open(wtEnterBankTransactions, false);
  EditCurrent(fkPortfolio, [](TCurrentFile& file) { file.Loaded = false; });
  // Set to show that the flag is cleared even when the refresh only closes windows and reloads
  // nothing.
  ReloadAll = true;

  port.Refresh();

  EXPECT_THAT(windows.Tags(), ElementsAre(wtEnterCompanyPrices, wtEnterBankTransactions));
  EXPECT_FALSE(ReloadAll);
}

// Covers one entry window and one report, maximised or not, and leaves the company names window
// alone.
TEST_F(PortSwitchTest, RefreshCaptionsReachesEveryOpenWindowOnce) {
  Have(wtEnterSecurities, true);
  Have(wtCurrentSummary, false);
  windows.Open(wtEnterCompanyNames, true);
  port.RefreshCaptions();
  EXPECT_THAT(windows.log, ElementsAre("104 Caption", "121 Caption"));
}

TEST_F(PortSwitchTest, PresentationOptionsReachEveryOpenReportOnce) {
  Have(wtEnterSecurities, true);
  Have(wtCurrentSummary, false);
  Have(wtAssociatedFilesReport, true);
  windows.Open(wtCompanyPricesReport, true);
  // Fonts go to both open reports before scrolling goes to either, as these are two separate
  // passes. The entry window and the company prices report must get neither.
  port.ApplyReportFonts();
  port.ApplySmartScroll();
  EXPECT_THAT(windows.log, ElementsAre("121 Presentation", "130 Presentation",
                                       "121 Smart scrolling", "130 Smart scrolling"));
}

// Takes one window through three states: closed, open but not maximised, and maximised.
// HideContents comes only in the middle one, before Maximise; ShowContents comes last in all
// three.
TEST_F(PortSwitchTest, EntryWindowsAreMadeOrRaisedAndShown) {
  port.OpenSecurities();
  EXPECT_THAT(windows.log, ElementsAre("104 Create", "104 Maximise", "104 ShowContents"));

  windows.OfTag(wtEnterSecurities)->maximised = false;
  windows.log.clear();
  port.OpenSecurities();
  EXPECT_THAT(windows.log, ElementsAre("104 HideContents", "104 Maximise", "104 ShowContents"));

  windows.log.clear();
  port.OpenSecurities();
  EXPECT_THAT(windows.log, ElementsAre("104 Maximise", "104 ShowContents"));
  // Three calls, one window: an open one is raised and not made again.
  EXPECT_EQ(windows.windows.size(), 1u);
}

TEST_F(PortSwitchTest, AClosedWindowIsMadeAgainEvenWithAStaleReference) {
  const TWindowRef first = Have(wtEnterSecurityTypes, true);
  // Released through the main form and not through the controller, which may still hold the old
  // reference. It has to look for the window among those open before using it.
  windows.ReleaseWindow(first);
  windows.log.clear();
  port.OpenSecurityTypes();
  EXPECT_THAT(windows.log, ElementsAre("105 Create", "105 Maximise", "105 ShowContents"));
}

// Covers an entry window, a report and the bank list, all of which must stay closed once Closing
// is set.
TEST_F(PortSwitchTest, NothingOpensWhileTheProgramCloses) {
  gen.Closing = true;
  port.OpenSecurities();
  port.OpenCurrentSummary(TClickSender::Button);
  port.OpenAssocBanks();
  EXPECT_THAT(windows.windows, IsEmpty());
}

TEST_F(PortSwitchTest, CancellingTheOpenWindowsWarningNeitherMakesNorRaises) {
  Have(wtEnterSecurities, false);
  // These four have neither entry nor report and serve only to raise the number of open windows to
  // five.
  for (int tag : {201, 202, 301, 302}) windows.Open(tag, true);
  gen.StartingUp = false;
  ui.QueueAnswer(mrCancel);

  port.OpenSecurities();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Open Windows");
  // The securities window is open but not maximised, so raising it would have logged HideContents
  // and Maximise. An empty log shows that the question comes before either.
  EXPECT_THAT(windows.log, IsEmpty());
  EXPECT_EQ(windows.windows.size(), 5u);
}

TEST_F(PortSwitchTest, PortfolioUpdateOpensInTheAskedView) {
  port.OpenPriceUpdate(1);
  // The view is logged twice when the window has to change view and once when it already shows the
  // one asked for. Here it goes from 0 to 1, then back to 0 in the next step, and the last call
  // finds it at 0.
  EXPECT_THAT(windows.log, ElementsAre("101 Create", "101 Maximise", "101 View 1", "101 View 1",
                                       "101 ShowContents"));
  windows.log.clear();
  port.OpenPortfolioUpdate();
  EXPECT_THAT(windows.log,
              ElementsAre("101 Maximise", "101 View 0", "101 View 0", "101 ShowContents"));
  windows.log.clear();
  // View 7 is treated as 0, which the window already shows, hence the single View line.
  port.OpenPriceUpdate(7);
  EXPECT_THAT(windows.log, ElementsAre("101 Maximise", "101 View 0", "101 ShowContents"))
      << "any view but 1 is the prices view";
}

TEST_F(PortSwitchTest, AssociatedFilesKeepTheListShownWhenAsked) {
  // A new window starts on the portfolio list, so "as shown" means portfolios here.
  port.OpenAssocFilesAsShown();
  EXPECT_THAT(windows.log, ElementsAre("107 Create", "107 List portfolios", "107 Maximise",
                                       "107 List portfolios", "107 ShowContents"));
  // Puts the window on the bank list, which the next call must keep; OpenAssocPortfolios
  // afterwards must switch it back.
  port.OpenAssocBanks();
  windows.log.clear();
  port.OpenAssocFilesAsShown();
  EXPECT_THAT(windows.log, ElementsAre("107 Maximise", "107 List banks", "107 ShowContents"));
  windows.log.clear();
  port.OpenAssocPortfolios();
  EXPECT_THAT(windows.log, ElementsAre("107 Maximise", "107 List portfolios", "107 ShowContents"));
}

TEST_F(PortSwitchTest, WindowsThatAreNotThereYetAreNeitherOfferedNorMade) {
  TGenSwitch bare;
  FakePortWindows none;
  // Withholds all tags from 100 to 199, which covers both the entry windows and the reports. No
  // services are passed to the controller either.
  for (int tag = 100; tag < 200; ++tag) none.missing.insert(tag);
  bare.MainForm = &none;
  TPortSwitch later(bare, portfolio, none);

  // Walks the calls by number up to ActiveNameDividends, so a call added after that one would not
  // be checked here.
  for (int call = 0; call <= static_cast<int>(TPortCall::ActiveNameDividends); ++call)
    EXPECT_FALSE(later.Offers(static_cast<TPortCall>(call))) << "call " << call;

  // The services and the current-file load still call them.
  later.OpenTransactions();
  later.OpenCurrentSummary();
  later.OpenPriceUpdate(1);
  later.OpenAssocFilesAsShown();
  later.RefreshAfterLoad();
  later.SpecifyActiveReport();
  // No currency dialog is bound to this controller, so the call must end without a message.
  later.SetPortfolioCurrency();
  later.CheckPricesCopied();
  EXPECT_THAT(none.windows, IsEmpty());
  EXPECT_THAT(none.log, IsEmpty());
  EXPECT_EQ(ui.messages.size(), 0u);
}

TEST_F(PortSwitchTest, OffersFollowWhatIsBound) {
  // Each missing window takes away the calls that lead to it: 102 the transactions window, and 124
  // the dividends report of the active name.
  windows.missing = {wtEnterTransactions, wtDividendsReport};
  EXPECT_FALSE(port.Offers(TPortCall::OpenTransactions));
  EXPECT_FALSE(port.Offers(TPortCall::ActiveNameDividends));
  EXPECT_TRUE(port.Offers(TPortCall::OpenSecurities));
  EXPECT_TRUE(port.Offers(TPortCall::ActiveNameSecurities));
  EXPECT_TRUE(port.Offers(TPortCall::SetPortfolioCurrency));
  EXPECT_TRUE(port.Offers(TPortCall::SpecifyActiveReport));
  // Neither a wizard nor a name checker is bound in this fixture, so these two calls are not on
  // offer.
  EXPECT_FALSE(port.Offers(TPortCall::StartPracticePortfolio));
  EXPECT_FALSE(port.Offers(TPortCall::CheckPortfolioNames));
}

// A total needs "Total:" and two spaces in any case, with or without text after them, so "total:
// " counts and "Total: x" with one space does not. CPI and RPI count only as the whole name, again
// in any case: "rpi" does and "rpix" does not.
TEST_F(PortSwitchTest, IsSpecialName) {
  const std::pair<const char*, bool> cases[] = {
      {"Total:  Smith", true}, {"TOTAL:  x", true}, {"total:  ", true}, {"Total: x", false},
      {"Total:", false},       {"CPI", true},       {"rpi", true},      {"rpix", false},
      {"Cpi 2", false},        {"Acme", false},     {"", false},
  };
  for (const auto& [name, special] : cases)
    EXPECT_EQ(TPortSwitch::IsSpecialName(name), special) << '"' << name << '"';
  EXPECT_EQ(TPortSwitch::PortfolioTotalName(), "Total:  Smith");
  // Ties the two methods together: the name built for the total must be one the check recognises.
  EXPECT_TRUE(TPortSwitch::IsSpecialName(TPortSwitch::PortfolioTotalName()));
}

TEST_F(PortSwitchTest, IndexOfSecurityByCodeThenByExactName) {
  AddSecurity("Acme", "ACM.L", 120);
  AddSecurity("Beta", "", 250);
  // Differs from the first record only in case, so a comparison that ignored case would return 1
  // instead of 3.
  AddSecurity("acme", "", 99);

  EXPECT_EQ(port.IndexOfSecurity("Renamed plc", "ACM.L"), 1) << "the code wins over the name";
  EXPECT_EQ(port.IndexOfSecurity("Beta", "BET.L"), 2) << "no code held: by name";
  EXPECT_EQ(port.IndexOfSecurity("acme", ""), 3) << "names compare exactly";
  // The name does match record 1, but that record holds ACM.L and the caller gave XYZ. The name
  // decides only when one side has no code.
  EXPECT_EQ(port.IndexOfSecurity("Acme", "XYZ"), 0) << "a code given and held must match";
  EXPECT_EQ(port.IndexOfSecurity("Gamma", ""), 0);

  EXPECT_EQ(port.PriceOfName("Beta"), 250);
  EXPECT_EQ(port.PriceOfName("acme"), 99);
  // A name not found gives -1, which cannot be mistaken for a price of 0.
  EXPECT_EQ(port.PriceOfName("ACME"), -1.0);
}

TEST_F(PortSwitchTest, CurrencyOkStoresTheBaseCurrencyMarksTheFileAndRefreshes) {
  Have(wtEnterSecurities, true);
  Have(wtCurrentSummary, true);
  EditCurrent(fkPortfolio, [](TCurrentFile& file) { file.Saved = true; });

  // An empty answer is a cancelled dialog, so the windows and the Saved mark must stay as they
  // were.
  currency.answer.reset();
  port.SetPortfolioCurrency();
  EXPECT_THAT(windows.log, IsEmpty());
  EXPECT_TRUE(Current(fkPortfolio).Saved);

  // Starts from the present base record, so only the name and the symbol differ in the answer.
  TCurrencyRec dollars = portfolio.Currencies.Base();
  dollars.Name = "US dollar";
  dollars.Symbol = "$";
  currency.answer = dollars;
  port.SetPortfolioCurrency();
  EXPECT_EQ(portfolio.Currencies.BaseSymbol(), "$");
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  // The entry window is reloaded twice and the report rebuilt once; the exact match pins both
  // counts.
  EXPECT_THAT(windows.log, ElementsAre("104 Reload", "104 Reload", "121 Rebuild"));
}

TEST_F(PortSwitchTest, ACopyReloadsTheWindowsInFullAndLeavesReloadAllClear) {
  FakeCopyDialog copy;
  // Bound after construction, so the controller has to look at Services at the time of the call.
  port.Services.CopyFromFile = &copy;
  Have(wtEnterTransactions, true);
  Have(wtDividendsReport, true);
  EditCurrent(fkPortfolio, [](TCurrentFile& file) { file.Saved = true; });

  port.CopyFromFile();
  EXPECT_THAT(windows.log, IsEmpty()) << "nothing copied";
  EXPECT_TRUE(Current(fkPortfolio).Saved);

  copy.copied = true;
  port.CopyFromFile();
  // The dividends report is rebuilt and stays open here, whereas RefreshAfterLoad releases it.
  EXPECT_THAT(windows.log, ElementsAre("102 Reload all", "124 Rebuild"));
  EXPECT_FALSE(ReloadAll) << "later edits mark the file modified again";
  EXPECT_FALSE(Current(fkPortfolio).Saved);
}

TEST_F(PortSwitchTest, ActiveNameOpensTheReportOnTheSecurityFound) {
  AddSecurity("Acme", "ACM.L");
  AddSecurity("Beta", "BET.L");
  // Name and code both point at the second record, so a lookup that merely took the first would
  // show.
  gen.CurrentSecurityName = "Beta";
  gen.CurrentSecurityCode = "BET.L";

  port.ActiveNameTransactions();
  EXPECT_THAT(windows.log, ElementsAre("123 Create", "123 Maximise", "123 ShowSecurity 2 Beta"));

  windows.log.clear();
  port.ActiveNameSecurities();
  // The selection comes after ShowContents, once the window has its contents.
  EXPECT_THAT(windows.log, ElementsAre("104 Create", "104 Maximise", "104 ShowContents",
                                       "104 Select Beta/BET.L"));
}

TEST_F(PortSwitchTest, TheReportButtonsLimitTheReportToTheRowsSecurity) {
  AddSecurity("Acme", "ACM.L");
  AddSecurity("Beta", "BET.L");
  using TOpener = void (TPortSwitch::*)(TClickSender, int);
  // Both openers run the same two steps. The first leaves its report maximised, and the second
  // step depends on that.
  for (auto [opener, tag] :
       {std::pair<TOpener, std::string>{&TPortSwitch::OpenTransactionsReportFor, "123"},
        {&TPortSwitch::OpenDividendsReportFor, "124"}}) {
    windows.log.clear();
    (port.*opener)(TClickSender::Button, 2);
    EXPECT_THAT(windows.log,
                ElementsAre(tag + " Create", tag + " Maximise", tag + " ShowSecurity 2 Beta"));
    windows.log.clear();
    // The blank row past the last record: every security, after the
    // Specify dialog that a button runs on a maximised report.
    (port.*opener)(TClickSender::Button, 0);
    EXPECT_THAT(windows.log, ElementsAre("Specify " + tag, tag + " Rebuild",
                                         tag + " ShowSecurity 0 All Entries"));
  }
}

// Neither the name nor the code is in the file, so the controller asks before opening anything.
// After No the report must not even be created.
TEST_F(PortSwitchTest, ActiveNameNotFoundAsksAndNoEndsSilently) {
  AddSecurity("Acme", "ACM.L");
  gen.CurrentSecurityName = "Gamma";
  gen.CurrentSecurityCode = "GAM.L";
  ui.QueueAnswer(mrNo);

  port.ActiveNameDividends();

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].heading, "Security not in Current File");
  EXPECT_EQ(ui.messages[0].text,
            "Gamma is not in the current Portfolio file.\r\rDo you want to open another file?");
  EXPECT_THAT(windows.log, IsEmpty());
}

TEST_F(PortSwitchTest, APracticePortfolioThatExistsIsOfferedForOpeningInstead) {
  TempDir folder;
  DataPaths[fkPortfolio] = folder.path().string();
  MiscOper.MatchingFiles = false;
  TaxRates.TaxRatesSame = false;  // the file keeps its rates: nothing to tell
  FakeWizard wizard;
  // A controller of its own, because the one in the fixture has no wizard; both share the same
  // windows and Portfolio.
  TPortSwitch practice(gen, portfolio, windows, {.PracticeWizard = &wizard});

  practice.StartPracticePortfolio();
  EXPECT_EQ(wizard.runs, 1) << "no practice Portfolio yet: no question";
  EXPECT_EQ(ui.messages.size(), 0u);

  TPortfolio virt;
  virt.Clear();
  // An empty Portfolio is enough, as the file only has to be found by its name and be readable.
  WriteBytes(folder / "virt01.ac7", PortfolioFileBytes(virt, {}).Bytes);
  TSelectedList lists;
  TDataDocuments documents{lists};
  // Needed from here on, because a Yes below loads a file; the first run had none to offer.
  gen.Documents = &documents;

  // The first No declines another virtual Portfolio and the second declines opening the one found,
  // so the wizard count and the current file stay as they were.
  ui.QueueAnswer(mrNo);
  ui.QueueAnswer(mrNo);
  practice.StartPracticePortfolio();
  EXPECT_EQ(wizard.runs, 1);
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");

  // Again No to creating another, but now Yes to opening, which makes virt01 the current file
  // without running the wizard.
  ui.QueueAnswer(mrNo);
  ui.QueueAnswer(mrYes);
  practice.StartPracticePortfolio();
  EXPECT_EQ(wizard.runs, 1);
  EXPECT_EQ(Current(fkPortfolio).Name, "virt01");
  // Two questions in each of the last two runs and none in the first make four.
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[0].heading, "Virtual Portfolio Exists");
  EXPECT_EQ(ui.messages[0].text,
            "There is already at least one virtual Portfolio.\r\r    [One Portfolio is called "
            "virt01.ac7]\r\rIf you continue you will create another virtual Portfolio.\r\r"
            "Do you want to continue?");
  EXPECT_EQ(ui.messages[1].text, "Do you want to open the virtual Portfolio [virt01.ac7] now?");
  EXPECT_EQ(ui.unanswered, 0);
}

}  // namespace
}  // namespace tw::test
