// Every Portfolio report window together, as the controller keeps them
// through a change of Portfolio, a change of the presentation options and
// the closing of the Portfolio. Each report window adds its row to
// Reports().
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "controls/ui/MyReport.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/PortWindowHost.h"
#include "reports/PortReportChoices.h"
#include "reports/ReportFixtures.h"
#include "reports/ui/PortReportWindow.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "shell/CommandDispatcher.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"
#include "support/ui/PortWindowBinding.h"

namespace tw {
namespace {

// Takes the Portfolio reports through one life together: opened, rebuilt or closed when another
// Portfolio is loaded, given new fonts, and closed with the Portfolio. A table row holds a
// report's window tag, the call that opens it and what a load does to it. The test looks windows
// up afresh by tag, and the generation number of a report's content tells a rebuild from a window
// left as it was. The Portfolio, the report choices and the controller pointers are program-wide,
// so the fixture sets them up and takes them down.
struct TReportRow {
  int tag;
  void (*open)(TPortSwitch&);
  bool rebuiltOnLoad;  // else closed when another Portfolio is loaded
};

const std::vector<TReportRow>& Reports() {
  static const std::vector<TReportRow> rows{
      {wtCurrentSummary, [](TPortSwitch& s) { s.OpenCurrentSummary(TClickSender::Menu); }, true},
      {wtHistoricSummary, [](TPortSwitch& s) { s.OpenHistoricSummary(TClickSender::Menu); }, true},
      {wtTransactionsReport, [](TPortSwitch& s) { s.OpenTransactionsReport(TClickSender::Menu); },
       false},
      {wtDividendsReport, [](TPortSwitch& s) { s.OpenDividendsReport(TClickSender::Menu); }, false},
      {wtSecuritiesReport, [](TPortSwitch& s) { s.OpenSecuritiesReport(TClickSender::Menu); },
       true},
      {wtSecurityTypesReport, [](TPortSwitch& s) { s.OpenSecurityTypesReport(); }, true},
      {wtAssociatedFilesReport, [](TPortSwitch& s) { s.OpenAssocFilesReport(TClickSender::Menu); },
       true},
  };
  return rows;
}

class AllPortReportsTest : public testing::Test {
 protected:
  AllPortReportsTest() {
    SetClock([] { return MakeLocalTime(2014, 10, 20, 9, 0); });
    MiscOper.MatchingFiles = false;
    DataPaths[fkBank] = DataPaths[fkPortfolio] = folder.path().string();
    GenSwitch().MainForm = &port;
    GenSwitch().PortSwitch = &control;
    Load("Mine");
    test::MakeSharedPortfolio(Portfolio(), folder.path());
    main.resize(1000, 700);
    main.show();
  }
  // The windows go first, while the controller and main form pointers still lead to living
  // members. Then the pointers are cleared, because the members they name are destroyed next.
  ~AllPortReportsTest() override {
    area.closeAllSubWindows();
    GenSwitch().PortSwitch = nullptr;
    GenSwitch().MainForm = nullptr;
    Portfolio().Clear();
    PresetReportChoices();
    SetClock({});
  }
  // Changes the name and the loaded mark alone; the callers fill Portfolio() themselves
  // afterwards.
  static void Load(const std::string& name) {
    test::EditCurrent(fkPortfolio, [&](TCurrentFile& file) {
      file.Loaded = true;
      file.Name = name;
    });
  }
  // A window closed with a deferred delete stays in the area until that event is handled, so it is
  // flushed first; otherwise a closed report could still be found.
  TPortReportWindow* Report(int tag) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMdiSubWindow* sub : area.subWindowList())
      if (auto* report = dynamic_cast<TPortReportWindow*>(sub->widget()))
        if (report->Spec().Tag == tag) return report;
    return nullptr;
  }

  test::ProgramStateGuard state;
  ScriptedUiPort ui;
  test::TempDir folder;
  QWidget main;
  // A child of main, yet a member too: declared after main, it is destroyed first and leaves its
  // parent, which then does not delete it a second time.
  QMdiArea area{&main};
  QtMainFormPort port{area};
  TCommandDispatcher dispatcher;
  TPortWindowHost host{area, main};
  TPortSwitch control{GenSwitch(), Portfolio(), host};
  test::TPortReportsBound reports{host, control, dispatcher, &main};
};

TEST_F(AllPortReportsTest, AnotherPortfolioThePresentationOptionsAndClosingReachEveryReport) {
  std::map<int, TPortReportWindow*> windows;
  std::map<int, int> built;
  for (const TReportRow& row : Reports()) {
    row.open(control);
    windows[row.tag] = Report(row.tag);
    ASSERT_NE(windows[row.tag], nullptr) << row.tag;
    built[row.tag] = windows[row.tag]->Report().Content().Generation();
  }

  Load("Other");
  test::MakeKindsPortfolio(Portfolio());
  control.RefreshAfterLoad();
  for (const TReportRow& row : Reports()) {
    TPortReportWindow* now = Report(row.tag);
    // A report that is not rebuilt must be gone, so there is no title or generation to look at.
    if (!row.rebuiltOnLoad) {
      EXPECT_EQ(now, nullptr) << row.tag;
      continue;
    }
    // The same window as before the load must still be there: closing it and opening a new one
    // would not do.
    ASSERT_EQ(now, windows[row.tag]) << row.tag;
    EXPECT_GT(now->Report().Content().Generation(), built[row.tag]) << row.tag;
    EXPECT_TRUE(now->windowTitle().endsWith(": Other")) << row.tag;
  }

  ReportFonts.TitleColor = kColorBlack;
  ReportFonts.Zoom = 150;
  GenSwitch().Reports.ApplyReportFonts();
  for (const TReportRow& row : Reports())
    if (TPortReportWindow* report = Report(row.tag)) {
      EXPECT_EQ(report->Report().Content().TitleColor, kColorBlack) << row.tag;
      EXPECT_EQ(report->Report().Zoom(), 150) << row.tag;
    }

  // Without an open report at this point, the loop after the closing would pass with nothing to
  // check.
  ASSERT_NE(Report(wtCurrentSummary), nullptr);
  ForgetCurrent(fkPortfolio);
  control.Refresh();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QMdiSubWindow* sub : area.subWindowList()) {
    const int tag = QtMainFormPort::WindowTag(sub->widget());
    EXPECT_FALSE(tag >= 100 && tag <= 199) << tag;
  }
}

}  // namespace
}  // namespace tw
