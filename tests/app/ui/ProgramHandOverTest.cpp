#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <fstream>

#include "PricesSource.h"
#include "ProgramProcess.h"
#include "app/Program.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "data/BankAccount.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;
using test::Press;
using test::UserScript;

const QString kProgram = QStringLiteral(TW_PROGRAM);

struct RunningProgram {
  test::ProgramEnv env;
  TProgram program{{}};
  MainWindow* window = nullptr;
  bool started = false;

  // The program running on Smith.ac7, modified, once it has started.
  RunningProgram() {
    for (const char* name : {"Smith", "Jones", "Brown"})
      fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), File(name));
    started = program.Start();
    if (!started) return;
    window = program.Window();
    EXPECT_TRUE(test::RunUntil([] { return !GenSwitch().StartingUp; }));
    window->HandedFile().OpenHandedFile(File("Smith"), false, {});
    MarkCurrentModified(fkPortfolio);
  }
  ~RunningProgram() { program.Stop(); }

  std::string File(const std::string& name) const {
    return (env.root.path() / (name + ".ac7")).string();
  }
  QStringList Args(const std::vector<std::string>& names) const {
    QStringList args;
    for (const std::string& name : names) args << QString::fromStdString(File(name));
    return args;
  }
};

const std::string kSaveSmith = "Confirmation: Save Current Portfolio File";

struct HandOverCase {
  const char* what;
  TCommandId command;  // what shows the first modal window
  std::vector<std::vector<std::string>> secondStarts;
  std::vector<test::TAnswer> answers;
  std::vector<std::string> asked;
  const char* current;  // the Portfolio open afterwards
};

// A file handed over while a modal window shows is opened only after it
// has gone, in the order the starts came; the program closes afterwards.
TEST(ProgramHandOver, FilesHandedOverDuringAModalWindowOpenAfterItAndClosingStillWorks) {
  const std::vector<HandOverCase> cases = {
      {"during the save question of a close, cancelled",
       TCommandId::FileExit,
       {{"Jones"}},
       {Press(Button::Cancel), Press(Button::No)},
       {kSaveSmith, kSaveSmith},
       "Jones"},
      {"during the About box",
       TCommandId::HelpAboutProgram,
       {{"Jones"}},
       {Press(Button::Cancel), Press(Button::No)},
       {"About Tradewarden 6", kSaveSmith},
       "Jones"},
      {"two in a row during the save question",
       TCommandId::FileExit,
       {{"Jones"}, {"Brown"}},
       {Press(Button::Cancel), Press(Button::No)},
       {kSaveSmith, kSaveSmith},
       "Brown"},
      {"the handed file's own question cancelled",
       TCommandId::FileExit,
       {{"Jones"}},
       {Press(Button::Cancel), Press(Button::Cancel)},
       {kSaveSmith, kSaveSmith},
       "Smith"},
  };
  for (const HandOverCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunningProgram running;
    ASSERT_TRUE(running.started);
    std::vector<QStringList> starts;
    for (const auto& names : c.secondStarts) starts.push_back(running.Args(names));
    {
      UserScript user(c.answers, starts, kProgram);
      running.window->Action(c.command)->trigger();
      test::RunUntil([&] {
        return user.Done(c.asked.size()) && Current(fkPortfolio).Path == running.File(c.current);
      });
      EXPECT_EQ(user.Asked, c.asked);
      EXPECT_EQ(user.SecondExits, std::vector<int>(starts.size(), 0));
    }
    EXPECT_EQ(Current(fkPortfolio).Path, running.File(c.current));
    EXPECT_TRUE(running.window->isVisible());

    UserScript closing({Press(Button::No)});
    running.window->Action(TCommandId::FileExit)->trigger();
    EXPECT_FALSE(running.window->isVisible());
  }
}

// The second start without a file brings the program forward; its question
// stays in front of it, so the window it blocks never hides it.
TEST(ProgramHandOver, ASecondStartDuringAQuestionKeepsTheQuestionInFront) {
  RunningProgram running;
  ASSERT_TRUE(running.started);
  {
    UserScript user({Press(Button::Cancel)}, {QStringList()}, kProgram);
    running.window->Action(TCommandId::FileExit)->trigger();
    ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
    EXPECT_EQ(user.SecondExits, std::vector<int>{0});
    EXPECT_EQ(user.Asked, std::vector<std::string>{kSaveSmith});
    EXPECT_EQ(user.InFrontAtAnswer, std::vector<bool>{true});
  }
  EXPECT_TRUE(running.window->isVisible());

  UserScript closing({Press(Button::No)});
  running.window->Action(TCommandId::FileExit)->trigger();
  EXPECT_FALSE(running.window->isVisible());
}

// A file handed over brings a minimised program back as it was before,
// maximised when it was, and leaves a shown one as it is.
TEST(ProgramHandOver, AHandedFileBringsTheMainWindowBackMaximisedWhenItWas) {
  const struct {
    const char* what;
    bool maximised;
    bool minimised;
  } cases[] = {{"maximised", true, false},
               {"maximised, then minimised", true, true},
               {"normal, then minimised", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunningProgram running;
    MainWindow* window = running.window;
    if (c.maximised)
      window->showMaximized();
    else
      window->showNormal();
    if (c.minimised) window->showMinimized();
    UserScript user({Press(Button::No)});  // Smith's save question
    QProcess second;
    test::StartProgram(second, running.Args({"Jones"}));
    ASSERT_TRUE(test::RunUntil([&] {
      return second.state() == QProcess::NotRunning && user.Done(1) && !window->isMinimized() &&
             Current(fkPortfolio).Path == running.File("Jones");
    }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(window->isMaximized(), c.maximised);
    EXPECT_TRUE(window->isVisible());
  }
}

// The program running with the Portfolio Smith and the Bank file Household
// open, and a day's price file of its data source "Prices" (which holds
// BARC in its list and its Companies file) waiting to be handed over.
struct PriceFileRun {
  test::ProgramEnv env;
  fs::path data = env.root.path() / "data";
  fs::path handed = env.root.path() / "15032013.csv";
  std::unique_ptr<TProgram> program;
  MainWindow* window = nullptr;

  PriceFileRun() {
    const fs::path prices = data / "prices";
    for (const char* folder : {"prices", "Companies", "Portfolios", "Banks"})
      fs::create_directories(data / folder);
    fs::copy_file(test::FixturePath("companies/prices-v7.pr7"), data / "Companies" / "prc_b01.pr7");
    fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"),
                  data / "Portfolios" / "Smith.ac7");
    fs::copy_file(test::FixturePath("bank/version3.ba3"), data / "Banks" / "Household.ba3");
    std::ofstream(env.root.path() / "config" / "tw6_down.ini", std::ios::binary)
        << test::DayFilesSettings(prices, "Method=0\r\n");
    test::SetSourceOne(prices);
    test::WriteSourceList({{"BARC", "Barclays"}}, true);
    test::WriteBytes(handed, "BARC,99.5\r\n");
    program = std::make_unique<TProgram>(std::vector<std::string>{});
    EXPECT_TRUE(program->Start());
    window = program->Window();
    EXPECT_TRUE(test::RunUntil(test::StartUpDone));
    TGenSwitch& gen = GenSwitch();
    EXPECT_TRUE(gen.Files.OpenFile(fkPortfolio, (data / "Portfolios" / "Smith.ac7").string()));
    EXPECT_TRUE(gen.Files.OpenFile(fkBank, (data / "Banks" / "Household.ba3").string()));
  }
  ~PriceFileRun() { program->Stop(); }

  // A security added to the Portfolio, or an entry typed into the Bank
  // file, not saved.
  void Modify(int kind) {
    if (kind == fkPortfolio)
      EXPECT_TRUE(Portfolio().AddSecurity("Added plc", "ADD"));
    else
      BankAccount().Transactions.AddTransaction(1, "Weekly shop", -40, "20Mar13");
    GenSwitch().FileModified(kind);
  }
  int Held(int kind) const {
    return kind == fkPortfolio ? Portfolio().Securities.Count()
                               : BankAccount().Transactions.Count();
  }
};

// Answers a message box; a window that tells progress is left to go by
// itself.
test::TAnswer PressInBox(Button button) {
  return [button](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(button)->click();
  };
}

// The message boxes among the modal windows, noted "title: text".
std::vector<std::string> MessageBoxes(const std::vector<std::string>& asked) {
  std::vector<std::string> boxes;
  for (const std::string& modal : asked)
    if (modal.find(": ") != std::string::npos) boxes.push_back(modal);
  return boxes;
}

// A price file handed over by a second start while a file is modified:
// an update that does not start leaves the program running with the
// change, saying why; one that runs closes the program through the close
// question File | Exit asks, whose Cancel keeps it running.
TEST(ProgramHandOver, AHandedPriceFileClosesTheProgramOnlyAfterItsUpdateAndAsFileExitDoes) {
  const struct {
    const char* what;
    int modified;
    Button answer;
    std::vector<std::string> said;
    std::string listDate;
  } cases[] = {
      {"a Portfolio modified: not started",
       fkPortfolio,
       Button::Ok,
       {"Warning: Update Not Started"},
       std::string(NoListDate)},
      {"a Bank file modified: updated, then the close asks",
       fkBank,
       Button::Cancel,
       {"Confirmation: Save Current Bank File"},
       "15Mar13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PriceFileRun running;
    running.Modify(c.modified);
    const int held = running.Held(c.modified);
    UserScript user({PressInBox(c.answer), PressInBox(c.answer)});
    QProcess second;
    test::StartProgram(second, {QString::fromStdString(running.handed.string())});
    EXPECT_TRUE(test::RunUntil([&] {
      return second.state() == QProcess::NotRunning &&
             MessageBoxes(user.Asked).size() == c.said.size() && !QApplication::activeModalWidget();
    }));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(MessageBoxes(user.Asked), c.said);
    EXPECT_TRUE(running.window->isVisible());
    EXPECT_FALSE(GenSwitch().Closing);
    EXPECT_FALSE(Current(c.modified).Saved);
    EXPECT_EQ(running.Held(c.modified), held);
    EXPECT_EQ(test::SourceListDate(), c.listDate);
  }
}

}  // namespace
}  // namespace tw
