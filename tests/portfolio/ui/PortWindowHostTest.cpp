/*
 * Checks how the portfolio switch and its window host manage sub-windows in an MDI area. A request
 * goes to the switch, which turns to the host; the host builds the window with the maker bound to
 * its tag, or brings back the one already open. A substitute securities form writes the calls it
 * receives to the fixture's log, so the tests can check their order as well as the sub-windows
 * that result. A closed window leaves the area only when its deferred deletion has run, so the
 * tests flush deletions before they count.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/PortWindowHost.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandTable.h"
#include "shell/ui/MainWindow.h"
#include "support/ProgramState.h"

namespace tw {

namespace {

using Log = std::vector<std::string>;
using test::EditCurrent;

// A securities window that tells what it was asked.
class SecuritiesForm : public QWidget, public TPortSecuritiesWindow {
 public:
  explicit SecuritiesForm(Log& log) : log_(log) {}
  void HideContents() override { log_.push_back("HideContents"); }
  void ShowContents() override { log_.push_back("ShowContents"); }
  void RefreshFromPortfolio() override { log_.push_back("Reload"); }
  void UpdateCaption() override { log_.push_back("Caption"); }
  void SelectSecurity(const std::string& name, const std::string&) override {
    log_.push_back("Select " + name);
  }

 private:
  // The log belongs to the fixture and is shared by the forms the maker builds, so its entries can
  // still be read after a form is deleted.
  Log& log_;
};

// Qt carries out a deleteLater only when control returns to an event loop, and these tests run
// none. Without this call a closed sub-window could still be counted.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PortWindowHostTest : public testing::Test {
 protected:
  PortWindowHostTest() {
    gen.MainForm = &port;
    EditCurrent(fkPortfolio, [](TCurrentFile& file) { file.Loaded = true; });
    // Only this tag gets a maker. The test of windows that are not offered relies on the others
    // having none.
    host.Bind(wtEnterSecurities, [this] { return new SecuritiesForm(log); });
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  QWidget main;
  QMdiArea area{&main};
  QtMainFormPort port{area};
  TGenSwitch gen;
  TPortfolio portfolio;
  Log log;
  TPortWindowHost host{area, main};
  TPortSwitch control{gen, portfolio, host};
};

TEST_F(PortWindowHostTest, AnOpenedWindowIsATaggedMaximisedSubWindowMadeOnce) {
  main.show();
  control.OpenSecurities();
  control.OpenSecurities();

  ASSERT_EQ(area.subWindowList().size(), 1);
  QMdiSubWindow* window = area.subWindowList()[0];
  EXPECT_EQ(QtMainFormPort::WindowTag(window->widget()), wtEnterSecurities);
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(area.activeSubWindow(), window);
  // The second call found the window maximised, so it was only shown again, without HideContents.
  EXPECT_EQ(log, (Log{"ShowContents", "ShowContents"}));

  // From its normal size the window has to be maximised again, and then HideContents comes before
  // ShowContents.
  window->showNormal();
  log.clear();
  control.OpenSecurities();
  EXPECT_EQ(log, (Log{"HideContents", "ShowContents"}));
  EXPECT_TRUE(window->isMaximized());

  window->close();
  FlushDeletes();
  EXPECT_TRUE(area.subWindowList().isEmpty());
  control.OpenSecurities();
  EXPECT_EQ(area.subWindowList().size(), 1) << "made again after it was closed";
}

TEST_F(PortWindowHostTest, ATagWithNoWindowIsNotOfferedAndMakesNothing) {
  EXPECT_TRUE(control.Offers(TPortCall::OpenSecurities));
  EXPECT_FALSE(control.Offers(TPortCall::OpenTransactions));
  EXPECT_FALSE(control.Offers(TPortCall::OpenCurrentSummary));
  control.OpenTransactions();
  control.OpenCurrentSummary(TClickSender::Button);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(PortWindowHostTest, ClosingThePortfolioReleasesItsWindowsOnly) {
  control.OpenSecurities();
  // A window with a tag foreign to the portfolio shares the area, to show that Refresh picks what
  // it closes by tag and does not empty the area.
  QWidget* companies = new QWidget;
  QtMainFormPort::SetWindowTag(companies, wtEnterCompanyPrices);
  area.addSubWindow(companies)->show();
  EditCurrent(fkPortfolio, [](TCurrentFile& file) { file.Loaded = false; });

  control.Refresh();
  FlushDeletes();

  ASSERT_EQ(area.subWindowList().size(), 1);
  EXPECT_EQ(area.subWindowList()[0]->widget(), companies);
}

TEST_F(PortWindowHostTest, TheMainWindowTakesNoInputWhileARunOverFilesGoesOnButItsMessagesDo) {
  // A child disabled beforehand tells restoring the earlier state apart from simply enabling
  // everything.
  QWidget* alreadyOff = new QWidget(&main);
  alreadyOff->setEnabled(false);
  host.EnableMainWindow(false);
  EXPECT_FALSE(area.isEnabled());
  // The dialog is created after input was switched off and has main as its parent, as a question
  // raised in mid-run would be.
  QDialog message(&main);
  EXPECT_TRUE(message.isEnabled()) << "a question during the run can be answered";

  host.EnableMainWindow(true);
  EXPECT_TRUE(area.isEnabled());
  EXPECT_FALSE(alreadyOff->isEnabled()) << "what was off before stays off";
}

}  // namespace
}  // namespace tw
