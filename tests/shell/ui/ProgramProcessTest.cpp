// The built program run as a process: what a user typing its name sees.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "ProgramTestEnv.h"

namespace tw {
namespace {

struct Ending {
  int exitCode = -1;
  QString errors;
};

// Waits in the message loop for up to the 20 seconds of RunUntil, then kills a program that still
// runs, so a hang fails the test instead of stopping the whole run.
Ending RunTheProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TW_PROGRAM), arguments);
  test::RunUntil([&] { return process.state() == QProcess::NotRunning; });
  if (process.state() != QProcess::NotRunning) process.kill();
  process.waitForFinished();
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(ProgramProcess, AnUnattendedRunOfNoSourceEndsWithItsStatusAndOneLine) {
  test::ProgramEnv env;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  const Ending run = RunTheProgram({"/a", "nosuchsource"}, environment);
  EXPECT_EQ(run.exitCode, 3);
  // The whole error output is compared, so even one extra line, such as a warning from Qt, fails
  // the test.
  EXPECT_EQ(run.errors, "tradewarden6: no data source is named \"nosuchsource\"\n");
}

TEST(ProgramProcess, ADisplayThatDoesNotAnswerGivesTheSameHintAsNone) {
  test::ProgramEnv env;
  QProcessEnvironment none = QProcessEnvironment::systemEnvironment();
  // All three must go: a platform or display inherited from the tester's own session would let the
  // program start and never reach the hint.
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) none.remove(name);
  QProcessEnvironment silent = none;
  // Differs from the first environment only in naming a display, so the equal output below shows
  // that a failed connection ends just like a missing setting.
  silent.insert("DISPLAY", ":9871");  // no server listens there
  silent.insert("XAUTHORITY", "/nonexistent");

  const Ending withoutDisplay = RunTheProgram({}, none);
  const Ending withSilentDisplay = RunTheProgram({}, silent);
  EXPECT_EQ(withoutDisplay.exitCode, 2);
  EXPECT_EQ(withSilentDisplay.exitCode, 2);
  EXPECT_TRUE(withoutDisplay.errors.contains("xvfb-run -a")) << withoutDisplay.errors.toStdString();
  EXPECT_EQ(withSilentDisplay.errors, withoutDisplay.errors);
}

}  // namespace
}  // namespace tw
