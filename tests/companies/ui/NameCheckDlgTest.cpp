// The name-check dialogs and the list of companies on the offscreen
// platform, over a Companies folder on disc and the program's own
// documents, saver and report output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "base/ScriptedUiPort.h"
#include "companies/CompSwitch.h"
#include "companies/CompSwitchFakes.h"
#include "companies/CurrentSourceList.h"
#include "companies/PriceEntry.h"
#include "companies/ui/CheckNamesDlg.h"
#include "companies/ui/CheckNamesPage.h"
#include "companies/ui/ListCompaniesDlg.h"
#include "companies/ui/NameCheckDialogs.h"
#include "companies/ui/NameCheckDlg.h"
#include "controls/ui/CheckGauge.h"
#include "data/CompaniesTestTable.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/PortSwitchFakes.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "shell/DataDocuments.h"
#include "support/FaultyFileOps.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

// Changes the filter alone and leaves the rest of the state at its defaults.
TNameCheckState FilterState(int filter) {
  TNameCheckState state;
  state.Filter = filter;
  return state;
}

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

// Every test table uses these three days, so a name's third price is the one dated 06Jan20.
const std::vector<std::string> kDates = {"02Jan20", "03Jan20", "06Jan20"};

// Stands in for the progress window: it shows nothing and never reports a cancel, so a read runs
// through to its last file.
class NoProgress : public TCheckProgress {
 public:
  void SetMaximum(int) override {}
  void SetFileName(const std::string&) override {}
  void StepProgress() override {}
  void SetProgress(int) override {}
  bool Cancelled() override { return false; }
};

// Sets up a folder with two company files and five names, and points the program's shared switch
// at documents and windows owned by the fixture. Tests build a dialog, read its page and then
// press its buttons. No download source is set until a test calls CurrentSource, which must come
// before the read whose result depends on it.
class NameCheckDlgTest : public ::testing::Test {
 protected:
  NameCheckDlgTest() {
    DataPaths[fkCompanies] = (temp_ / "comp").string();
    DataPaths[fkPortfolio] = (temp_ / "port").string();
    fs::create_directories(temp_ / "comp");
    fs::create_directories(temp_ / "port");
    // The names cover the awkward cases: Abc has no code, Zero has no prices, and Abc and the ABC
    // in the other file differ only in case.
    Write("alpha.pr7", {{"Alpha", "AL", {1, 2, 3}}, {"Abc", "", {1, 2, 4}}, {"Zero", "ZE", {}}});
    Write("beta.pr7", {{"ABC", "AB", {5, 6, 7}}, {"Beta", "BE", {1, 1, 1.5}}});
    NamesIndex().Clear();
    MasterFiles = {};
    MiscDown.UpdateByCode = false;
    // The current file and the companies table are shared by the program, so both are reset lest a
    // test start with a file another one loaded.
    EditCurrent(fkCompanies, [](TCurrentFile& file) { file = {}; });
    Companies().Clear();
    // The old pointers are kept for the destructor, because the new ones point at members that die
    // with the fixture.
    savedDocuments_ = GenSwitch().Documents;
    savedMainForm_ = GenSwitch().MainForm;
    GenSwitch().Documents = &documents_;
    GenSwitch().MainForm = &windows_;
  }
  ~NameCheckDlgTest() override {
    // This body runs before the members are destroyed, so the switch never points at a dead
    // documents_ or windows_.
    GenSwitch().Documents = savedDocuments_;
    GenSwitch().MainForm = savedMainForm_;
    Companies().Clear();
    NamesIndex().Clear();
  }

  // Builds the file with the program's own writer, so the dialogs read the real format. Writing an
  // existing name replaces that file.
  void Write(const std::string& file, const std::vector<TTestName>& names) {
    TDatePrices table;
    FillTable(table, kDates, names);
    WriteBytes(temp_ / "comp" / file, CompaniesTextBytes({}, false, table).Bytes);
  }
  // Puts Alpha and Beta on the download list, which leaves Abc, Zero and ABC off it. The flag
  // decides whether names or codes are used for matching.
  void CurrentSource(bool byCode) {
    WriteCurrentSource(temp_ / "feed", {{"Alpha", "AL"}, {"Beta", "BE"}});
    MiscDown.UpdateByCode = byCode;
  }
  // The progress maker has to be replaced before LoadEntries, which calls it.
  static void Read(TCheckNamesPage& page) {
    page.MakeProgress = [](QWidget*) { return std::make_unique<NoProgress>(); };
    page.LoadEntries();
  }
  // Searches just the rows the present filter shows, by the name in column 1, so -1 can mean
  // filtered out as well as gone. The match is exact in case, which keeps Abc and ABC apart.
  static int RowOf(TCheckNamesPage& page, const std::string& name) {
    for (int i = 0; i < page.Model().ShownCount(); ++i)
      if (page.Model().CellText(i, 1) == name) return i;
    return -1;
  }

  ProgramStateGuard state_;
  TempDir temp_;
  ScriptedUiPort ui_;
  TSelectedList lists_;
  TDataDocuments documents_{lists_};
  FakeCompWindows windows_;
  TDocuments* savedDocuments_ = nullptr;
  TMainFormPort* savedMainForm_ = nullptr;
};

TEST_F(NameCheckDlgTest, ACheckNamesDialogShowsItsCheckUnderItsCaption) {
  CurrentSource(false);
  TCompNameCheckDlg dialog(nullptr, lists_);
  dialog.SetCheckKind(4);
  Read(*dialog.Page());
  EXPECT_EQ(dialog.windowTitle(), "Name Check: Not in Download list");
  // Five names less Alpha and Beta, which are on the list, leaves three, with the first
  // highlighted.
  EXPECT_EQ(dialog.Page()->Model().ShownCount(), 3);
  EXPECT_EQ(dialog.Page()->PositionPanel()->text(), "1:3");
  EXPECT_EQ(dialog.Page()->MethodPanel()->text(), "  Download method: Feed");
  EXPECT_EQ(dialog.Page()->UpdateByPanel()->text(), "  Update by: Name");
  // Only the "Name Check" dialog has a report.
  EXPECT_EQ(dialog.Page()->Button("Report"), nullptr);

  TPortNameCheckDlg portfolio(nullptr, lists_);
  portfolio.SetCheckKind(2);
  EXPECT_TRUE(portfolio.Page()->Button("Current")->isChecked());
}

TEST_F(NameCheckDlgTest, OpenFromARowShowsThatRowsOwnNameInTheNamesWindow) {
  TCompSwitch comp(GenSwitch(), Companies(), windows_);
  FakePortWindows portWindows;
  TPortSwitch port(GenSwitch(), Portfolio(), portWindows);
  TNameCheckDialogs dialogs(nullptr, comp, port, lists_);
  TCompNameCheckDlg dialog(nullptr, lists_);
  Read(*dialog.Page());
  TCheckNamesPage& page = *dialog.Page();
  // Sorting makes the row number differ from the order of reading. In ascending order Beta is row
  // 3, after Abc, ABC and Alpha, while in file order row 3 is ABC, which is also in beta.pr7. The
  // file name alone would not tell them apart, so the logged name and code are checked too.
  page.SortByColumn(1);
  const int row = RowOf(page, "Beta");
  // Rules out both a missing name (-1) and row 0, where a highlight that never moved could pass by
  // luck.
  ASSERT_GT(row, 0);
  page.SetHighlighted(row);
  page.Button("Open")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The dialog only records what to open; this separate step loads the file and selects the name.
  dialogs.Open(dialog.OpenRequest());
  EXPECT_EQ(Current(fkCompanies).Name, "beta");
  EXPECT_THAT(windows_.log, Contains("202 Select Beta/BE"));
}

TEST_F(NameCheckDlgTest, DeleteIsOfferedOnlyByCodeForNamesOffTheListAndRemovesThemForGood) {
  TCompNameCheckDlg plain(nullptr, lists_);
  Read(*plain.Page());
  // The dialog is never shown, so isVisible would be false in any case. isVisibleTo asks whether
  // the button would appear if the dialog did.
  EXPECT_FALSE(plain.Page()->Button("Delete")->isVisibleTo(&plain));

  CurrentSource(true);
  TCompNameCheckDlg dialog(nullptr, lists_);
  Read(*dialog.Page());
  TCheckNamesPage& page = *dialog.Page();
  QToolButton* remove = page.Button("Delete");
  EXPECT_TRUE(remove->isVisibleTo(&dialog));
  page.SetHighlighted(RowOf(page, "Alpha"));
  // AL is on the download list, so the button is there but disabled; ZE is not, so it is enabled
  // for Zero.
  EXPECT_FALSE(remove->isEnabled());
  page.SetHighlighted(RowOf(page, "Zero"));
  EXPECT_TRUE(remove->isEnabled());
  // The answer is queued first because the question is asked during the click.
  ui_.QueueAnswer(mrYes);
  remove->click();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Delete File");
  EXPECT_THAT(ui_.messages[0].text, HasSubstr("Company name:  Zero\r\r"));
  // RowOf sees only shown rows, so every filter value from -1 up is tried to prove that Zero is
  // gone and not merely hidden.
  for (int filter = -1; filter < ncfFilterCount; ++filter) {
    page.SetState(FilterState(filter));
    EXPECT_EQ(RowOf(page, "Zero"), -1) << filter;
  }
  // Gone from the file on disc too.
  EXPECT_THAT(ReadBytes(temp_ / "comp" / "alpha.pr7"), ::testing::Not(HasSubstr("Zero")));
  EXPECT_TRUE(Current(fkCompanies).Saved);
}

TEST_F(NameCheckDlgTest, ADeleteWhoseSaveFailsIsReportedAndTheEntryStays) {
  CurrentSource(true);
  const std::string before = ReadBytes(temp_ / "comp" / "alpha.pr7");
  // Loads the file while the disc still works, so it is already current when the refusals begin.
  ASSERT_TRUE(
      GenSwitch().Files.LoadFileQuiet(fkCompanies, (temp_ / "comp" / "alpha.pr7").string()));
  TCompNameCheckDlg dialog(nullptr, lists_);
  Read(*dialog.Page());
  TCheckNamesPage& page = *dialog.Page();
  page.SetHighlighted(RowOf(page, "Zero"));
  FaultyFileOps refusing;
  refusing.failFrom = 0;
  refusing.failCount = -1;
  refusing.error = EACCES;
  {
    // The refusing operations are in force only within this block, so the later ReadBytes reads
    // the disc normally.
    ScopedFileOps scoped(refusing);
    ui_.QueueAnswer(mrYes);
    page.Button("Delete")->click();
  }
  // The first message is the question and the second the failure.
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].heading, "Delete File");
  // The first letter is left out so that either case of it matches.
  EXPECT_THAT(ui_.messages[1].text, HasSubstr("ermission denied"));
  EXPECT_GE(RowOf(page, "Zero"), 0);
  EXPECT_EQ(ReadBytes(temp_ / "comp" / "alpha.pr7"), before);
}

TEST_F(NameCheckDlgTest, CancelWhileReadingShowsTheIncompleteList) {
  TCompNameCheckDlg dialog(nullptr, lists_);
  TCheckNamesPage& page = *dialog.Page();
  // Uses the real gauge here, with a click on its Cancel button queued to run once the reading
  // lets events through.
  page.MakeProgress = [](QWidget* owner) {
    auto gauge = std::make_unique<TCheckGauge>(owner);
    QTimer::singleShot(0, gauge->CancelButton(), &QPushButton::click);
    return gauge;
  };
  page.LoadEntries();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].heading, "Incomplete List");
  // Three of the five names are kept: those of alpha.pr7, read before the cancel took effect.
  EXPECT_EQ(page.Model().ShownCount(), 3);
}

TEST_F(NameCheckDlgTest, TheNameCheckDialogKeepsListsFiltersAndItsReportAcrossTabs) {
  TCheckNamesDlg dialog(nullptr, lists_);
  dialog.SetStartPage(TCheckNamesDlg::kCompaniesPage);
  dialog.show();
  ASSERT_NE(dialog.Page(), nullptr);
  EXPECT_EQ(dialog.HelpContext(), 8602);
  dialog.Page()->LoadEntries();
  ASSERT_EQ(dialog.Page()->Model().ShownCount(), 5);
  dialog.Page()->Button("Price")->click();
  EXPECT_EQ(dialog.windowTitle(), "Name Check: No price entered");

  // A file added now is not read again when the page comes back.
  Write("gamma.pr7", {{"Gamma", "GA", {1, 1, 1}}});
  dialog.Tabs()->setCurrentIndex(0);
  EXPECT_EQ(dialog.HelpContext(), 8601);
  dialog.Page()->LoadEntries();
  // The price filter was set on the other tab, and each tab keeps its own.
  EXPECT_FALSE(dialog.Page()->Button("Current")->isChecked());
  dialog.Tabs()->setCurrentIndex(1);
  dialog.Page()->LoadEntries();
  EXPECT_TRUE(dialog.Page()->Button("Price")->isChecked());
  // A second click releases the filter. The count is still five, not six, so the first reading was
  // reused and Gamma is absent.
  dialog.Page()->Button("Price")->click();
  EXPECT_EQ(dialog.Page()->Model().ShownCount(), 5);

  dialog.Page()->Button("Report")->click();
  EXPECT_TRUE(dialog.ReportShown());
  EXPECT_EQ(dialog.HelpContext(), 8611);
  // While the report is shown its tab is hidden, and CloseReport brings it back.
  EXPECT_FALSE(dialog.Tabs()->isTabVisible(1));
  const fs::path csv = temp_ / "check.csv";
  GenSwitch().Reports.SaveReportToFile(csv.string());
  const std::string written = ReadBytes(csv);
  EXPECT_THAT(written, HasSubstr("Comp file,Name,Code,Price"));
  // The price is Beta's last, 1.5 on 06Jan20, padded to a fixed width.
  EXPECT_THAT(written, HasSubstr("beta,Beta,BE,        1.500,,06Jan20,-"));
  // Read once: the file added later is not there.
  EXPECT_THAT(written, ::testing::Not(HasSubstr("Gamma")));
  dialog.CloseReport();
  EXPECT_TRUE(dialog.Tabs()->isTabVisible(1));
  EXPECT_FALSE(dialog.ReportShown());
  dialog.hide();
  // Hiding the dialog must clear this pointer, or the shared reports would go on pointing at a
  // local dialog after the test.
  EXPECT_EQ(GenSwitch().Reports.NameCheck, nullptr);
}

TEST_F(NameCheckDlgTest, TheListOfCompaniesHighlightsTheFirstEntryUnlessItHoldsTheCurrentOne) {
  NamesIndex().AddRecord(Entry("alpha", "Alpha", "AL", 3, "06Jan20"));
  NamesIndex().AddRecord(Entry("beta", "Beta", "BE", 1.5, "06Jan20"));
  NamesIndex().SortByName();
  // Names a security that is in neither entry, so the highlight falls back to row 0.
  CurrentSecurity.Name = "Elsewhere";
  TListCompaniesDlg list(NamesIndex(), "06Jan20", nullptr);
  EXPECT_EQ(list.Highlighted(), 0);
  EXPECT_TRUE(list.SortButton()->isEnabled());
  EXPECT_EQ(list.LatestDateLabel()->text(), "  Latest date found:  06Jan20 ");
  EXPECT_EQ(list.PositionPanel()->text(), "1:2");
  // Moves off the default row, so that the request must come from the grid's present row and not
  // from the first entry.
  list.Grid()->setCurrentIndex(list.Grid()->model()->index(1, 0));
  list.OpenButton()->click();
  ASSERT_TRUE(list.OpenRequest().has_value());
  EXPECT_EQ(list.OpenRequest()->Name, "Beta");

  // With no entries there is nothing to sort or highlight, so the row is -1 rather than 0.
  TListCompaniesDlg empty(TPriceDataList{}, "", nullptr);
  EXPECT_FALSE(empty.SortButton()->isEnabled());
  EXPECT_EQ(empty.Highlighted(), -1);
}

}  // namespace
}  // namespace tw::test
