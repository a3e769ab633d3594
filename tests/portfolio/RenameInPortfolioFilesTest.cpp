/*
 * Checks what renaming a data file does to the Portfolios that name it, first on one Portfolio in
 * memory and then over a folder of four files. NamingEverywhere puts a name in each place the
 * tests watch and NamesIn collects them again, so one comparison shows both what changed and what
 * did not. The folder tests compare the bytes on disc with a snapshot from before the run, and
 * check the messages shown. They work through global state such as DataPaths, CancelRequest and
 * the current file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>

#include "base/SafeSave.h"
#include "controls/RunContext.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/PortfolioTestSupport.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/PortSwitchFakes.h"
#include "portfolio/RenameInPortfolioFiles.h"
#include "shell/DataDocuments.h"
#include "support/TestFiles.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A Portfolio that names "Barclays" wherever a file can be named: as its
// associated Portfolio and Bank file, its totals file, the Bank file of a
// purchase, a sale (in capitals) and a dividend, and the other Portfolio of a transfer
// out (a Portfolio that happens to share the Bank file's name).
TPortfolio NamingEverywhere(const std::string& name) {
  // Records count from 1, and the transactions go in as purchase, sale and transfer; NamesIn
  // relies on those positions.
  TPortfolio p;
  p.Clear();
  AddSecurity(p, "Acme", "ACM.L", 120);
  const int buy = AddTransaction(p, {1, 'B', "02Jan20", 100, 100, 100});
  const int sale = AddTransaction(p, {1, 'S', "02Feb20", -50, 120, -60});
  const int transfer = AddTransaction(p, {1, 'T', "02Mar20", -10, 0, 0});
  p.Transactions.Rec(buy).LinkedFile = name;
  std::string shouted = name;
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  p.Transactions.Rec(sale).LinkedFile = shouted;
  p.Transactions.Rec(transfer).LinkedFile = name;
  p.Dividends.Rec(AddDividend(p, 1, "03Mar20", 5)).BankFile = name;
  p.PortfolioFiles.InsertFile(1);
  p.PortfolioFiles.Rec(1).FileName = name;
  p.BankFiles.InsertFile(1);
  p.BankFiles.Rec(1).FileName = "Savings";
  p.BankFiles.InsertFile(2);
  p.BankFiles.Rec(2).FileName = name;
  p.TotalsFile = name;
  return p;
}

// Where the Portfolio names a file, in the order the builder above names it.
struct Named {
  std::string assocPortfolio, assocBank, totals, buy, sale, transfer, dividend;
  bool operator==(const Named&) const = default;
};
Named NamesIn(const TPortfolio& p) {
  return {p.PortfolioFiles.Rec(1).FileName,
          p.BankFiles.Rec(2).FileName,
          p.TotalsFile,
          p.Transactions.Rec(1).LinkedFile,
          p.Transactions.Rec(2).LinkedFile,
          p.Transactions.Rec(3).LinkedFile,
          p.Dividends.Rec(1).BankFile};
}

TEST(ReplaceRenamedFileTest, EachKindChangesOnlyWhatNamesAFileOfItsKind) {
  const std::string b = "Barclays", l = "Lloyds";
  struct Case {
    int kind;
    int replaced;
    Named after;
  };
  // The Bank rename counts 4: the associated Bank file, the purchase, the sale and the dividend.
  // The transfer keeps its name because it names a Portfolio, though the text is the same. The
  // search is for "barclays" in small letters, so "BARCLAYS" matches too and becomes "Lloyds" as
  // given, not in capitals.
  const Case cases[] = {
      {fkPortfolio, 1, {l, b, b, b, "BARCLAYS", b, b}},
      {fkCompanies, 1, {b, b, l, b, "BARCLAYS", b, b}},
      {fkBank, 4, {b, l, b, l, l, b, l}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TPortfolio p = NamingEverywhere(b);
    EXPECT_EQ(ReplaceRenamedFile(p, c.kind, "barclays", l), c.replaced);
    EXPECT_EQ(NamesIn(p), c.after);
    EXPECT_EQ(p.BankFiles.Rec(1).FileName, "Savings");
  }
  TPortfolio p = NamingEverywhere(b);
  // The new name is cut to 16 characters: "A name far longe" is what remains of the 30 given.
  ReplaceRenamedFile(p, fkBank, b, "A name far longer than sixteen");
  EXPECT_EQ(p.BankFiles.Rec(2).FileName, "A name far longe");
}

// A folder of four Portfolio files, each with a backup, for a run of the
// controller over the real current-file services.
class RenameRunTest : public PortfolioTestBase {
 protected:
  // The paths are set before any file is written because PathOf builds on them, and the snapshot
  // comes last so that it holds the finished folder. Only a-links is due to be saved when Barclays
  // is renamed: b-plain does not name it, c-broken does not load, and d-locked names it but is
  // locked.
  RenameRunTest() {
    DataPaths[fkPortfolio] = (root / "Portfolios").string();
    DataPaths[fkCompanies] = (root / "Companies").string();
    DataPaths[fkBank] = (root / "Banks").string();
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) fs::create_directories(DataPaths[kind]);
    MiscOper.Backup = true;
    gen.MainForm = &windows;
    gen.Documents = &documents;

    Write("a-links", NamingEverywhere("Barclays"), false);
    Write("b-plain", NamingEverywhere("Savings"), false);
    Put("c-broken", "this is no Portfolio file\r\n");
    Write("d-locked", NamingEverywhere("Barclays"), true);
    before = Snapshot();
  }

  fs::path PathOf(const std::string& name) const {
    return fs::path(DataPaths[fkPortfolio]) / (name + ".ac7");
  }
  void Put(const std::string& name, const std::string& bytes) {
    // The backup gets a text of its own, so a run that made a new backup of an untouched file
    // would show in the snapshot.
    WriteBytes(PathOf(name), bytes);
    WriteBytes(BackupPathFor(fkPortfolio, PathOf(name)), "backup of " + name);
  }
  void Write(const std::string& name, TPortfolio p, bool locked) {
    TDataFileHeader header;
    header.Description = name;
    header.Locked = locked;
    const TFileBytes file = PortfolioFileBytes(p, header);
    ASSERT_TRUE(file.Status.ok());
    Put(name, file.Bytes);
  }
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(DataPaths[fkPortfolio]))
      files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }
  Named Reread(const std::string& name) const {
    TPortfolio p;
    EXPECT_TRUE(ReadPortfolioFile(p, PathOf(name)).Status.ok());
    return NamesIn(p);
  }
  // Equal counts mean that no file was lost or added, such as a temporary one left behind. The
  // backup a-links.acx must now hold the old bytes of a-links.ac7 in place of the fixture's text,
  // and the other six files must be as they were.
  void ExpectOnlyTheLinkedFileRewritten() {
    const std::map<std::string, std::string> after = Snapshot();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [file, bytes] : before) {
      SCOPED_TRACE(file);
      if (file == "a-links.ac7")
        EXPECT_NE(after.at(file), bytes);
      else if (file == "a-links.acx")
        EXPECT_EQ(after.at(file), before.at("a-links.ac7")) << "the replaced version is kept";
      else
        EXPECT_EQ(after.at(file), bytes);
    }
    const std::string b = "Barclays", l = "Lloyds";
    EXPECT_EQ(Reread("a-links"), (Named{b, l, b, l, l, b, l}));
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> headings;
    for (const MessageRequest& message : ui_.messages) headings.push_back(message.heading);
    return headings;
  }

  TempDir root;
  TGenSwitch gen;
  TSelectedList lists;
  TDataDocuments documents{lists};
  FakePortWindows windows;
  TPortSwitch port{gen, Portfolio(), windows};
  std::map<std::string, std::string> before;
};

TEST_F(RenameRunTest, ABankRenameMendsTheFilesThatNameItAndSavesOnlyThose) {
  // The run loads one file after another, so the list of recent files is copied first to show that
  // the run leaves it alone.
  const TOptLastFiles recent = LastFiles;

  port.RenameInPortfolioFiles(fkBank, "Barclays", "Lloyds");

  ExpectOnlyTheLinkedFileRewritten();
  ASSERT_THAT(Headings(), ElementsAre("Update Portfolio files"));
  EXPECT_EQ(ui_.messages[0].text,
            "Portfolio files updated: 1\rLeft unchanged: 2\rCould not be loaded: 1");
  EXPECT_EQ(Current(fkPortfolio).Name, "d-locked") << "the last file that loaded stays loaded";
  EXPECT_TRUE(Current(fkPortfolio).Saved);
  EXPECT_FALSE(ReloadAll);
  EXPECT_EQ(LastFiles, recent);
  EXPECT_THAT(windows.log, ElementsAre("Disable", "Enable"));
}

TEST_F(RenameRunTest, AnEarlierCancelledBatchDoesNotStopTheRun) {
  // The flag is set here as a cancelled batch would leave it; the run has to clear it at its
  // start, or it would take it for a cancel of its own.
  CancelRequest = true;
  port.RenameInPortfolioFiles(fkBank, "BARCLAYS", "Lloyds");
  ExpectOnlyTheLinkedFileRewritten();
  EXPECT_EQ(ui_.messages.back().text,
            "Portfolio files updated: 1\rLeft unchanged: 2\rCould not be loaded: 1");
}

TEST_F(RenameRunTest, AReadOnlyFileIsNamedWithWhyItWasNotSaved) {
  // Without write permission the file can still be loaded, so the name is replaced in memory and
  // it is the save that fails. The snapshot compared below includes the backup, which a refused
  // save must not overwrite.
  fs::permissions(PathOf("a-links"), fs::perms::owner_write, fs::perm_options::remove);
  port.RenameInPortfolioFiles(fkBank, "Barclays", "Lloyds");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(ui_.messages.back().text,
            "Portfolio files updated: 0\rLeft unchanged: 2\rCould not be loaded: 1\r"
            "Could not be saved: 1 (a-links.ac7). The file is read only.");
}

TEST_F(RenameRunTest, ACompaniesRenameChangesOnlyTheTotalsFile) {
  port.RenameInPortfolioFiles(fkCompanies, "barclays", "Prices");
  const std::string b = "Barclays";
  EXPECT_EQ(Reread("a-links"), (Named{b, b, "Prices", b, "BARCLAYS", b, b}));
  EXPECT_EQ(ReadBytes(PathOf("b-plain")), before.at("b-plain.ac7"));
  EXPECT_EQ(ReadBytes(PathOf("d-locked")), before.at("d-locked.ac7"));
}

// A Cancel in the progress box, seen while the second file is due.
class CancellingUi : public ScriptedUiPort {
 public:
  void ProcessEvents() override {
    // The flag is raised at the second call alone. The counts expected of the run add up to one
    // file, so the cancel takes effect before b-plain is loaded.
    if (++calls_ == 2) CancelRequest = true;
  }

 private:
  int calls_ = 0;
};

TEST_F(RenameRunTest, ACancelStopsBeforeTheNextFileAndStillRefreshes) {
  CancellingUi ui;
  ReloadAll = false;
  port.RenameInPortfolioFiles(fkBank, "Barclays", "Lloyds");

  ExpectOnlyTheLinkedFileRewritten();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Portfolio files updated: 1\rLeft unchanged: 0\rCould not be loaded: 0\r\r"
            "The update was cancelled.");
  EXPECT_EQ(Current(fkPortfolio).Name, "a-links");
  EXPECT_FALSE(ReloadAll);
}

// The progress box as the run drives it: its texts, and a Cancel pressed
// while the third file is named.
class RecordingProgress : public TCheckProgress {
 public:
  std::vector<std::string> texts;
  int maximum = 0;

  void SetMaximum(int steps) override { maximum = steps; }
  void SetFileName(const std::string& text) override { texts.push_back(text); }
  void StepProgress() override {}
  void SetProgress(int) override {}
  // True only while exactly three texts are held, that is, once the third file has been named and
  // until a fourth is. The third file is still dealt with: the counts add up to 3, with a-links
  // updated, b-plain unchanged and c-broken not loaded.
  bool Cancelled() override { return texts.size() == 3; }
};

TEST_F(RenameRunTest, TheProgressBoxNamesEachFileWithItsNumberAndItsCancelStops) {
  RecordingProgress progress;
  TRenameCounts counts;
  TRunContext context;
  context.Progress = &progress;
  // The function returns true although the run is cancelled, so a caller has to look at
  // counts.Cancelled to learn of it.
  ASSERT_TRUE(
      RenameInPortfolioFolder(gen, Portfolio(), fkBank, "Barclays", "Lloyds", counts, context));
  // The folder holds eight files, but the four backups are not counted.
  EXPECT_EQ(progress.maximum, 4);
  EXPECT_THAT(progress.texts,
              ElementsAre("1 of 4: a-links.ac7", "2 of 4: b-plain.ac7", "3 of 4: c-broken.ac7"));
  EXPECT_TRUE(counts.Cancelled);
  EXPECT_EQ(counts.Updated + counts.Unchanged + counts.NotLoaded, 3);
}

// The rename command counts its files in the progress box it makes.
TEST_F(RenameRunTest, TheRenameCommandNamesItsFilesInTheProgressBoxItMakes) {
  class TTextsProgress : public TCheckProgress {
   public:
    explicit TTextsProgress(std::vector<std::string>& texts) : texts_(texts) {}
    void SetMaximum(int) override {}
    void SetFileName(const std::string& text) override { texts_.push_back(text); }
    void StepProgress() override {}
    void SetProgress(int) override {}
    bool Cancelled() override { return false; }

   private:
    std::vector<std::string>& texts_;
  };
  std::vector<std::string> texts;
  // The box is handed over to the run and may be gone before the test looks, so its texts go into
  // a vector that the test owns and the box only refers to. The caption is put in first and so
  // stands ahead of the file names.
  port.Services.MakeProgress = [&](const std::string& caption) {
    texts.push_back(caption);
    return std::unique_ptr<TCheckProgress>(std::make_unique<TTextsProgress>(texts));
  };
  port.RenameInPortfolioFiles(fkBank, "Barclays", "Lloyds");
  EXPECT_THAT(texts,
              ElementsAre("Update Portfolio files", "1 of 4: a-links.ac7", "2 of 4: b-plain.ac7",
                          "3 of 4: c-broken.ac7", "4 of 4: d-locked.ac7"));
}

TEST_F(RenameRunTest, CancellingTheSaveQuestionTouchesNothing) {
  ASSERT_TRUE(gen.Files.LoadFileOfKind(fkPortfolio, PathOf("b-plain").string(), false));
  // An unsaved change makes the run ask about saving before it loads another file over the current
  // one. The queued Cancel ends it there: the question is the only message, no summary follows,
  // and b-plain stays loaded.
  gen.FileModified(fkPortfolio);
  ui_.QueueAnswer(mrCancel);

  port.RenameInPortfolioFiles(fkBank, "Barclays", "Lloyds");

  EXPECT_EQ(Snapshot(), before);
  EXPECT_THAT(Headings(), ElementsAre("Save Current Portfolio File"));
  EXPECT_EQ(Current(fkPortfolio).Name, "b-plain");
}

}  // namespace
}  // namespace tw::test
