// The securities, types and associated-files windows as the Portfolio
// controller makes, raises and refreshes them through its window host.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "base/CurrentFile.h"
#include "base/ScriptedUiPort.h"
#include "controls/ui/CheckGauge.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/ItemDialog.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/ui/EnterAssocFiles.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/EnterTransactions.h"
#include "portfolio/ui/NamePickButton.h"
#include "portfolio/ui/PortWindowHost.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "shell/CommandDispatcher.h"
#include "shell/CommandFakes.h"
#include "support/ProgramState.h"
#include "support/ui/NextSourcePicker.h"
#include "support/ui/PortWindowBinding.h"

namespace tw {
namespace {

// Members are built in the order they are declared and destroyed in reverse, so one that is handed
// another must stand below it: port and host are given area, updatePrices is given updater and
// lists, and control is given host and updater. Moving a member up would pass on an object not yet
// constructed.
class PortEntryWindowsTest : public testing::Test {
 protected:
  PortEntryWindowsTest() {
    MiscOper.MatchingFiles = false;
    GenSwitch().MainForm = &port;
    // The portfolio counts as loaded under the name "Mine", which the caption tests expect after
    // "Enter Securities: ".
    test::EditCurrent(fkPortfolio, [](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = "Mine";
    });
    Portfolio().Clear();
    // Alpha becomes record 1 and Beta record 2. Later checks rest on this: selecting "Beta" lands
    // on record 2, and adding one security makes the count 3.
    for (const char* name : {"Alpha", "Beta"}) Portfolio().AddSecurity(name, "");
    // The windows are bound before any test asks for one, because the host can make only those it
    // has a maker for.
    test::BindPortEntryWindows(host, control, dispatcher, postings, lists, updatePrices, &main);
    main.resize(1000, 700);
    main.show();
  }
  // The sub-windows are closed while the members they work with still exist. The global MainForm
  // pointer is reset because port dies with the fixture.
  ~PortEntryWindowsTest() override {
    area.closeAllSubWindows();
    GenSwitch().MainForm = nullptr;
    Portfolio().Clear();
  }
  // Returns the widget of the active sub-window, or null when no sub-window is active or its
  // widget is of another type. A single null check therefore covers both "not opened" and "wrong
  // window in front".
  template <class Window>
  Window* Shown() {
    QMdiSubWindow* sub = area.activeSubWindow();
    return sub ? dynamic_cast<Window*>(sub->widget()) : nullptr;
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  TBankPostingJournal postings{BankAccount(), DataPaths[fkPortfolio]};
  QWidget main;
  QMdiArea area{&main};
  QtMainFormPort port{area};
  TCommandDispatcher dispatcher;
  TPortWindowHost host{area, main};
  TUpdatePortPrices updater{GenSwitch(), Portfolio()};
  TSelectedList lists;
  TUpdateThesePrices updatePrices{updater, lists};
  TPortSwitch control{GenSwitch(), Portfolio(), host, {.PriceUpdater = &updater}};
};

TEST_F(PortEntryWindowsTest, TheControllerMakesTheWindowsAndAChangeRefreshesThemAll) {
  EXPECT_TRUE(control.Offers(TPortCall::OpenSecurities));
  EXPECT_TRUE(control.Offers(TPortCall::OpenSecurityTypes));
  EXPECT_TRUE(control.Offers(TPortCall::OpenAssocBanks));
  control.OpenAssocBanks();
  auto* files = Shown<TEnterAssocFiles>();
  ASSERT_NE(files, nullptr);
  EXPECT_TRUE(files->ShowsBankList());
  EXPECT_TRUE(area.activeSubWindow()->isMaximized());

  control.OpenSecurities();
  auto* securities = Shown<TEnterSecurities>();
  ASSERT_NE(securities, nullptr);
  EXPECT_EQ(securities->windowTitle().toStdString(), "Enter Securities: Mine");
  control.SelectSecurityInWindow("Beta", "");
  EXPECT_EQ(securities->Grid().CurrentRecord(), 2);

  // This hook answers in place of the modal dialog, so the click below returns without waiting for
  // input. The record it returns is the one stored.
  securities->Securities().Dialog = [](TItemMode, const TSecurityRec& record) {
    TSecurityRec added = record;
    added.Name = "Gamma";
    return std::optional<TSecurityRec>(added);
  };
  securities->Button(TEntryWindow::btAdd)->click();
  EXPECT_EQ(Portfolio().Securities.Count(), 3);
  // Adding through the window clears Saved, and the caption gains its " (+)" although the test
  // asks for no refresh.
  EXPECT_FALSE(Current(fkPortfolio).Saved) << "the file counts as modified";
  EXPECT_EQ(securities->windowTitle().toStdString(), "Enter Securities: Mine (+)");
}

// Each window's dialog picks once and is then cancelled. The source starts at 1, so the first
// picker is given 1 and moves it to 2. The second is given 2 and leaves 3, hence Given {1, 2} and
// ChosenSource 3.
TEST_F(PortEntryWindowsTest, TheSourceANameWasPickedFromIsWhereTheNextPickerOpensEvenAfterCancel) {
  test::NextSourcePicker picker;
  // The picker is a local registered globally, so it is taken back before the test ends.
  SetSharedNamePicker(&picker);
  MasterFiles.ChosenSource = 1;
  const std::function<void()> opens[] = {[this] { control.OpenSecurities(); },
                                         [this] { control.OpenTransactions(); }};
  for (const auto& open : opens) {
    open();
    auto* window = Shown<TEntryWindow>();
    ASSERT_NE(window, nullptr);
    bool picked = false;
    // The timer is queued before the click because the click does not return until the modal
    // dialog closes; the lambda runs inside that dialog's event loop. A failed ASSERT in it leaves
    // only the lambda, so picked tells the test whether the name was really picked.
    QTimer::singleShot(0, [&picked] {
      auto* dialog = qobject_cast<TItemDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* select = dialog->findChild<TNamePickButton*>();
      ASSERT_NE(select, nullptr);
      select->click();
      picked = true;
      dialog->CancelButton()->click();
    });
    window->Button(TEntryWindow::btAdd)->click();
    EXPECT_TRUE(picked) << window->windowTitle().toStdString();
  }
  SetSharedNamePicker(nullptr);
  EXPECT_EQ(picker.Given, (std::vector<int>{1, 2}));
  EXPECT_EQ(MasterFiles.ChosenSource, 3);
  EXPECT_EQ(Portfolio().Securities.Count(), 2) << "Cancel adds nothing";
}

// Compares the whole text, including the & that marks the shortcut letter. Returns null when no
// item matches.
QAction* PopupItem(const TEntryWindow& window, const QString& text) {
  for (QAction* item : window.Popup()->actions())
    if (item->text() == text) return item;
  return nullptr;
}

TEST_F(PortEntryWindowsTest, TheTransactionsWindowSetsDealingCostRatesOnTheOptionsPage) {
  struct Case {
    bool optionsBound;
    test::TCallLog expected;
  };
  for (const Case& c : {Case{true, {"gen.ShowCostOptions(1)"}}, Case{false, {}}}) {
    SCOPED_TRACE(c.optionsBound);
    test::TCallLog log;
    test::FakeGen gen(log);
    // A refused call leaves the menu item disabled. Triggering a disabled QAction does nothing, so
    // the log has to stay empty in that case.
    if (!c.optionsBound) gen.refused = {TGenCall::ShowCostOptions};
    dispatcher.Targets.Gen = &gen;
    control.OpenTransactions();
    auto* window = Shown<TEnterTransactions>();
    ASSERT_NE(window, nullptr);
    QAction* rates = PopupItem(*window, "Set &dealing cost rates...");
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->isEnabled(), c.optionsBound);
    rates->trigger();
    EXPECT_EQ(log, c.expected);
    area.closeAllSubWindows();
    // Gen points at a local of this pass, so it is reset before that local goes out of scope.
    dispatcher.Targets.Gen = nullptr;
  }
}

TEST_F(PortEntryWindowsTest, NoTotalsFileAnsweredYesOpensTheFileInformationOptions) {
  struct Case {
    bool optionsBound;
    int answer;
    test::TCallLog expected;
  };
  // Only Yes together with an available options page may open it. The last case answers Yes while
  // the call is refused, and nothing is logged.
  for (const Case& c : {Case{true, mrYes, {"gen.ShowOperationOptions(2)"}}, Case{true, mrNo, {}},
                        Case{false, mrYes, {}}}) {
    SCOPED_TRACE(testing::Message() << c.optionsBound << " " << c.answer);
    test::TCallLog log;
    test::FakeGen gen(log);
    if (!c.optionsBound) gen.refused = {TGenCall::ShowOperationOptions};
    dispatcher.Targets.Gen = &gen;
    // An empty TotalsFile is what makes the update ask its question.
    Portfolio().TotalsFile.clear();
    control.OpenPortfolioUpdate();
    auto* window = Shown<TEnterPortPrices>();
    ASSERT_NE(window, nullptr);
    // The answer is queued first because the question is asked and answered within
    // UpdateTotalValueFile.
    ui.QueueAnswer(c.answer);
    window->UpdateTotalValueFile();
    ASSERT_FALSE(ui.messages.empty());
    // The messages belong to the fixture and pile up over the passes, so the latest one is read
    // from the back.
    EXPECT_EQ(ui.messages.back().heading, "No Totals File");
    EXPECT_EQ(log, c.expected);
    area.closeAllSubWindows();
    dispatcher.Targets.Gen = nullptr;
  }
}

}  // namespace
}  // namespace tw
