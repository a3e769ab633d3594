// The Bank controller against a fake main window whose child windows are
// fake bank windows; everything they are asked goes to one log.
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "data/BankAccount.h"
#include "portfolio/BankSwitch.h"
#include "support/ProgramState.h"

namespace tw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// One class stands in for both entry windows and reports, and FakeBankWindows decides by tag which
// interface is handed out. Each call is logged behind the window's tag, such as "301 Reload", so a
// test can check which window was asked and in what order. The log is held by reference and must
// outlive the window.
class FakeWindow : public TBankEntryWindow, public TBankReport {
 public:
  FakeWindow(int tag, Log& log) : tag_(tag), log_(log) {}
  void PrepareRaise() override { Note("PrepareRaise"); }
  void FinishRaise() override { Note("FinishRaise"); }
  // ReloadAll is read at the moment of the call, so the log proves that the controller had not yet
  // cleared it.
  void RefreshFromBankFile() override { Note(ReloadAll ? "Reload all" : "Reload"); }
  void UpdateCaption() override { Note("Caption"); }
  void RebuildReport() override { Note("Rebuild"); }
  void PrintOrSave(int mode, const std::string& file, int copies) override {
    Note("PrintOrSave " + std::to_string(mode) + " " + file + " " + std::to_string(copies));
  }
  void RefreshPresentation() override { Note("Presentation"); }
  void ApplySmartScrolling() override { Note("SmartScroll"); }

 private:
  void Note(const std::string& what) { log_.push_back(std::to_string(tag_) + " " + what); }
  int tag_;
  Log& log_;
};

// Plays the two partners of the controller at once: the maker of bank windows and the main form
// that lists, activates and closes them. Both work on the same vector, so a window made through
// Create shows up in ChildWindows at once.
class FakeBankWindows : public TBankWindows, public TMainFormPort {
 public:
  struct Window {
    TWindowRef ref;
    int tag;
    bool maximised;
    // Held by pointer so that the form stays at its address when the vector grows; a Window
    // pointer from Find does not survive that.
    std::unique_ptr<FakeWindow> form;
  };
  Log log;
  std::vector<Window> windows;
  TWindowRef active = 0;

  // Adds a window without logging, so a test can place one behind the controller's back.
  // References count up from 1 and are not used again, which leaves 0 to mean no window.
  TWindowRef Open(int tag, bool maximised) {
    windows.push_back({++lastRef_, tag, maximised, std::make_unique<FakeWindow>(tag, log)});
    active = lastRef_;
    return lastRef_;
  }
  Window* Find(TWindowRef ref) {
    for (Window& w : windows)
      if (w.ref == ref) return &w;
    return nullptr;
  }
  std::vector<int> Tags() const {
    std::vector<int> tags;
    for (const Window& w : windows) tags.push_back(w.tag);
    return tags;
  }

  // Accepts the tags 300 to 399; 321 / 100 is 3 in integer division.
  bool Offers(int tag) const override { return tag / 100 == 3; }
  TWindowRef Create(int tag) override {
    log.push_back(std::to_string(tag) + " Create");
    return Open(tag, false);
  }
  bool IsMaximised(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.maximised;
    return false;
  }
  void Maximise(TWindowRef ref) override {
    if (Window* w = Find(ref)) {
      w->maximised = true;
      log.push_back(std::to_string(w->tag) + " Maximise");
    }
  }
  // Tags below 320, such as 301 and 302, are entry windows, and those above it, such as 321 and
  // 322, are reports. For the other kind or an unknown reference the answer is null.
  TBankEntryWindow* EntryWindow(TWindowRef ref) override {
    Window* w = Find(ref);
    return w && w->tag < 320 ? w->form.get() : nullptr;
  }
  TBankReport* Report(TWindowRef ref) override {
    Window* w = Find(ref);
    return w && w->tag > 320 ? w->form.get() : nullptr;
  }

  std::vector<TWindowRef> ChildWindows() const override {
    std::vector<TWindowRef> refs;
    for (const Window& w : windows) refs.push_back(w.ref);
    return refs;
  }
  TWindowRef ActiveChild() const override { return active; }
  int TagOf(TWindowRef ref) const override {
    for (const Window& w : windows)
      if (w.ref == ref) return w.tag;
    return 0;
  }
  std::string ActiveFormName() const override { return {}; }
  // Closing takes effect at once and asks nothing, so the window is gone from the list when the
  // call returns.
  void CloseWindow(TWindowRef ref) override { ReleaseWindow(ref); }
  // Erasing the entry destroys its form too, and active is cleared so that it does not name a
  // window that is gone.
  void ReleaseWindow(TWindowRef ref) override {
    std::erase_if(windows, [&](const Window& w) { return w.ref == ref; });
    if (active == ref) active = 0;
  }
  void SetApplicationTitle(const std::string&) override {}
  void WakeMessageLoop() override {}
  void RebuildRecentMenus() override {}
  TStatus MoveToTrash(const std::string&) override { return TStatus::Of(StatusCode::IoError); }

 private:
  TWindowRef lastRef_ = 0;
};

// Logs that it was shown and answers with ok, where false stands for Cancel.
class FakeSpecify : public TBankSpecifyDialog {
 public:
  explicit FakeSpecify(Log& log) : log_(log) {}
  bool ok = true;
  bool Execute() override {
    log_.push_back("Specify");
    return ok;
  }

 private:
  Log& log_;
};

// Returns the prepared answer, where an empty one stands for Cancel, and keeps the values it was
// given so that a test can check what the user would have seen.
class FakeCurrency : public TBankCurrencyDialog {
 public:
  std::optional<TCurrencyValues> answer;
  std::optional<TCurrencyValues> Execute(const TCurrencyValues& shown) override {
    // The parameter hides the member of the same name, hence this->.
    this->shown = shown;
    return answer;
  }
  TCurrencyValues shown;
};

class BankSwitchTest : public ::testing::Test {
 protected:
  BankSwitchTest() {
    gen.MainForm = &windows;
    // The controller treats a Bank file as open from here on; without one, Refresh would close the
    // bank windows.
    EditCurrent(fkBank, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "Current";
    });
  }

  // The window of the tag as the user left it, opened by the controller.
  TWindowRef Have(int tag, bool maximised) {
    switch (tag) {
      case wtEnterBankTransactions:
        bank.OpenTransactions();
        break;
      case wtEnterBankCategories:
        bank.OpenCategories();
        break;
      case wtBankTransactionsReport:
        bank.OpenTransactionsReport(TClickSender::None);
        break;
      default:
        bank.OpenCategoriesReport();
    }
    // The controller has just added its window at the end of the vector. This holds only if no
    // window with the tag was open before, since an open one is raised and not made again.
    FakeBankWindows::Window& window = windows.windows.back();
    // Opening maximises the window, so the state the test wants is set afterwards, and the log is
    // emptied of the opening calls.
    window.maximised = maximised;
    windows.active = window.ref;
    windows.log.clear();
    return window.ref;
  }

  // The members depend on their order: specify takes the log inside windows, and bank takes gen,
  // account, windows and both dialogs, so it comes last and is destroyed first.
  ProgramStateGuard state;
  ScriptedUiPort ui;
  TGenSwitch gen;
  FakeBankWindows windows;
  FakeSpecify specify{windows.log};
  FakeCurrency currency;
  TBankAccount account;
  TBankSwitch bank{gen, account, windows, {.Currency = &currency, .Specify = &specify}};
};

TEST_F(BankSwitchTest, TheTransactionsReportIsRespecifiedOnlyWhenMaximisedAndAskedByAButton) {
  using S = TClickSender;
  struct Case {
    const char* name;
    bool open, maximised;
    S sender;
    bool ok;
    Log expected;
  };
  // A window that is missing or not maximised is just brought up, even for a button. Once it is
  // maximised, a button leads to the dialog, and OK alone rebuilds the report; the menu and the
  // chooser leave it as it is.
  const Case cases[] = {
      {"not open", false, false, S::Button, true, {"321 Create", "321 Maximise"}},
      {"restored", true, false, S::Button, true, {"321 Maximise"}},
      {"button, OK", true, true, S::Button, true, {"Specify", "321 Rebuild"}},
      {"button, Cancel", true, true, S::Button, false, {"Specify"}},
      {"menu item", true, true, S::Menu, true, {}},
      {"report chooser", true, true, S::None, true, {}},
  };
  for (const Case& c : cases) {
    windows.windows.clear();
    if (c.open) Have(wtBankTransactionsReport, c.maximised);
    // Have empties the log itself, but the "not open" case does not call it.
    windows.log.clear();
    specify.ok = c.ok;
    bank.OpenTransactionsReport(c.sender);
    EXPECT_THAT(windows.log, ElementsAreArray(c.expected)) << c.name;
  }
}

TEST_F(BankSwitchTest, OpeningAnOpenWindowRaisesItInsteadOfMakingASecond) {
  Have(wtEnterBankTransactions, false);
  bank.OpenTransactions();
  // An open entry window is prepared before it is maximised and finished after it.
  EXPECT_THAT(windows.log, ElementsAre("301 PrepareRaise", "301 Maximise", "301 FinishRaise"));
  windows.log.clear();
  Have(wtBankCategoriesReport, false);
  bank.OpenCategoriesReport();
  bank.OpenCategories();
  // The open report gets no raise calls, and the newly created entry window gets FinishRaise
  // without PrepareRaise.
  EXPECT_THAT(windows.log,
              ElementsAre("322 Maximise", "302 Create", "302 Maximise", "302 FinishRaise"));
  EXPECT_THAT(windows.Tags(), ElementsAre(301, 322, 302));
}

TEST_F(BankSwitchTest, SpecifyActsOnlyOnTheActiveTransactionsReport) {
  Have(wtBankTransactionsReport, true);
  // Opened last, the categories report is active and the transactions report lies behind it, so
  // Specify must do nothing.
  Have(wtBankCategoriesReport, true);
  bank.SpecifyActiveReport();
  EXPECT_THAT(windows.log, IsEmpty());
  windows.active = windows.windows[0].ref;
  bank.SpecifyActiveReport();
  EXPECT_THAT(windows.log, ElementsAre("Specify", "321 Rebuild"));
}

TEST_F(BankSwitchTest, RefreshReloadsWithABankFileAndClosesEveryBankWindowWithout) {
  // A window that is not the controller's own, to show later that closing the bank windows spares
  // it.
  windows.Open(wtCurrentSummary, true);
  for (int tag : {301, 302, 321, 322}) Have(tag, true);
  ReloadAll = true;
  bank.Refresh();
  EXPECT_THAT(windows.log,
              ElementsAre("301 Reload all", "302 Reload all", "321 Rebuild", "322 Rebuild"));
  // The flag serves one refresh: it is still set while the entry windows reload and is cleared
  // afterwards.
  EXPECT_FALSE(ReloadAll);

  windows.log.clear();
  bank.RefreshCaptions();
  EXPECT_THAT(windows.log, ElementsAre("301 Caption", "302 Caption", "321 Caption", "322 Caption"));

  // With no Bank file the same call closes the four bank windows instead of reloading them, and
  // clears the flag on this path too.
  ForgetCurrent(fkBank);
  ReloadAll = true;
  bank.Refresh();
  EXPECT_THAT(windows.Tags(), ElementsAre(wtCurrentSummary));
  EXPECT_FALSE(ReloadAll);
}

TEST_F(BankSwitchTest, OutputAndPresentationGoOnlyToTheBankReports) {
  Have(wtEnterBankTransactions, true);
  // The active window is an entry window, so there is no report to save.
  bank.SaveActiveReport(2, "out.csv", 1);
  EXPECT_THAT(windows.log, IsEmpty());
  Have(wtBankCategoriesReport, true);
  Have(wtBankTransactionsReport, true);
  bank.SaveActiveReport(2, "out.csv", 1);
  bank.ApplyReportFonts();
  bank.ApplySmartScroll();
  // Saving goes to the active report alone, while fonts and scrolling reach both. The calls come
  // in the order 321, 322 although 322 was opened first.
  EXPECT_THAT(windows.log, ElementsAre("321 PrintOrSave 2 out.csv 1", "321 Presentation",
                                       "322 Presentation", "321 SmartScroll", "322 SmartScroll"));
}

TEST_F(BankSwitchTest, CurrencyOkMarksTheFileModifiedEvenWhenUnchanged) {
  Have(wtEnterBankTransactions, true);
  // Cancel: the file stays saved and no window reloads, as the single Reload in the log below
  // confirms.
  currency.answer.reset();
  bank.SetBankCurrency();
  EXPECT_TRUE(Current(fkBank).Saved);
  EXPECT_EQ(currency.shown.Name, "Sterling");

  // OK with the very values shown still counts as a change and reloads the open entry window.
  currency.answer = currency.shown;
  bank.SetBankCurrency();
  EXPECT_FALSE(Current(fkBank).Saved);
  EXPECT_THAT(windows.log, ElementsAre("301 Reload"));

  currency.answer = TCurrencyValues{"Euro", "E", ""};
  bank.SetBankCurrency();
  EXPECT_EQ(account.CurrencyName(), "Euro");
  EXPECT_EQ(account.Transactions.CurrencySymbol, "E");
}

}  // namespace
}  // namespace tw::test
