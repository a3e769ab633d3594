// The running program's chart navigation, offscreen: a price chart of a
// name in the first of two linked Companies files steps through its names
// and on into the next file, which learns its previous file on disc.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <filesystem>

#include "CompaniesFiles.h"
#include "app/Controllers.h"
#include "app/Program.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "chartwin/ui/PlotChart4.h"
#include "data/Companies.h"
#include "data/FileLinkWriter.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

using test::CompaniesBytes;

// The test builds two small files and links them one way, then lets the started program step a
// single chart window forwards and backwards across the border between them. After each step it
// reads the chart's record again and checks which name and file are shown.
TEST(ChartNavigation, NextNameAndNextFileStepThroughLinkedCompaniesFiles) {
  test::ProgramEnv env;
  env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
  const fs::path folder = env.root.path() / "data" / "Companies";
  fs::create_directories(folder);
  test::WriteBytes(folder / "first.pr7", CompaniesBytes({"Apple", "Bread", "Cheese"}));
  test::WriteBytes(folder / "second.pr7", CompaniesBytes({"Dough", "Egg"}));
  // Only the forward link is written here, before the program starts, so the "first" that
  // second.pr7 names at the end can come only from the program's own steps.
  ASSERT_TRUE(WriteFileLink(fkCompanies, folder / "first.pr7", TFileLink::Next, "second").ok());
  TProgram program({(folder / "first.pr7").string()});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil(test::StartUpDone));
  TCompSwitch& control = program.Controllers()->Companies.Control;
  ASSERT_TRUE(control.CanPlotCharts());

  control.PlotPriceChartOf("Bread");
  QMdiSubWindow* sub = program.Window()->mdiArea()->activeSubWindow();
  ASSERT_NE(sub, nullptr);
  auto* chart = qobject_cast<TPlotChart4*>(sub->widget());
  ASSERT_NE(chart, nullptr);
  // Reads the record afresh on each call, through the same chart pointer: the steps below must
  // change this window's chart, since one plotted in a new window would go unseen.
  const auto shown = [chart] { return chart->Model().Screen().Names[1].Record(); };

  // "Bread" is the second of three names, so this step stays within the first file and the one
  // after "Cheese" has to leave it.
  control.PlotNextName();
  EXPECT_EQ(shown().Name, "Cheese");
  EXPECT_EQ(shown().FileName, "first");
  control.PlotNextName();
  EXPECT_EQ(shown().Name, "Dough") << "past the last name, the next file's first";
  EXPECT_EQ(shown().FileName, "second");
  EXPECT_GT(shown().DateCount, 0);
  std::string next;
  std::string previous;
  // The link is read back from the file on disc, so a link held only in the program's memory would
  // not pass.
  TCompanies::ReadNextPrevFiles(folder / "second.pr7", next, previous);
  EXPECT_EQ(previous, "first");
  control.PlotPrevName();
  EXPECT_EQ(shown().Name, "Cheese") << "before the first name, the previous file's last";
  control.PlotNextFile();
  EXPECT_EQ(shown().Name, "Dough");
  program.Stop();
}

}  // namespace
}  // namespace tw
