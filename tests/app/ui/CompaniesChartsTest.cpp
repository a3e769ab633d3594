// The Companies windows' Chart buttons in the running program, offscreen,
// on a Companies file opened from a folder other than the Companies
// folder: the chart shows the prices of the file the user has open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "CompaniesFiles.h"
#include "WindowButtons.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "base/WindowTags.h"
#include "chartwin/ui/PlotChart4.h"
#include "companies/ui/EnterCompPrices.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/EntryWindow.h"
#include "services/ui/QtMainFormPort.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;

class CompaniesChartsTest : public testing::Test {
 protected:
  void SetUp() override {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    const fs::path data = env.root.path() / "data";
    fs::create_directories(data / "Companies");
    fs::create_directories(env.root.path() / "elsewhere");
    opened = env.root.path() / "elsewhere" / "smith.pr7";
    test::WriteBytes(opened, test::CompaniesBytes({"Apple", "Bread", "Cheese"}));
    program = std::make_unique<TProgram>(std::vector<std::string>{opened.string()});
    ASSERT_TRUE(program->Start());
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
    EXPECT_TRUE(Current(fkCompanies).Loaded);
    ui = std::make_unique<ScriptedUiPort>();
  }
  ~CompaniesChartsTest() override {
    ui.reset();
    program->Stop();
  }

  QMdiArea& Area() { return *program->Window()->mdiArea(); }
  QWidget* Active() {
    QMdiSubWindow* sub = Area().activeSubWindow();
    return sub ? sub->widget() : nullptr;
  }

  test::ProgramEnv env;
  fs::path opened;
  std::unique_ptr<TProgram> program;
  std::unique_ptr<ScriptedUiPort> ui;
};

// Highlights the name's row, so that the window announces it as the
// active name: in the prices window as a click on its first price does,
// in the names window with the arrow keys.
bool HighlightName(QWidget* window, const std::string& name) {
  if (auto* prices = dynamic_cast<TEnterCompPrices*>(window)) {
    for (int row = 1; row <= prices->Prices().NameCount(); ++row) {
      if (prices->Prices().NameText(row) != name) continue;
      prices->Prices().Select(row, 1);  // the first date's price, not the new date's
      prices->ShowNameRow(row);
    }
    return CurrentSecurity.Name == name;
  }
  return test::Highlight(dynamic_cast<TEntryWindow&>(*window).Grid(), name);
}

TEST_F(CompaniesChartsTest, EachChartButtonPlotsTheNameFromTheOpenFile) {
  struct Case {
    const char* what;
    Id opens;
    int tag;
  };
  const Case cases[] = {
      {"Enter Company Prices", Id::EntriesCompPrices, wtEnterCompanyPrices},
      {"Enter Company Names", Id::EntriesCompNames, wtEnterCompanyNames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui->messages.clear();
    program->Window()->Commands().Execute(c.opens);
    ASSERT_TRUE(test::RunUntil([&] { return QtMainFormPort::WindowTag(Active()) == c.tag; }));
    QWidget* window = Active();
    ASSERT_TRUE(HighlightName(window, "Bread"));
    QToolButton* button = test::ButtonOf(window, "Chart");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    // A name dialog asked for instead is the fault: it is turned down.
    QTimer::singleShot(0, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    button->click();
    ASSERT_TRUE(
        test::RunUntil([&] { return QtMainFormPort::WindowTag(Active()) == wtChartBase + 1; }));
    auto* chart = qobject_cast<TPlotChart4*>(Active());
    ASSERT_NE(chart, nullptr);
    const TNameRecord& shown = chart->Model().Screen().Names[1].Record();
    EXPECT_EQ(shown.Name, "Bread");
    EXPECT_EQ(shown.FileName, "smith");
    EXPECT_EQ(shown.DateCount, 3) << "its prices were read";
    for (const MessageRequest& message : ui->messages) ADD_FAILURE() << message.heading;
    Area().closeAllSubWindows();
    ASSERT_TRUE(test::RunUntil([&] { return Area().subWindowList().isEmpty(); }));
  }
}

}  // namespace
}  // namespace tw
