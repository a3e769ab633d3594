#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <algorithm>

#include "ProgramTestEnv.h"
#include "core/CurrentFile.h"
#include "core/FileKinds.h"
#include "core/GenSwitch.h"
#include "shell/CommandId.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/Program.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Button = QMessageBox::StandardButton;

int ModalsShowing() {
  int showing = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->isModal()) ++showing;
  return showing;
}

// Plays the user while the program runs: each modal window, in the order
// they show, is noted ("title: text", with "inside" when another modal
// window was showing too) and answered once it is the topmost one, by the
// next answer (a message box's button; any other dialog is closed). The
// first modal window starts the second starts, one after the other, and
// nothing is answered before they have all ended.
class UserScript {
 public:
  UserScript(std::vector<QStringList> secondStarts, std::vector<Button> answers)
      : starts_(std::move(secondStarts)), answers_(std::move(answers)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second_.setProcessEnvironment(environment);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Step(); });
    poll_.start(5);
  }
  ~UserScript() {
    second_.kill();
    second_.waitForFinished();
  }

  std::vector<std::string> Asked;
  std::vector<int> SecondExits;
  // For each answer: whether its window was the one in front at its
  // middle, and the active window.
  std::vector<bool> InFrontAtAnswer;

  // All second starts have ended and `count` modal windows have shown and
  // gone.
  bool Done(std::size_t count) const {
    return SecondExits.size() == starts_.size() && Asked.size() >= count &&
           !QApplication::activeModalWidget();
  }

 private:
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && !Contains(seen_, modal)) Note(modal);
    if (!SecondStartsDone()) return;
    if (!modal || !modal->isVisible() || Contains(answered_, modal)) return;
    const std::size_t index = std::find(seen_.begin(), seen_.end(), modal) - seen_.begin();
    answered_.push_back(modal);
    InFrontAtAnswer.push_back(
        QApplication::topLevelAt(modal->mapToGlobal(modal->rect().center())) == modal &&
        QApplication::activeWindow() == modal);
    const Button answer = index < answers_.size() ? answers_[index] : Button::Cancel;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->button(answer))
      box->button(answer)->click();
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
  }

  void Note(QWidget* modal) {
    seen_.push_back(modal);
    auto* box = qobject_cast<QMessageBox*>(modal);
    std::string noted =
        (modal->windowTitle() + (box ? ": " + box->text() : QString())).toStdString();
    if (ModalsShowing() > 1) noted += " (inside)";
    Asked.push_back(noted);
  }

  // Starts the next second start once a modal window shows; true when all
  // have ended.
  bool SecondStartsDone() {
    if (second_.state() != QProcess::NotRunning) return false;
    if (started_ > SecondExits.size())
      SecondExits.push_back(second_.exitStatus() == QProcess::NormalExit ? second_.exitCode() : -1);
    if (started_ == starts_.size()) return true;
    if (!seen_.empty()) second_.start(QStringLiteral(TW_PROGRAM), starts_[started_++]);
    return false;
  }

  static bool Contains(const std::vector<QPointer<QWidget>>& list, QWidget* widget) {
    return std::find(list.begin(), list.end(), widget) != list.end();
  }

  std::vector<QStringList> starts_;
  std::vector<Button> answers_;
  std::vector<QPointer<QWidget>> seen_, answered_;
  std::size_t started_ = 0;
  QProcess second_;
  QTimer poll_;
};

struct RunningProgram {
  test::ProgramEnv env;
  TProgram program{{}};
  MainWindow* window = nullptr;

  // The program running on Smith.ac7, modified.
  RunningProgram() {
    for (const char* name : {"Smith", "Jones", "Brown"})
      fs::copy_file(test::FixturePath("portfolio/roundtrip-v7/input.ac7"), File(name));
    EXPECT_TRUE(program.Start());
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
  std::vector<Button> answers;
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
       {Button::Cancel, Button::No},
       {kSaveSmith, kSaveSmith},
       "Jones"},
      {"during the About box",
       TCommandId::HelpAboutProgram,
       {{"Jones"}},
       {Button::Cancel, Button::No},
       {"About Tradewarden 6", kSaveSmith},
       "Jones"},
      {"two in a row during the save question",
       TCommandId::FileExit,
       {{"Jones"}, {"Brown"}},
       {Button::Cancel, Button::No},
       {kSaveSmith, kSaveSmith},
       "Brown"},
      {"the handed file's own question cancelled",
       TCommandId::FileExit,
       {{"Jones"}},
       {Button::Cancel, Button::Cancel},
       {kSaveSmith, kSaveSmith},
       "Smith"},
  };
  for (const HandOverCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunningProgram running;
    std::vector<QStringList> starts;
    for (const auto& names : c.secondStarts) starts.push_back(running.Args(names));
    {
      UserScript user(starts, c.answers);
      running.window->Action(c.command)->trigger();
      test::RunUntil([&] {
        return user.Done(c.asked.size()) && Current(fkPortfolio).Path == running.File(c.current);
      });
      EXPECT_EQ(user.Asked, c.asked);
      EXPECT_EQ(user.SecondExits, std::vector<int>(starts.size(), 0));
    }
    EXPECT_EQ(Current(fkPortfolio).Path, running.File(c.current));
    EXPECT_TRUE(running.window->isVisible());

    UserScript closing({}, {Button::No});
    running.window->Action(TCommandId::FileExit)->trigger();
    EXPECT_FALSE(running.window->isVisible());
  }
}

// The second start without a file brings the program forward; its question
// stays in front of it, so the window it blocks never hides it.
TEST(ProgramHandOver, ASecondStartDuringAQuestionKeepsTheQuestionInFront) {
  RunningProgram running;
  {
    UserScript user({QStringList()}, {Button::Cancel});
    running.window->Action(TCommandId::FileExit)->trigger();
    ASSERT_TRUE(test::RunUntil([&] { return user.Done(1); }));
    EXPECT_EQ(user.SecondExits, std::vector<int>{0});
    EXPECT_EQ(user.Asked, std::vector<std::string>{kSaveSmith});
    EXPECT_EQ(user.InFrontAtAnswer, std::vector<bool>{true});
  }
  EXPECT_TRUE(running.window->isVisible());

  UserScript closing({}, {Button::No});
  running.window->Action(TCommandId::FileExit)->trigger();
  EXPECT_FALSE(running.window->isVisible());
}

}  // namespace
}  // namespace tw
