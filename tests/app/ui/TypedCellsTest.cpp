// A price typed into a cell and left in its editor, in the whole program
// offscreen in a private tree: Save, Save As and Exit's question whether
// to save take it first, in the Company prices window and in the Portfolio
// Update window. A price the cell refuses as too large stops the exit with
// the keyboard back in the cell, and the keys typed after the refusal's
// message are taken there.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "KeyStrokes.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/ui/DataGrid.h"
#include "data/CompaniesFileReading.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Id = TCommandId;
using Texts = std::vector<std::string>;

const std::string kSaveCompanies = "Confirmation: Save Current Companies File";
const std::string kTooLarge = "Warning: Number Too Large";
// Too large for any name's range.
const QString kTooLargePrice = QStringLiteral("999999999");

// The program running in a private tree of its own on a Companies file and
// a Portfolio.
struct ProgramRun {
  test::ProgramEnv env;
  fs::path data = env.root.path() / "data";
  fs::path companies = data / "Smith.pr7";
  fs::path portfolio = data / "Smith.ac7";
  std::unique_ptr<TProgram> program;
  MainWindow* window = nullptr;

  ProgramRun() {
    env.WriteOperationSettings("Show Welcome=0\r\nMatching Files=0");
    fs::create_directories(data);
    fs::copy_file(test::FixturePath("companies/prices-v7.pr7"), companies);
    fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), portfolio);
    program = std::make_unique<TProgram>(std::vector<std::string>{});
    EXPECT_TRUE(program->Start());
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
    window = program->Window();
  }
  ~ProgramRun() { program->Stop(); }

  QWidget* Open(int kind, const fs::path& file, Id entries) {
    EXPECT_TRUE(window->Commands().Targets.Gen->OpenFile(kind, file.string()));
    window->Commands().Execute(entries);
    return window->mdiArea()->activeSubWindow()->widget();
  }
  void Do(Id command) { window->Action(command)->trigger(); }
};

// The Company prices window at the first name's latest price.
struct PricesWindow {
  TEnterCompPrices& window;
  int record;
  int slot;

  explicit PricesWindow(ProgramRun& run)
      : window(*dynamic_cast<TEnterCompPrices*>(
            run.Open(fkCompanies, run.companies, Id::EntriesCompPrices))),
        record(window.Prices().RecordAt(1)),
        slot(window.Prices().DateCount()) {}

  TCompPricesModel& Model() const { return window.Prices(); }
  // The price the name holds at the date before: one its range takes.
  QString EarlierPrice() const {
    return QString::fromStdString(Model().PriceCell(1, slot - 1)).trimmed();
  }
  double Held() const { return Model().Table().ValueAt(kSeriesClose, record, slot); }
  double OnDisc(const fs::path& file) const {
    TDatePrices image;
    EXPECT_TRUE(ReadCompaniesFileImage(file, image).ok());
    return image.ValueAt(kSeriesClose, record, slot);
  }
  // Types into the first name's latest price, the editor left open.
  void Type(const QString& text) {
    Model().Select(1, slot);
    window.Grid().setFocus();
    test::TypeKeys(window, text);
    ASSERT_TRUE(window.Grid().Editing());
  }
};

enum class Action { Save, SaveAs, Exit };

TEST(TypedCells, APriceLeftInTheCompanyPricesEditorIsTakenBeforeSavesAndTheExitQuestion) {
  struct Case {
    const char* name;
    bool modifiedBefore;  // another price taken before
    Action action;
    Texts asked;
    bool onDisc;  // the typed price saved
  };
  const Case cases[] = {
      {"File | Save", false, Action::Save, {}, true},
      {"File | Save as, cancelled", false, Action::SaveAs, {"Save Companies File As"}, false},
      {"Exit", false, Action::Exit, {kSaveCompanies}, true},
      {"Exit, the file modified already", true, Action::Exit, {kSaveCompanies}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    PricesWindow prices(run);
    const QString typed = prices.EarlierPrice();
    const double before = prices.Held();
    const double taken =
        prices.Model().Table().ValueAt(kSeriesClose, prices.record, prices.slot - 1);
    ASSERT_NE(taken, before);
    if (c.modifiedBefore) {
      prices.Model().Select(2, prices.slot);
      test::TypeKeys(prices.window, "1");
      test::Strike(prices.window, test::KeyOf(Qt::Key_Return));
      ASSERT_FALSE(Current(fkCompanies).Saved);
    }
    prices.Type(typed);
    {
      test::UserScript user({test::Press(QMessageBox::Yes)});
      run.Do(c.action == Action::Save     ? Id::FileSaveComp
             : c.action == Action::SaveAs ? Id::FileSaveAsComp
                                          : Id::FileExit);
      ASSERT_TRUE(test::RunUntil([&] { return user.Done(c.asked.size()); }));
      EXPECT_EQ(user.Asked, c.asked);
    }
    EXPECT_DOUBLE_EQ(prices.OnDisc(run.companies), c.onDisc ? taken : before);
    // The window has gone with the program.
    if (c.action == Action::Exit) {
      EXPECT_FALSE(run.window->isVisible());
      continue;
    }
    EXPECT_DOUBLE_EQ(prices.Held(), taken);
    EXPECT_FALSE(prices.window.Grid().Editing());
    EXPECT_EQ(Current(fkCompanies).Saved, c.onDisc);
  }
}

TEST(TypedCells, APriceLeftInThePortfolioUpdateEditorIsSaved) {
  ProgramRun run;
  auto& update =
      *dynamic_cast<TEnterPortPrices*>(run.Open(fkPortfolio, run.portfolio, Id::EntriesPortPrices));
  const int record = update.Model().RecordAt(update.Model().CurrentPos());
  update.Grid().setFocus();
  test::TypeKeys(update, "123.25");
  ASSERT_TRUE(update.Grid().IsEditorOpen());
  run.Do(Id::FileSavePort);
  TPortfolio saved;
  ASSERT_TRUE(LoadPortfolioFile(saved, run.portfolio).Status.ok());
  EXPECT_DOUBLE_EQ(saved.Securities.Rec(record).Price, 123.25);
  EXPECT_TRUE(Current(fkPortfolio).Saved);
}

// A price too large for its name, left in the editor at Exit or entered
// with Return: after the refusal's message the cursor and the keyboard are
// still in the cell, so the price typed next goes there, and the exit has
// stopped at the refusal.
TEST(TypedCells, APriceRefusedAsTooLargeKeepsTheKeyboardInItsCellAndStopsTheExit) {
  for (const bool atExit : {true, false}) {
    SCOPED_TRACE(atExit ? "Exit" : "Return");
    ProgramRun run;
    PricesWindow prices(run);
    const QString typed = prices.EarlierPrice();
    const TDatePrices& table = prices.Model().Table();
    const double taken = table.ValueAt(kSeriesClose, prices.record, prices.slot - 1);
    const int nextRecord = prices.Model().RecordAt(2);
    const double next = table.ValueAt(kSeriesClose, nextRecord, prices.slot);
    prices.Type(kTooLargePrice);
    {
      test::UserScript user({test::Press(QMessageBox::Ok)});
      if (atExit)
        run.Do(Id::FileExit);
      else
        test::Strike(prices.window, test::KeyOf(Qt::Key_Return));
      ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
      EXPECT_EQ(user.Asked, Texts{kTooLarge});
    }
    EXPECT_TRUE(run.window->isVisible());
    EXPECT_EQ(prices.Model().Row(), 1);
    ASSERT_TRUE(prices.window.Grid().Editing());

    test::TypeKeys(prices.window, typed);
    {
      test::UserScript user({test::Press(QMessageBox::Yes)});
      if (atExit)
        run.Do(Id::FileExit);
      else
        test::Strike(prices.window, test::KeyOf(Qt::Key_Return));
      ASSERT_TRUE(test::RunUntil([&] { return user.Done(atExit ? 1 : 0); }));
      EXPECT_EQ(user.Asked, atExit ? Texts{kSaveCompanies} : Texts{});
    }
    if (atExit) {
      EXPECT_FALSE(run.window->isVisible());
      EXPECT_DOUBLE_EQ(prices.OnDisc(run.companies), taken);
      continue;
    }
    EXPECT_DOUBLE_EQ(prices.Held(), taken);
    EXPECT_DOUBLE_EQ(table.ValueAt(kSeriesClose, nextRecord, prices.slot), next);
  }
}

}  // namespace
}  // namespace tw
