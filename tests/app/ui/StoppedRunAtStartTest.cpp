#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <fstream>
#include <map>
#include <set>

#include "app/Program.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "base/SafeSave.h"
#include "download/SwapRecord.h"
#include "shell/ui/ProgramTestEnv.h"
#include "shell/ui/UserScript.h"
#include "support/TestFiles.h"
#include "ProgramProcess.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::MakeOld;
using test::NamesIn;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Whether a window kept above the others (the splash) lies over part of
// window.
bool CoveredByAWindowOnTop(const QWidget* window) {
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != window && other->isVisible() &&
        other->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
        other->frameGeometry().intersects(window->frameGeometry()))
      return true;
  return false;
}

// What the program's start finds of runs that stopped half way, under the
// data folder of a private tree.
class StoppedRunAtStart : public testing::Test {
 protected:
  test::ProgramEnv env;
  fs::path data = env.root.path() / "data";
};

// A save stopped after its new file was made leaves that file beside the
// one it was for, under the writer's mark; the next start takes it away in
// every folder the program writes, and leaves every other file (a download
// source's folder is the user's choice, often a general one), a save of
// this run and the download another run is still receiving.
TEST_F(StoppedRunAtStart, TheStartRemovesTheTemporariesStoppedSavesLeftAndNothingElse) {
  const fs::path source = data / "prices";
  fs::create_directories(env.root.path() / "config");
  std::ofstream(env.root.path() / "config" / "tw6_down.ini", std::ios::binary)
      << "[Download Source 1]\r\nName=Prices\r\nPath=" << source.string()
      << "\r\nFile=prices\r\nPrefix=prc\r\n[Download lists]\r\nInitial list=1\r\n";
  const std::map<fs::path, std::vector<std::string>> left = {
      {data / "Portfolios", {".tw6-Big.ac7.k3x9q0ab.tmp"}},
      {data / "Companies", {".tw6-orva_a02.pr7.00000000.tmp"}},
      {source, {".tw6-download.log.zzzzzzzz.tmp", ".tw6-15122026.csv.a1b2c3d4.tmp"}},
      {env.root.path() / "config", {".tw6-tw6_oper.ini.q1w2e3r4.tmp"}}};
  const std::vector<std::string> users = {"Big.ac7", "Big.ac7.tmp", "notes.20240101.tmp",
                                          "Big.ac7.k3x9q0ab.tmp"};
  for (const auto& [folder, names] : left) {
    fs::create_directories(folder);
    for (const std::string& name : names) test::WriteBytes(folder / name, "left");
    for (const std::string& name : users) test::WriteBytes(folder / name, "the user's");
    for (const std::string& name : NamesIn(folder)) MakeOld(folder / name);
    test::WriteBytes(folder / ".tw6-Big.ac7.abcdefgh.tmp", "a save of this run");
  }
  // An unattended run, begun before this one, still receiving a price file.
  TSafeFileStream download;
  ASSERT_TRUE(download.Open(source / "16122026.csv").ok());
  ASSERT_TRUE(download.Append("Code,Close\r\n").ok());
  MakeOld(download.StagingPath());

  TProgram program({});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil(test::StartUpDone));
  for (const auto& [folder, names] : left) {
    SCOPED_TRACE(folder.string());
    for (const std::string& name : names) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : users) EXPECT_EQ(test::ReadBytes(folder / name), "the user's");
    EXPECT_EQ(test::ReadBytes(folder / ".tw6-Big.ac7.abcdefgh.tmp"), "a save of this run");
  }
  EXPECT_TRUE(fs::exists(download.StagingPath()));
  program.Stop();
  ASSERT_TRUE(download.Commit().ok());
  EXPECT_EQ(test::ReadBytes(source / "16122026.csv"), "Code,Close\r\n");
}

// Starts the built program as a second run, unattended (as cron starts
// it) with a source it does not have, just before the previous version of
// a save goes under the backup's name, and waits for that run to end: its
// start sweeps the data folders meanwhile.
class SecondRunBeforeTheBackup : public FileOps {
 public:
  explicit SecondRunBeforeTheBackup(fs::path backup) : backup_(std::move(backup)) {}
  int Rename(const fs::path& from, const fs::path& to) override {
    if (to == backup_) RunSecond();
    return FileOps::Rename(from, to);
  }
  int exitCode = -1;

 private:
  void RunSecond() {
    QProcess process;
    test::StartProgram(process, {"/a", "nosuchsource"});
    if (!process.waitForFinished(60000)) process.kill();
    exitCode = process.exitCode();
  }
  fs::path backup_;
};

// A save with a backup, begun before another run starts: that run's sweep
// takes what a killed run left, and leaves the save to complete with the
// new file in place and the previous version as the backup.
TEST_F(StoppedRunAtStart, AnotherRunsStartLeavesASaveGoingOnWhole) {
  const fs::path folder = data / "Portfolios";
  fs::create_directories(folder);
  const fs::path target = folder / "Smith.ac7", backup = folder / "Smith.acx";
  test::WriteBytes(target, "previous");
  test::WriteBytes(backup, "older");
  test::WriteBytes(folder / ".tw6-Big.ac7.k3x9q0ab.tmp", "a killed run's");
  for (const std::string& name : NamesIn(folder)) MakeOld(folder / name);

  SecondRunBeforeTheBackup ops(backup);
  TStatus status;
  {
    ScopedFileOps scope(ops);
    status = WriteDocumentFile(fkPortfolio, target, "new", true);
  }
  EXPECT_EQ(ops.exitCode, 3);
  EXPECT_TRUE(status.ok()) << status.Describe();
  EXPECT_EQ(test::ReadBytes(target), "new");
  EXPECT_EQ(test::ReadBytes(backup), "previous");
  EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"Smith.ac7", "Smith.acx"}));
}

// A merge stopped after its old file went aside: the start puts the file
// back before anything reads the series, and says so above the splash.
TEST_F(StoppedRunAtStart, TheStartUndoesAStoppedMergeAndSaysSoAboveTheSplash) {
  const fs::path companies = data / "Companies";
  const fs::path work = companies / ".merge-k3x9q0";
  fs::create_directories(work);
  const std::string old = test::ReadBytes(test::FixturePath("companies/prices-v7.pr7"));
  test::WriteBytes(work / "orva_a01.pr7.old", old);
  test::WriteBytes(work / "orva_a01.pr7", "the merged file");
  TSwapRecord note{"orva", 1, false, {"orva_a01.pr7"}, {{"orva_a01.pr7", 3}}};
  test::WriteBytes(work / TSwapRecord::FileName(1), note.Bytes());

  QString told;
  bool covered = true;
  test::UserScript user({[&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->informativeText();
    covered = CoveredByAWindowOnTop(modal);
    test::Press(QMessageBox::Ok)(modal);
  }});
  TProgram program({});
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(test::RunUntil([&] { return test::StartUpDone() && user.Done(1); }));
  EXPECT_THAT(user.Asked, ElementsAre("Information: Merge Files"));
  EXPECT_THAT(told.toStdString(), HasSubstr("are as they were before the merge: orva_a01.pr7."));
  EXPECT_FALSE(covered);
  EXPECT_EQ(NamesIn(companies), std::set<std::string>{"orva_a01.pr7"});
  EXPECT_EQ(test::ReadBytes(companies / "orva_a01.pr7"), old);
  program.Stop();
}

}  // namespace
}  // namespace tw
