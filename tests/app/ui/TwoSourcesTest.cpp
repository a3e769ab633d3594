// Two data sources of one supplier that share codes, in the whole program:
// after the second source's list window has been opened (closed again or
// left open), the updates from the first source store the first source's
// prices under its date, and the look-ups of the current source (the
// first) read its list.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <fstream>

#include "app/Controllers.h"
#include "app/Program.h"
#include "base/DateSerial.h"
#include "companies/ui/CheckNamesPage.h"
#include "companies/ui/EnterCompNames.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/NameCheckDlg.h"
#include "companies/ui/UpdateDialog.h"
#include "data/Companies.h"
#include "data/CompaniesTestTable.h"
#include "data/DatePrices.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "download/ui/EnterMaster.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/UpdatePortDlg.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;

struct TSourceList {
  const char* name;
  const char* date;
  std::vector<std::pair<const char*, double>> entries;
};
// Alpha is the normal source, which start-up selects.
const TSourceList kAlpha = {"Alpha", "16Dec26", {{"ACM", 110}, {"BRX", 220}, {"ONE", 150}}};
const TSourceList kBeta = {"Beta", "17Dec26", {{"ACM", 999}, {"BRX", 888}, {"ZED", 777}}};

// Picks the source named so in the dialog's source list and presses OK.
template <typename Dialog>
test::TAnswer Choose(const char* source) {
  return [source](QWidget* modal) {
    auto* dialog = qobject_cast<Dialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    dialog->SourceList()->setCurrentIndex(dialog->SourceList()->findText(source));
    dialog->OkButton()->click();
  };
}

// How the second source's window is left before the update.
enum class TBetaWindow { Closed, LeftOpen };

class TwoSourcesProgram : public testing::TestWithParam<TBetaWindow> {
 protected:
  void TearDown() override { program.Stop(); }

  // The two sources' settings and lists, the Portfolio Smith.ac7 holding
  // ACM, BRX and ONE at 100, 200 and 140 on 15Dec26, and the Companies
  // file alpha.pr7 with their names; then the program starts.
  void Start(bool updateOnOpening) {
    env.WriteOperationSettings(std::string("Show Welcome=0\r\nMatching Files=0\r\nAutoUpdate=") +
                               (updateOnOpening ? "1" : "0"));
    std::ofstream ini(env.root.path() / "config" / "tw6_down.ini", std::ios::binary);
    MasterFiles.Clear();
    for (const TSourceList* source : {&kAlpha, &kBeta}) {
      const int n = ++MasterFiles.Count;
      const fs::path folder = data / source->name;
      fs::create_directories(folder);
      ini << "[Download Source " << n << "]\r\nName=" << source->name
          << "\r\nPath=" << folder.string() << "\r\nFile=" << source->name
          << "\r\nPrefix=" << source->name << "\r\nData feed=0\r\n"
          << "Name/Price: Extension=csv\r\nName/Price: Layout=1\r\n"
          << "Method=1\r\nDays available=3\r\nDay ready=1\r\nTime ready=00:00\r\n"
          << "Down freq=1\r\nSave freq=1\r\nDate style=3\r\n"
          << "Web site=http://127.0.0.1:9\r\nPrices location=[URL]/prices\r\n";
      MasterFiles.Sources[n].Name = source->name;
      MasterFiles.Sources[n].Path = folder.string();
      MasterFiles.Sources[n].ListFile = source->name;
      WriteList(n, *source);
    }
    ini << "[Download lists]\r\nInitial list=1\r\n"
        << "[Download Miscell]\r\nUpdate by code=1\r\nPrompt on open=1\r\n"
        << "Names download freq=0\r\n";
    ini.close();
    WritePortfolio();
    auto table = std::make_unique<TDatePrices>();
    test::FillTable(*table, {"15Dec26"},
                    {{"Acme", "ACM", {100}}, {"Bravo", "BRX", {200}}, {"One", "ONE", {140}}});
    test::WriteBytes(companies, CompaniesTextBytes({}, false, *table).Bytes);
    // The start-up's offer to download, which reads the normal source's
    // list, is declined.
    test::UserScript user({test::Press(QMessageBox::No)});
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(test::RunUntil([] {
      return test::StartUpDone() && !GenSwitch().FirstIdleRunning &&
             !QApplication::activeModalWidget();
    }));
  }

  static void WriteList(int n, const TSourceList& source) {
    TDownloadList list;
    list.SelectSource(n);
    for (const auto& [code, price] : source.entries) {
      list.AppendRecord();
      list.PutRecord(list.LastRecord(),
                     {.Code = code, .Name = std::string(source.name) + " " + code, .Price = price});
    }
    list.SetListDate(source.date);
    list.Close();
  }

  // A Portfolio whose tax rates are the options' own, so that it opens
  // without a question.
  static TPortfolio NewPortfolio() {
    TPortfolio p;
    p.Currencies.Base().MarginalTax = 40;
    p.Currencies.Base().TaxRate = {20, 0, 40, 0, 0};
    return p;
  }

  void WritePortfolio() {
    TPortfolio p = NewPortfolio();
    p.PriceDate = "15Dec26";
    for (const auto& [name, code, price] :
         {std::tuple{"Acme", "ACM", 100.0}, {"Bravo", "BRX", 200.0}, {"One", "ONE", 140.0}}) {
      const int n = test::AddSecurity(p, name, code, price);
      test::AddTransaction(p, {.security = n, .date = "01Dec26", .number = 10, .total = 1000});
    }
    test::WriteBytes(portfolio, PortfolioFileBytes(p, {}).Bytes);
  }

  MainWindow& Window() { return *program.Window(); }
  template <typename Child>
  Child* OpenChild() {
    for (QMdiSubWindow* sub : Window().mdiArea()->subWindowList())
      if (auto* child = qobject_cast<Child*>(sub->widget())) return child;
    return nullptr;
  }

  // Beta's list window opened from the menu, then closed or left open.
  void OpenBetasWindow() {
    Window().Action(Id::EntriesDownloadList2)->trigger();
    TEnterMaster* list = OpenChild<TEnterMaster>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->windowTitle(), "Download List: Beta");
    if (GetParam() == TBetaWindow::LeftOpen) return;
    Window().mdiArea()->activeSubWindow()->close();
    ASSERT_TRUE(test::RunUntil([this] { return !OpenChild<TEnterMaster>(); }));
  }

  // The window's "Add code names" item.
  template <typename Window>
  static void AddCodeNames(Window& window) {
    for (QAction* action : window.Popup()->actions())
      if (action->text() == "Add &code names") return action->trigger();
    ADD_FAILURE() << "no Add code names item";
  }

  void OpenFile(int kind, const fs::path& path) {
    ASSERT_TRUE(Window().Commands().Targets.Gen->OpenFile(kind, path.string()));
  }

  // The loaded Portfolio's price date and its securities' prices.
  static std::vector<std::string> PortfolioPrices() {
    const TPortfolio& p = Portfolio();
    std::vector<std::string> seen = {p.PriceDate};
    for (int n = 1; n <= p.Securities.Count(); ++n)
      seen.push_back(p.Securities.Rec(n).Code + " " +
                     std::to_string(static_cast<int>(p.Securities.Rec(n).Price)));
    return seen;
  }

  test::ProgramEnv env;
  fs::path data = env.root.path() / "data";
  fs::path portfolio = data / "Smith.ac7";
  fs::path companies = data / "alpha.pr7";
  TProgram program{{}};
  const std::vector<std::string> alphaPrices = {"16Dec26", "ACM 110", "BRX 220", "ONE 150"};
};

TEST_P(TwoSourcesProgram, ThePortfolioUpdateFromTheFirstSourceStoresItsPrices) {
  Start(false);
  OpenBetasWindow();
  OpenFile(fkPortfolio, portfolio);
  Window().Commands().Execute(Id::EntriesPortPrices);
  TEnterPortPrices* update = OpenChild<TEnterPortPrices>();
  ASSERT_NE(update, nullptr);
  test::UserScript user({Choose<TUpdatePortDlg>("Alpha")});
  update->Button("Upload")->click();
  ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
  EXPECT_EQ(user.Asked.size(), 1u) << user.Asked.back();
  EXPECT_EQ(PortfolioPrices(), alphaPrices);
}

TEST_P(TwoSourcesProgram, APortfolioUpdatedOnOpeningTakesTheNormalSourcesPrices) {
  Start(true);
  OpenBetasWindow();
  OpenFile(fkPortfolio, portfolio);
  EXPECT_EQ(PortfolioPrices(), alphaPrices);
}

TEST_P(TwoSourcesProgram, TheCompanyPricesUpdateFromTheFirstSourceStoresItsPrices) {
  Start(false);
  OpenFile(fkCompanies, companies);
  OpenBetasWindow();
  program.Controllers()->Companies.Control.OpenCompPricesWindow();
  TEnterCompPrices* prices = OpenChild<TEnterCompPrices>();
  ASSERT_NE(prices, nullptr);
  QAction* item = nullptr;
  for (QAction* action : prices->Popup()->actions())
    if (action->text() == "&Update these prices...") item = action;
  ASSERT_NE(item, nullptr);
  test::UserScript user({Choose<TUpdateDialog>("Alpha")});
  item->trigger();
  ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
  EXPECT_EQ(user.Asked.size(), 1u) << user.Asked.back();

  const TDatePrices& table = *Companies().Prices;
  const int slot = table.SlotOfDate("16Dec26");
  ASSERT_GT(slot, 0) << "the list's date";
  std::vector<double> stored;
  for (int n = 1; n <= table.NameCount; ++n) stored.push_back(table.ValueAt(kSeriesClose, n, slot));
  EXPECT_EQ(stored, (std::vector<double>{110, 220, 150}));
}

// Alpha is the current source and prices go by code. Names without codes
// whose names only Alpha's list or only Beta's holds ("Alpha ONE", "Beta
// ZED"), and One with Alpha's code ONE, in a Companies file and a
// Portfolio in their folders.
TEST_P(TwoSourcesProgram, TheLookUpsOfTheCurrentSourceReadItsList) {
  Start(false);
  const fs::path companiesFile = data / "Companies" / "codes.pr7";
  const fs::path portfolioFile = data / "Portfolios" / "Codes.ac7";
  auto written = std::make_unique<TDatePrices>();
  test::FillTable(*written, {"15Dec26"},
                  {{"Alpha ONE", "", {150}}, {"Beta ZED", "", {777}}, {"One", "ONE", {140}}});
  fs::create_directories(companiesFile.parent_path());
  test::WriteBytes(companiesFile, CompaniesTextBytes({}, false, *written).Bytes);
  TPortfolio uncoded = NewPortfolio();
  test::AddSecurity(uncoded, "Alpha ONE");
  test::AddSecurity(uncoded, "Beta ZED");
  fs::create_directories(portfolioFile.parent_path());
  test::WriteBytes(portfolioFile, PortfolioFileBytes(uncoded, {}).Bytes);

  // Tools | Name checks | Companies: not in the download list: the names
  // without a code, not One (ONE).
  OpenBetasWindow();
  std::vector<std::string> offTheList;
  bool read = false;
  // The dialog reads its list behind a progress window of its own, which
  // goes by itself.
  const test::TAnswer check = [&](QWidget* modal) {
    auto* dialog = qobject_cast<TCompNameCheckDlg*>(modal);
    if (!dialog) return;
    dialog->Page()->LoadEntries();
    for (int row = 0; row < dialog->Page()->Model().ShownCount(); ++row)
      offTheList.push_back(dialog->Page()->Model().CellText(row, 1));
    read = true;
    dialog->reject();
  };
  test::UserScript user({check, check});
  Window().Action(Id::ToolsCompNameNoDown)->trigger();
  ASSERT_TRUE(test::RunUntil([&] { return read && !QApplication::activeModalWidget(); }));
  std::sort(offTheList.begin(), offTheList.end());
  EXPECT_EQ(offTheList, (std::vector<std::string>{"Alpha ONE", "Beta ZED"}));

  // Add code names in the Company names window and in the Portfolio
  // securities window: Alpha's code, none from Beta's list.
  OpenFile(fkCompanies, companiesFile);
  OpenBetasWindow();
  Window().Commands().Execute(Id::EntriesCompNames);
  TEnterCompNames* names = OpenChild<TEnterCompNames>();
  ASSERT_NE(names, nullptr);
  AddCodeNames(*names);
  std::vector<std::string> codes;
  const TDatePrices& table = *Companies().Prices;
  for (int n = 1; n <= table.NameCount; ++n) codes.push_back(table.Names[n].Code);
  EXPECT_EQ(codes, (std::vector<std::string>{"ONE", "", "ONE"}));

  OpenFile(fkPortfolio, portfolioFile);
  OpenBetasWindow();
  Window().Commands().Execute(Id::EntriesSecurities);
  TEnterSecurities* securities = OpenChild<TEnterSecurities>();
  ASSERT_NE(securities, nullptr);
  AddCodeNames(*securities);
  EXPECT_EQ(Portfolio().Securities.Rec(1).Code, "ONE");
  EXPECT_EQ(Portfolio().Securities.Rec(2).Code, "");
}

INSTANTIATE_TEST_SUITE_P(BetasWindow, TwoSourcesProgram,
                         testing::Values(TBetaWindow::Closed, TBetaWindow::LeftOpen),
                         [](const testing::TestParamInfo<TBetaWindow>& info) {
                           return info.param == TBetaWindow::Closed ? "Closed" : "LeftOpen";
                         });

}  // namespace
}  // namespace tw
