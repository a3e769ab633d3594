// The company prices and names reports in the program's main window,
// offscreen: opened from the prices window's Report button through the
// Specify dialog, rebuilt when their file changes, with the Companies
// popup; and the Specify dialog's own rules as a user meets them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "RootParts.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/ui/ChartPricesReportDlg.h"
#include "companies/ui/CompReportWindow.h"
#include "companies/ui/EnterCompPrices.h"
#include "controls/ui/MyReport.h"
#include "data/CompaniesTestTable.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/ui/MainWindow.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

// Walks the subwindows in the area's list order and gives the first whose widget is a Form, or
// null when none is open; with two windows of one class it can't tell them apart, which is why
// reports are looked up by ReportOf.
template <class Form>
Form* FormOf(const QMdiArea& area) {
  for (QMdiSubWindow* sub : area.subWindowList())
    if (auto* form = qobject_cast<Form*>(sub->widget())) return form;
  return nullptr;
}

// The prices report and the names report share one window class, so the cast alone is not enough:
// the tag in the window's Spec decides. Null when no report with that tag is open.
TCompReportWindow* ReportOf(const QMdiArea& area, int tag) {
  for (QMdiSubWindow* sub : area.subWindowList())
    if (auto* report = qobject_cast<TCompReportWindow*>(sub->widget());
        report && report->Spec().Tag == tag)
      return report;
  return nullptr;
}

// Joins the body lines with line ends so that one find searches them all. The upper lines are not
// included, so a match can't come from a heading there.
std::string Body(const TCompReportWindow& report) {
  std::string text;
  for (const std::string& line : report.Report().Content().BodyLines()) text += line + "\n";
  return text;
}

// Searches only the "&Entries" submenu of the report's popup. Texts are compared with their "&"
// mnemonic marks, so callers must pass "&Prices", not "Prices"; null when there is no such item.
QAction* EntryItem(const TCompReportWindow& report, const QString& text) {
  for (QAction* item : report.Popup()->actions())
    if (item->menu() && item->text() == "&Entries")
      for (QAction* entry : item->menu()->actions())
        if (entry->text() == text) return entry;
  return nullptr;
}

class CompReportWindowsTest : public testing::Test {
 protected:
  CompReportWindowsTest() {
    MiscOper.MatchingFiles = false;
    test::MakeOpen(fkCompanies, temp.path() / "mine.pr7");
    // The names are added out of alphabetical order, so record 1 is Delta, 2 is Beta and 3 is
    // Alpha. That lets the tests tell sorted output from file order, and prices such as 3.25
    // (Beta) and 100 (Delta) show whose data a report holds.
    test::FillTable(
        *Companies().Prices, {"02Jan20", "03Jan20"},
        {{"Delta", "D", {100, 101}}, {"Beta", "B", {3.25, 4.5}}, {"Alpha", "A", {5, 6}}});
    gen.OnCurrentSecurity = [this](const std::string& name, const std::string&, int kind) {
      announced.push_back(name + " " + std::to_string(kind));
    };
    window.show();
  }
  // The choices and the Companies file live outside the fixture, so they are reset here or the
  // next test would start with this one's name and prices.
  ~CompReportWindowsTest() override {
    CompanyPricesChoices() = {};
    Companies().Clear();
  }

  // Plays the user of the Specify dialog: picks the name (keeps the
  // preselected one when empty) and presses OK; cancels a dialog that stays.
  void AnswerSpecify(QString name) {
    // The dialog blocks its caller, so this must be called before the click that opens it: the
    // zero timer fires inside the dialog's own event loop. Another modal window is closed instead,
    // leaving preselected empty so that the test fails rather than hangs.
    QTimer::singleShot(0, [this, name] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<TChartPricesReportDlg*>(modal);
      if (dialog == nullptr) {
        if (modal) modal->close();
        return;
      }
      preselected = dialog->ChartName()->currentText();
      if (!name.isEmpty()) dialog->ChartName()->setCurrentText(name);
      dialog->OkButton()->click();
      // OK refused leaves the dialog open; without the reject its event loop would never return to
      // the test.
      if (dialog->isVisible()) dialog->reject();
    });
  }

  // Order matters here: parts is built from window and lists, and companies refers into parts, so
  // each must follow what it uses. Destruction runs the other way, with state last.
  test::ProgramStateGuard state;
  test::TempDir temp;
  ScriptedUiPort port;
  TSelectedList lists;
  MainWindow window{lists};
  TGenSwitch& gen = GenSwitch();
  test::RootParts parts{window, lists};
  TCompSwitch& companies = parts.Companies.Control;
  std::vector<std::string> announced;
  QString preselected;
};

TEST_F(CompReportWindowsTest, TheReportButtonSpecifiesFromTheHighlightedNameAndFollowsItsFile) {
  QMdiArea& area = *window.mdiArea();
  companies.OpenCompPricesWindow();
  auto* prices = FormOf<TEnterCompPrices>(area);
  ASSERT_NE(prices, nullptr);
  // The row is found by its text, since the window's row order need not be the record order.
  int betaRow = 0;
  for (int row = 1; row <= 3; ++row)
    if (prices->Prices().NameText(row) == "Beta") betaRow = row;
  prices->Prices().Select(betaRow, 1);

  AnswerSpecify({});
  prices->Button("Report")->click();
  QApplication::processEvents();
  EXPECT_EQ(preselected, "Beta");
  TCompReportWindow* report = ReportOf(area, wtCompanyPricesReport);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->windowTitle().toStdString(), "List of Price Data: mine");
  EXPECT_NE(Body(*report).find("3.25"), std::string::npos) << Body(*report);
  EXPECT_EQ(report->Report().Content().UpperLines().size(), 2u);
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), "Beta 2");
  EXPECT_EQ(gen.CurrentSecurityName, "Beta");
  ASSERT_NE(EntryItem(*report, "&Prices"), nullptr);
  EXPECT_EQ(EntryItem(*report, "&Prices")->shortcut(), QKeySequence("Ctrl+E"));

  // Its own name deleted: the dates stay, no other name's prices show.
  Companies().Prices->DeleteNameRecord(CompanyPricesChoices().CompanyNameNo);
  // The record was deleted directly in the table, so the open report has to be told of the change
  // before its body is read again.
  companies.CompaniesFileChanged();
  EXPECT_EQ(Body(*report).find("3.25"), std::string::npos) << Body(*report);
  // 100.00 would be Delta's first price, the sign of a report that fell back to record 1.
  EXPECT_EQ(Body(*report).find("100.00"), std::string::npos) << Body(*report);
  EXPECT_NE(Body(*report).find("02Jan20"), std::string::npos) << Body(*report);
  EXPECT_EQ(CompanyPricesChoices().CompanyNameNo, 0);
  EXPECT_TRUE(port.messages.empty());
}

TEST_F(CompReportWindowsTest, TheNamesReportListsTheFileWithNoSpecifyDialog) {
  QMdiArea& area = *window.mdiArea();
  companies.OpenCompNamesReport();
  TCompReportWindow* report = ReportOf(area, wtCompanyNamesReport);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->windowTitle().toStdString(), "List of Names: mine");
  const auto& body = report->Report().Content().BodyLines();
  ASSERT_EQ(body.size(), 1u);
  // Positions in the single line give the order: Alpha, Beta, Delta, although the file holds Delta
  // first.
  const auto alpha = body[0].find("Alpha"), beta = body[0].find("Beta");
  EXPECT_LT(alpha, beta);
  EXPECT_LT(beta, body[0].find("Delta"));
  ASSERT_NE(EntryItem(*report, "&Names"), nullptr);
  EXPECT_EQ(EntryItem(*report, "&Names")->shortcut(), QKeySequence("Ctrl+E"));
  // Ctrl+E belongs to the entry window matching the report, so here it sits on Names and Prices
  // has none.
  EXPECT_TRUE(EntryItem(*report, "&Prices")->shortcut().isEmpty());

  // Specify on the names report shows nothing.
  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      asked = true;
      modal->close();
    }
  });
  companies.RespecifyActiveReport();
  // With no dialog open, the timer fires only here; it must do so before asked, which it holds by
  // reference, goes out of scope.
  QApplication::processEvents();
  EXPECT_FALSE(asked);

  Companies().Prices->DeleteNameRecord(1);  // "Delta"
  companies.CompaniesFileChanged();
  EXPECT_EQ(report->Report().Content().BodyLines()[0].find("Delta"), std::string::npos);
}

TEST_F(CompReportWindowsTest, TheDialogNeedsANameUnlessDatesOnlyWhichGreysTheNameBox) {
  // Fresh choices name no company, so nothing is preselected and the index is -1.
  TCompanyPricesChoices choices;
  TChartPricesReportDlg dialog(choices, *Companies().Prices, &window);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.ChartName()->count(), 3);
  EXPECT_EQ(dialog.ChartName()->currentIndex(), -1);
  EXPECT_EQ(dialog.ChartName()->maxVisibleItems(), 16);

  dialog.OkButton()->click();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.focusWidget(), dialog.ChartName());

  // Three clicks in all tick, untick and tick the box again, so the OK that follows is accepted
  // with no name chosen.
  dialog.DatesOnlyBox()->click();
  EXPECT_FALSE(dialog.ChartName()->isEnabled());
  EXPECT_FALSE(dialog.ChartNameLabel()->isEnabled());
  dialog.DatesOnlyBox()->click();
  EXPECT_TRUE(dialog.ChartName()->isEnabled());
  dialog.DatesOnlyBox()->click();
  dialog.OkButton()->click();
  QApplication::processEvents();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrOk);
  EXPECT_TRUE(choices.DatesOnly);
  EXPECT_EQ(dialog.ChartName()->count(), 0) << "the list is emptied on leaving";
}

}  // namespace
}  // namespace tw
