/*
 * Opens, renames, deletes, reopens and starts current files through the file service, using a
 * faked environment in which documents, windows, controllers and the user's answers are scripted.
 * A case puts files on disc, queues answers and file names in the order they will be asked for,
 * makes the call, and then compares the disc, the current file's record, the document's contents
 * and the recorded calls and messages. Much of it guards one rule: a file or document the user did
 * not agree to change stays as it was. Options, current files and the list of last files are
 * globals, so cases set the ones they depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "base/DiscNames.h"
#include "base/FileFilters.h"
#include "base/FileKinds.h"
#include "base/WindowTags.h"
#include "services/CurrentFiles.h"
#include "services/GenSwitchTestSupport.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::GenSwitchEnv;

// Compares the whole recorded text, arguments included, so a check that something was not called
// rules out only that exact spelling.
bool Called(const GenSwitchEnv& env, const std::string& call) {
  const auto& calls = env.controllers.calls;
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Smith opened from a folder of its own while a namesake with other
// contents sits in the Portfolio folder.
struct NamesakeEnv : GenSwitchEnv {
  // Both files are called Smith.ac7 and differ only in folder and contents, so whatever finds the
  // file by its name instead of its stored path shows up as a change to the namesake.
  fs::path away = root / "away" / "Smith.ac7";
  fs::path namesake = Normal(fkPortfolio, "Smith.ac7");

  NamesakeEnv() {
    // With matching files on, opening the Portfolio would also make a Companies file; off, the
    // files on disc and the messages are only those of the case.
    MiscOper.MatchingFiles = false;
    PutFile(fkPortfolio, away, "away");
    PutFile(fkPortfolio, namesake, "namesake");
    EXPECT_TRUE(gen.Files.OpenFile(fkPortfolio, away.string()));
  }
};

TEST(CurrentFiles, OpeningMakesTheFileCurrentAndTellsItsController) {
  GenSwitchEnv env;
  const fs::path bank = env.Normal(fkBank, "Current.ba3");
  GenSwitchEnv::PutFile(fkBank, bank, "entries");
  std::vector<int> shown;
  // Collects the kinds announced, so the check below also fails when the file is shown twice.
  env.gen.OnShowCurrentFile = [&](int kind) { shown.push_back(kind); };

  EXPECT_TRUE(env.gen.Files.OpenFile(fkBank, bank.string()));
  EXPECT_EQ(Current(fkBank).Name, "Current");
  EXPECT_TRUE(ReloadAll);
  EXPECT_EQ(shown, std::vector<int>{fkBank});
  EXPECT_EQ(LastFiles.BankFiles[0].FileName, bank.string());
  // The order counts: the controller refreshes for the new document before its window opens.
  EXPECT_EQ(env.controllers.calls,
            (std::vector<std::string>{"Bank.Refresh", "Bank.OpenTransactions"}));
}

TEST(CurrentFiles, AFileOpenedFromElsewhereIsTheOnlyOneRenamed) {
  NamesakeEnv env;
  // The name comes back without folder or extension; the rename has to take both from the opened
  // file, which gives away/Jones.ac7.
  env.port.QueueFileName({"Jones", ""});
  env.port.QueueAnswer(mrYes);  // check the Portfolio files for the old name
  EXPECT_TRUE(env.gen.Files.RenameFile(fkPortfolio));
  const fs::path renamed = env.away.parent_path() / "Jones.ac7";
  EXPECT_EQ(env.ContentsOf(fkPortfolio, renamed), "away");
  EXPECT_FALSE(fs::exists(env.away));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.namesake), "namesake");
  EXPECT_EQ(Current(fkPortfolio).Name, "Jones");
  EXPECT_EQ(Current(fkPortfolio).Path, renamed.string());
  EXPECT_EQ(env.port.fileRequests[0].title, "Rename Portfolio File");
  EXPECT_EQ(env.port.fileRequests[0].fileName, "Smith");
  EXPECT_EQ(env.port.fileRequests[0].helpContext, 2221);
  // The 1 is the Portfolio kind, followed by the old and the new name.
  EXPECT_TRUE(Called(env, "Port.RenameInPortfolioFiles 1 Smith Jones"));
}

TEST(CurrentFiles, RenamingOverAnotherFileAsksAndAFailedRenameAsksAgain) {
  NamesakeEnv env;
  const fs::path other = env.away.parent_path() / "Other.ac7";
  GenSwitchEnv::PutFile(fkPortfolio, other, "other");
  // A folder with the target's name passes for an existing file, so the overwrite question comes
  // first; only after Yes does the rename itself fail.
  fs::create_directory(env.away.parent_path() / "Folder.ac7");

  env.port.QueueFileName({"", ""});        // refused: no name
  env.port.QueueFileName({"Other", ""});   // declined: would overwrite
  env.port.QueueFileName({"Folder", ""});  // cannot: a folder has that name
  // In turn: OK closes the warning about the empty name, No declines to overwrite Other, Yes
  // agrees to overwrite Folder, and OK closes the report that this failed. After each the name is
  // asked for again; no fourth name is queued, so the request ends as cancelled and RenameFile
  // returns false.
  for (int answer : {mrOk, mrNo, mrYes, mrOk}) env.port.QueueAnswer(answer);
  EXPECT_FALSE(env.gen.Files.RenameFile(fkPortfolio));
  std::vector<std::string> headings;
  for (const MessageRequest& m : env.port.messages) headings.push_back(m.heading);
  EXPECT_EQ(headings, (std::vector<std::string>{"Incomplete Information", "File Already Exists",
                                                "File Already Exists", "Cannot Rename File"}));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.away), "away");
  EXPECT_EQ(env.ContentsOf(fkPortfolio, other), "other");
  EXPECT_EQ(Current(fkPortfolio).Name, "Smith");

  // The same target again, this time accepted: Other's contents are replaced by those of the
  // opened file, and the second answer only decides whether the old name is looked for in the
  // Portfolio files.
  env.port.QueueFileName({"Other", ""});
  env.port.QueueAnswer(mrYes);  // overwrite Other
  env.port.QueueAnswer(mrNo);   // leave the Portfolio files alone
  EXPECT_TRUE(env.gen.Files.RenameFile(fkPortfolio));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, other), "away");
  EXPECT_FALSE(Called(env, "Port.RenameInPortfolioFiles 1 Smith Other"));
}

TEST(CurrentFiles, AFileOpenedFromElsewhereIsTheOnlyOneDeleted) {
  NamesakeEnv env;
  env.port.QueueAnswer(mrNo);
  EXPECT_FALSE(env.gen.Files.DeleteFileOfKind(fkPortfolio));
  EXPECT_TRUE(fs::exists(env.away));

  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Files.DeleteFileOfKind(fkPortfolio));
  EXPECT_FALSE(fs::exists(env.away));
  // The file is moved into the trash folder rather than erased, so it can still be found there
  // under its own name.
  EXPECT_TRUE(fs::exists(env.root / "trash" / "Smith.ac7"));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.namesake), "namesake");
  // The name "-" stands for no current file; the record and the document have to be emptied
  // together.
  EXPECT_EQ(Current(fkPortfolio).Name, "-");
  EXPECT_FALSE(Current(fkPortfolio).Loaded);
  EXPECT_TRUE(env.docs.contents[fkPortfolio].empty());
}

TEST(CurrentFiles, AFailedDeleteIsReportedAndTheDocumentKept) {
  NamesakeEnv env;
  // Makes the move to the trash fail after the user has already said Yes, so the file, the record
  // and the document must all still be there afterwards.
  env.mainForm.trashWorks = false;
  env.port.QueueAnswer(mrYes);
  EXPECT_FALSE(env.gen.Files.DeleteFileOfKind(fkPortfolio));
  EXPECT_TRUE(fs::exists(env.away));
  EXPECT_EQ(env.port.messages.back().heading, "Cannot Delete File");
  EXPECT_EQ(env.port.messages.back().text,
            ShownDiscName(env.away.string()) +
                "\r\rThe file could not be moved to the trash, so it has been kept.\r\r" +
                TStatus::FromErrno(EXDEV, "moving the file to the trash").Sentence())
      << "the reason the trash gave";
  EXPECT_TRUE(Current(fkPortfolio).Loaded);
  EXPECT_EQ(env.docs.contents[fkPortfolio], "away");
}

TEST(CurrentFiles, StartUpReopensTheLastFilesFromTheirStoredPaths) {
  NamesakeEnv env;
  // This path is only listed among the last files and never created, so reopening it has to fail
  // without leaving a half-open Bank file.
  const fs::path bank = env.Normal(fkBank, "Gone.ba3");
  // Acts as a fresh start. Nothing below names the away folder again, so its path can only come
  // from what the open in the constructor recorded.
  InitGlobals();
  // Points the Portfolio folder at the namesake, so reopening by name instead of by stored path
  // would load the wrong contents.
  DataPaths[fkPortfolio] = env.namesake.parent_path().string();
  LastFiles.BankFiles[0] = {bank.string(), false};
  MiscOper.AutoLoad = true;
  env.gen.Files.ReopenLastFiles();
  EXPECT_EQ(Current(fkPortfolio).Path, env.away.string());
  EXPECT_EQ(env.docs.contents[fkPortfolio], "away");
  EXPECT_EQ(Current(fkBank).Name, "-");
  EXPECT_FALSE(Current(fkBank).Loaded);

  // The globals are cleared again first; otherwise the Portfolio reopened above would still count
  // as loaded and the last check could not tell the option's effect.
  InitGlobals();
  MiscOper.AutoLoad = false;
  env.gen.Files.ReopenLastFiles();
  EXPECT_FALSE(Current(fkPortfolio).Loaded);
}

TEST(CurrentFiles, ACorruptFileAnsweredYesOpensAsCorruptAndSavesOnlyThroughSaveAs) {
  GenSwitchEnv env;
  const fs::path bad = env.Normal(fkPortfolio, "Smith.ac7");
  // These bytes lack the form the faked documents give a file, so the load refuses them as another
  // kind although the extension fits.
  test::WriteBytes(bad, "not a portfolio");
  // An open window of the kind, to show at the end that continuing with the corrupt file releases
  // none.
  env.mainForm.Open(wtEnterTransactions);

  env.port.QueueAnswer(mrYes);
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, bad.string(), true));
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Open Portfolio File");
  EXPECT_EQ(env.port.messages[0].buttons, mbYesNo);
  // Searching backwards from position 0 can match only at the start, so this checks how the
  // message begins and leaves the rest of it open.
  EXPECT_EQ(env.port.messages[0].text.rfind("File name: " + bad.string() +
                                                "\r\rThis is not that kind of file.\r\r"
                                                "Either this is not a Portfolio file or the data "
                                                "is corrupt.",
                                            0),
            0u);
  EXPECT_EQ(Current(fkPortfolio).Name, "corrupt");
  // The path no longer leads to the damaged file, so a later save cannot write over it by
  // accident.
  EXPECT_EQ(Current(fkPortfolio).Path, env.Normal(fkPortfolio, "corrupt.ac7").string());
  EXPECT_TRUE(Current(fkPortfolio).Loaded);
  EXPECT_EQ(env.docs.contents[fkPortfolio], "not a portfolio");  // what was read

  // No file name is queued, so the Save As request comes back cancelled, the save fails and the
  // damaged file keeps its bytes.
  EXPECT_FALSE(env.gen.Saver.SaveCurrentFile(fkPortfolio));  // Save As, cancelled
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  EXPECT_EQ(env.port.fileRequests[0].question, FileQuestion::SaveAs);
  EXPECT_EQ(test::ReadBytes(bad), "not a portfolio");
  EXPECT_TRUE(env.mainForm.released.empty());
}

// Every file in the tree, with its contents.
std::map<fs::path, std::string> FilesUnder(const fs::path& root) {
  std::map<fs::path, std::string> files;
  // Only regular files are listed, so a new empty folder would not show up as a difference.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files[entry.path()] = test::ReadBytes(entry.path());
  return files;
}

// What was read of a file of another kind has no name of its own: no
// matching file is made, saved or opened for it.
TEST(CurrentFiles, AFileContinuedAsCorruptMakesSavesAndOpensNoOtherFile) {
  for (const int kind : {fkPortfolio, fkCompanies}) {
    GenSwitchEnv env;
    const fs::path bad = env.Normal(kind, "Smith" + DottedExtension(kind));
    test::WriteBytes(bad, "a text file renamed");
    // An existing Portfolio that happens to be called corrupt: when the damaged file is a
    // Companies file, matching by name would find this one and open it.
    GenSwitchEnv::PutFile(fkPortfolio, env.Normal(fkPortfolio, "corrupt.ac7"), "unrelated");
    const auto before = FilesUnder(env.root.path());

    env.port.QueueAnswer(mrYes);
    EXPECT_TRUE(env.gen.Files.OpenFile(kind, bad.string())) << kind;
    EXPECT_EQ(Current(kind).Name, "corrupt") << kind;
    EXPECT_EQ(FilesUnder(env.root.path()), before) << kind;
    // The sum of the two kinds less the one opened is the other kind, the one a matching file
    // would have been loaded into.
    EXPECT_FALSE(Current(fkPortfolio + fkCompanies - kind).Loaded) << kind;
    EXPECT_EQ(env.port.messages.size(), 1u) << kind;
  }
}

// What a save stopped part-way left beside a file and its backup goes when
// the file is next opened; a temporary of another file, and a file of the
// user's named alike without the writer's mark, stay.
TEST(CurrentFiles, OpeningAFileRemovesWhatAStoppedSaveLeftBesideIt) {
  GenSwitchEnv env;
  const fs::path bank = env.Normal(fkBank, "Current.ba3");
  GenSwitchEnv::PutFile(fkBank, bank, "entries");
  // The first two carry the writer's mark and belong to the file and its backup, so they go. The
  // third has the mark but another file's name, and the fourth has the right name but no mark, so
  // both stay.
  for (const char* name : {".tw6-Current.ba3.k3x9q0ab.tmp", ".tw6-Current.bax.00000000.tmp",
                           ".tw6-Other.ba3.k3x9q0ab.tmp", "Current.ba3.k3x9q0ab.tmp"}) {
    const fs::path left = bank.parent_path() / name;
    test::WriteBytes(left, "left");
    // The leftovers are dated an hour back, so this case says nothing about a temporary written a
    // moment ago.
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  EXPECT_TRUE(env.gen.Files.OpenFile(fkBank, bank.string()));
  // A set, because the order in which a folder is listed is not defined.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(bank.parent_path()))
    names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"Current.ba3", ".tw6-Other.ba3.k3x9q0ab.tmp",
                                          "Current.ba3.k3x9q0ab.tmp"}));
  EXPECT_TRUE(env.port.messages.empty());
}

TEST(CurrentFiles, ACorruptFileAnsweredNoReleasesTheKindsWindows) {
  GenSwitchEnv env;
  const fs::path bad = env.Normal(fkPortfolio, "Smith.ac7");
  test::WriteBytes(bad, "not a portfolio");
  // One window of the Portfolio kind and one of the Bank kind: answering No must release the first
  // and leave the second open.
  const TWindowRef portfolioWindow = env.mainForm.Open(wtEnterTransactions);
  env.mainForm.Open(wtEnterBankTransactions);
  env.port.QueueAnswer(mrNo);
  EXPECT_FALSE(env.gen.Files.OpenFile(fkPortfolio, bad.string()));
  EXPECT_EQ(env.mainForm.released, std::vector<TWindowRef>{portfolioWindow});
  // With no Portfolio open the current name is "-", and no matching Companies file may be made
  // from that name.
  EXPECT_FALSE(fs::exists(env.Normal(fkCompanies, "-.pr7")));
  EXPECT_EQ(LastFiles.PortfolioFiles[0].FileName, "");

  // The last argument turns the question off, so the count stays at the one message from the open
  // above.
  env.gen.Files.LoadFileOfKind(fkPortfolio, bad.string(), false);  // no question
  EXPECT_EQ(env.port.messages.size(), 1u);
}

TEST(CurrentFiles, AFileThatCannotBeReadIsReportedWithItsReasonAndNotOfferedAsCorrupt) {
  GenSwitchEnv env;
  const fs::path missing = env.Normal(fkBank, "Gone.ba3");
  // Nothing could be read here, unlike with a damaged file, so there is nothing to continue with
  // as "corrupt": the message has only an OK button and gives the reason.
  EXPECT_FALSE(env.gen.Files.OpenFile(fkBank, missing.string()));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Cannot Open Bank File");
  EXPECT_EQ(env.port.messages[0].buttons, mbOK);
  EXPECT_EQ(env.port.messages[0].text, "File name: " + missing.string() +
                                           "\r\rThe file cannot be read: no such file or folder.");
  EXPECT_FALSE(Current(fkBank).Loaded);
  EXPECT_EQ(env.gen.Files.LastLoadStatus().code(), StatusCode::NotFound);
}

TEST(CurrentFiles, AFileThatDoesNotLoadLeavesTheOpenFileOfItsKindAsItWas) {
  // Both answers start from the same open Portfolio: No has to leave it exactly as it was, and Yes
  // replaces it with what was read.
  for (int answer : {mrNo, mrYes}) {
    GenSwitchEnv env;
    const fs::path smith = env.Normal(fkPortfolio, "Smith.ac7");
    GenSwitchEnv::PutFile(fkPortfolio, smith, "holdings");
    ASSERT_TRUE(env.gen.Files.LoadFileQuiet(fkPortfolio, smith.string()));
    // Set only in memory, so the check below can tell a record left alone from one emptied and
    // loaded again from disc.
    SetCurrentDescription(fkPortfolio, "Pension");
    env.mainForm.Open(wtEnterTransactions);
    const fs::path bank = env.Normal(fkPortfolio, "current.ac7");
    // Writes a Bank file's bytes under a Portfolio name; the extension fits and the contents do
    // not.
    GenSwitchEnv::PutFile(fkBank, bank, "entries");

    env.port.QueueAnswer(answer);
    EXPECT_EQ(env.gen.Files.OpenFile(fkPortfolio, bank.string()), answer == mrYes);
    if (answer == mrYes) {  // opened as "corrupt" with what was read
      EXPECT_EQ(Current(fkPortfolio).Name, "corrupt");
      // The document holds the raw bytes of the file, with the Bank form around them, and not the
      // decoded "entries".
      EXPECT_EQ(env.docs.contents[fkPortfolio], test::FakeDocuments::FileBytes(fkBank, "entries"));
      continue;
    }
    // Path, description, flags, contents and windows are checked one after another, because a load
    // that cleared one of them before it failed would lose the user's open file.
    EXPECT_EQ(Current(fkPortfolio).Path, smith.string());
    EXPECT_EQ(Current(fkPortfolio).Description, "Pension");
    EXPECT_TRUE(Current(fkPortfolio).Loaded);
    EXPECT_TRUE(Current(fkPortfolio).Saved);
    EXPECT_EQ(env.docs.contents[fkPortfolio], "holdings");
    EXPECT_TRUE(env.mainForm.released.empty());
  }
}

TEST(CurrentFiles, TheOldestPortfolioFormatGoesToSaveAsAtOnce) {
  GenSwitchEnv env;
  // The extension is in capitals, so the format has to be recognised whatever the case of its
  // letters.
  const fs::path ac4 = env.root / "old" / "Smith.AC4";
  GenSwitchEnv::PutFile(fkPortfolio, ac4, "four");
  // The load succeeds although no name is queued and the Save As is therefore cancelled; the
  // document stays open all the same.
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, ac4.string(), true));
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  EXPECT_EQ(env.port.fileRequests[0].question, FileQuestion::SaveAs);
  // The request starts in the Portfolio folder and not in the folder the old file came from.
  EXPECT_EQ(env.port.fileRequests[0].folder, DataPaths[fkPortfolio]);
  EXPECT_EQ(env.port.fileRequests[0].filter, SaveAsFilter(fkPortfolio));
  EXPECT_EQ(env.port.fileRequests[0].helpContext, 1041);
}

TEST(CurrentFiles, APortfolioWithoutItsCompaniesFileGetsOneHoldingItsSecurities) {
  GenSwitchEnv env;
  const fs::path portfolio = env.Normal(fkPortfolio, "Smith.ac7");
  GenSwitchEnv::PutFile(fkPortfolio, portfolio, "holdings");
  // Stands for the securities the Portfolio holds; the new Companies file has to receive exactly
  // these names.
  env.docs.names = {"Acme", "Bolt"};
  EXPECT_TRUE(env.gen.Files.OpenFile(fkPortfolio, portfolio.string()));
  EXPECT_EQ(Current(fkCompanies).Name, "Smith");
  EXPECT_EQ(env.docs.companiesNames, env.docs.names);
  EXPECT_TRUE(fs::exists(env.Normal(fkCompanies, "Smith.pr7")));
  // The Portfolio was not changed by opening it, so it is not written.
  EXPECT_EQ(env.docs.bytesAsked, (std::vector<int>{fkCompanies}));
  // Together with the list of documents asked for their bytes, this shows that only the Companies
  // file was written.
  EXPECT_EQ(env.ContentsOf(fkPortfolio, portfolio), "holdings");
  EXPECT_TRUE(env.port.messages.empty());
}

// An older Smith.ac6 beside a different Smith.ac7: the converted file
// counts as modified, and only the user's save may write it anywhere.
TEST(CurrentFiles, OpeningAnOlderPortfolioMakesItsCompaniesFileAndWritesNoPortfolio) {
  GenSwitchEnv env;
  const fs::path ac6 = env.Normal(fkPortfolio, "Smith.ac6");
  const fs::path ac7 = env.Normal(fkPortfolio, "Smith.ac7");
  GenSwitchEnv::PutFile(fkPortfolio, ac6, "old holdings");
  GenSwitchEnv::PutFile(fkPortfolio, ac7, "the user's own");
  // Makes the fake treat the loaded Portfolio as converted, which leaves it counted as modified
  // without any edit.
  env.docs.convertedOnLoad = {fkPortfolio};
  env.docs.names = {"Acme"};
  EXPECT_TRUE(env.gen.Files.OpenFile(fkPortfolio, ac6.string()));
  EXPECT_EQ(Current(fkCompanies).Name, "Smith");
  EXPECT_TRUE(fs::exists(env.Normal(fkCompanies, "Smith.pr7")));
  EXPECT_EQ(env.docs.bytesAsked, (std::vector<int>{fkCompanies}));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, ac7), "the user's own");
  // A backup here would mean that Smith.ac7 had been written over on the way.
  EXPECT_FALSE(fs::exists(env.Normal(fkPortfolio, "Smith.acx")));
  // The current file still points at the older one, and it stays unsaved until the user saves it.
  EXPECT_EQ(Current(fkPortfolio).Path, ac6.string());
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_TRUE(env.port.messages.empty());
}

TEST(CurrentFiles, AModifiedPortfolioStaysUnsavedBesideItsNewCompaniesFile) {
  GenSwitchEnv env;
  const fs::path portfolio = env.Normal(fkPortfolio, "Smith.ac7");
  GenSwitchEnv::PutFile(fkPortfolio, portfolio, "holdings");
  // The quiet load and the matching step are called separately here, so the Portfolio can be
  // changed between them.
  ASSERT_TRUE(env.gen.Files.LoadFileQuiet(fkPortfolio, portfolio.string()));
  env.Modify(fkPortfolio, "changed");
  EXPECT_TRUE(env.gen.Files.OpenMatchingFile(fkPortfolio));
  // Making the Companies file must not save the changed Portfolio along with it: only the
  // Companies document is turned into bytes.
  EXPECT_EQ(env.docs.bytesAsked, (std::vector<int>{fkCompanies}));
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_EQ(env.ContentsOf(fkPortfolio, portfolio), "holdings");
  EXPECT_TRUE(fs::exists(env.Normal(fkCompanies, "Smith.pr7")));
}

TEST(CurrentFiles, APresentMatchingCompaniesFileIsLoadedAfterTheSaveQuestion) {
  GenSwitchEnv env;
  GenSwitchEnv::PutFile(fkCompanies, env.Normal(fkCompanies, "Smith.pr7"), "prices");
  GenSwitchEnv::PutFile(fkPortfolio, env.Normal(fkPortfolio, "Smith.ac7"), "holdings");
  env.gen.Files.SetCurrentFile(fkCompanies, "Draft", "");  // new, so modified
  // Declines to save the draft. The question has to come before the matching file is loaded, since
  // loading replaces the draft's document.
  env.port.QueueAnswer(mrNo);
  EXPECT_TRUE(env.gen.Files.OpenFile(fkPortfolio, env.Normal(fkPortfolio, "Smith.ac7").string()));
  ASSERT_EQ(env.port.messages.size(), 1u);
  EXPECT_EQ(env.port.messages[0].heading, "Save Current Companies File");
  EXPECT_EQ(env.docs.contents[fkCompanies], "prices");
  EXPECT_TRUE(Called(env, "Comp.BuildNameIndex"));  // the draft's names are gone
}

TEST(CurrentFiles, MatchingFilesAreLeftAloneWhenTheyDoNotApply) {
  struct Case {
    const char* what;
    int kind;
    bool matchingFiles;
    int dataSource;
    std::string name = "Smith";
  };
  // Each row switches off matching for one reason, with the name Smith unless given. The last two
  // hold bytes that a matching name cannot be made from. Their literals are split because a hex
  // escape runs on through every hex digit after it: the "e" and the "a" that follow would
  // otherwise be read as part of the number.
  const Case cases[] = {
      {"a Companies file without its Portfolio", fkCompanies, true, 0},
      {"matching files off", fkPortfolio, false, 0},
      {"a data source is current", fkPortfolio, true, 1},
      {"a name in Latin-1 bytes", fkPortfolio, true, 0,
       "Gr\xF6\xDF"
       "e"},
      {"a letter Windows-1252 lacks", fkPortfolio, true, 0,
       "\xC4\x8C"
       "apek"},
  };
  for (const Case& c : cases) {
    GenSwitchEnv env;
    MiscOper.MatchingFiles = c.matchingFiles;
    MasterFiles.CurrentSource = c.dataSource;
    const fs::path file = env.Normal(c.kind, c.name + "." + std::string(FileExtension(c.kind)));
    GenSwitchEnv::PutFile(c.kind, file, "x");
    EXPECT_TRUE(env.gen.Files.OpenFile(c.kind, file.string())) << c.what;
    EXPECT_FALSE(Current(fkPortfolio + fkCompanies - c.kind).Loaded) << c.what;
    EXPECT_TRUE(env.docs.bytesAsked.empty()) << c.what;
    const fs::path otherFolder = env.Normal(fkPortfolio + fkCompanies - c.kind, "x").parent_path();
    // The other kind's folder may not exist at all; if it does, it has to be empty, so no matching
    // file was made under any name.
    EXPECT_TRUE(!fs::exists(otherFolder) || fs::is_empty(otherFolder)) << c.what;
  }
  MasterFiles.CurrentSource = 0;
}

TEST(CurrentFiles, TheDefaultWindowIsTheOneTheOptionsChoose) {
  struct Case {
    int choice;
    std::string call;
  };
  // Choices 1 to 7 each open one window, for instance 3 opens the dividends; 0 and 8 lie outside
  // that range and open nothing.
  const Case cases[] = {
      {0, ""},
      {1, "Port.OpenPortfolioUpdate"},
      {2, "Port.OpenTransactions"},
      {3, "Port.OpenDividends"},
      {4, "Port.OpenCurrentSummary"},
      {5, "Port.OpenHistoricSummary"},
      {6, "Port.OpenTransactionsReport"},
      {7, "Port.OpenDividendsReport"},
      {8, ""},
  };
  for (const Case& c : cases) {
    GenSwitchEnv env;
    // The default window is asked for directly, without opening a file, so the Portfolio has to be
    // marked as loaded by hand.
    test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) { f.Loaded = true; });
    MiscOper.PortWindow = c.choice;
    env.gen.Files.OpenDefaultWindow(fkPortfolio);
    EXPECT_EQ(env.controllers.calls,
              c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
        << c.choice;
  }
}

TEST(CurrentFiles, NoDefaultWindowOverAnActiveWindowOfTheKindOrWhenSuppressed) {
  GenSwitchEnv env;
  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Loaded = true; });
  // An active window of the same kind is enough to hold back the default one, even if it is a
  // different window.
  env.mainForm.Open(wtCompanyNamesReport);
  env.gen.Files.OpenDefaultWindow(fkCompanies);
  EXPECT_TRUE(env.controllers.calls.empty());
  // This option opens the default window in spite of the active one.
  MiscOper.AlwaysOpenWindow = true;
  env.gen.Files.OpenDefaultWindow(fkCompanies);
  EXPECT_EQ(env.controllers.calls, std::vector<std::string>{"Comp.OpenCompPricesWindow"});
  // Suppression outranks the option set above: the count stays at the one call already made.
  env.gen.SuppressDefaultWindow = true;
  env.gen.Files.OpenDefaultWindow(fkCompanies);
  EXPECT_EQ(env.controllers.calls.size(), 1u);
}

TEST(CurrentFiles, ANewPortfolioAsksBeforeTakingAnExistingNameAndOffersBankFiles) {
  GenSwitchEnv env;
  MiscOper.MatchingFiles = false;
  GenSwitchEnv::PutFile(fkPortfolio, env.Normal(fkPortfolio, "Smith.ac7"), "old");
  // File names and answers are two separate queues. Smith is taken, and No turns it down, so Jones
  // is asked for next; Yes then starts the Bank file Current, and the last No ends the offers.
  env.port.QueueFileName({"Smith", "Family shares"});
  env.port.QueueFileName({"Jones", "Family shares"});
  env.port.QueueAnswer(mrNo);   // do not start over Smith
  env.port.QueueAnswer(mrYes);  // a new Bank file
  env.port.QueueFileName({"Current", "Joint account"});
  env.port.QueueAnswer(mrNo);  // no other Bank file

  EXPECT_TRUE(env.gen.Files.NewFile(fkPortfolio));
  std::vector<std::string> headings;
  for (const MessageRequest& m : env.port.messages) headings.push_back(m.heading);
  EXPECT_EQ(headings, (std::vector<std::string>{"File Already Exists", "Start New Bank File",
                                                "Start New Bank File"}));
  // The wording tells the two offers apart: the first speaks of a new Bank file, the second of
  // another one.
  EXPECT_NE(env.port.messages[1].text.find("start a new Bank file"), std::string::npos);
  EXPECT_NE(env.port.messages[2].text.find("start another new Bank file"), std::string::npos);
  EXPECT_EQ(env.port.fileRequests[0].helpContext, 1011);

  EXPECT_EQ(Current(fkPortfolio).Name, "Jones");
  EXPECT_EQ(Current(fkPortfolio).Description, "Family shares");
  // The Bank file made on the way is linked to the new Portfolio, and both are already on disc.
  EXPECT_EQ(env.docs.linkedBankFiles, std::vector<std::string>{"Current"});
  EXPECT_TRUE(fs::exists(env.Normal(fkBank, "Current.ba3")));
  EXPECT_TRUE(fs::exists(env.Normal(fkPortfolio, "Jones.ac7")));
  EXPECT_EQ(env.ContentsOf(fkPortfolio, env.Normal(fkPortfolio, "Smith.ac7")), "old");
  // The Bank file was made quietly; the Portfolio's entry window opens.
  EXPECT_FALSE(Called(env, "Bank.OpenTransactions"));
  EXPECT_TRUE(Called(env, "Port.OpenTransactions"));
  // The flag that kept the Bank file's window shut has to be down again, or the Portfolio's own
  // window and later ones would not open.
  EXPECT_FALSE(env.gen.SuppressDefaultWindow);
}

TEST(CurrentFiles, ANewFileReplacesTheCurrentOneAsAModifiedFile) {
  GenSwitchEnv env;
  std::vector<std::string> log;
  env.gen.OnFileModified = [&](int kind) { log.push_back("modified " + std::to_string(kind)); };
  env.gen.OnShowKindPage = [&](int kind) { log.push_back("page " + std::to_string(kind)); };
  env.gen.OnUpdateMenus = [&] { log.push_back("menus"); };
  // Contents of the previous document, which the new file must not inherit.
  env.docs.contents[fkBank] = "old entries";
  EXPECT_TRUE(env.gen.Files.SetCurrentFile(fkBank, "Savings", std::string(30, 'd')));
  EXPECT_EQ(Current(fkBank).Path, env.Normal(fkBank, "Savings.ba3").string());
  // Thirty characters went in; a description keeps the first 24.
  EXPECT_EQ(Current(fkBank).Description, std::string(24, 'd'));
  EXPECT_TRUE(Current(fkBank).Loaded);
  EXPECT_FALSE(Current(fkBank).Saved);
  EXPECT_TRUE(env.docs.contents[fkBank].empty());
  // 3 is the Bank kind. The file is reported as modified before its page is shown, and the menus
  // are updated last, when the new state is complete.
  EXPECT_EQ(log, (std::vector<std::string>{"modified 3", "page 3", "menus"}));
  EXPECT_EQ(env.controllers.calls, std::vector<std::string>{"Bank.Refresh"});
}

// Records what the services tell of the documents.
class DocumentLog : public TUnsavedPostings {
 public:
  std::vector<std::string> calls;
  // Left as it is, the save goes ahead; a case that wants the save stopped sets an error here.
  TStatus refusal;  // what Saving answers
  std::vector<std::string> FilesToChangeBack() const override { return {}; }
  std::vector<TPostingsInBank> CarriedOnDrop() const override { return {}; }
  TStatus Saving(int kind, const std::string& path) override {
    // The call is noted before the answer is given, so a refused save still leaves its "saving"
    // entry. Only the file's name is kept, because the folder is a temporary one.
    calls.push_back("saving " + std::to_string(kind) + " " + fs::path(path).filename().string());
    return refusal;
  }
  void Saved(int kind) override { calls.push_back("saved " + std::to_string(kind)); }
  // With the kind's current file then, where the postings are carried.
  void Dropped(int kind) override {
    // Reads the name at the moment of the call, which shows whether the record had already moved
    // on to the replacing file.
    calls.push_back("dropped " + std::to_string(kind) + " " + Current(kind).Name);
  }
};

// A Portfolio's unsaved Bank postings are undone exactly when its document
// goes: replaced by a file that loaded, by what was read of a damaged one,
// emptied for a new file or closed; a file that does not load leaves it.
// They are told once the file that replaced it is current (none after a
// close), so that what they carry into a Bank file of the same name goes
// into its document.
TEST(CurrentFiles, TheDocumentsAreToldWhenOneIsReplacedOrEmptiedAndWhenOneIsSaved) {
  GenSwitchEnv env;
  DocumentLog log;
  env.gen.PortfolioPostings = &log;
  const fs::path good = env.Normal(fkPortfolio, "Smith.ac7");
  const fs::path bad = env.Normal(fkPortfolio, "Bad.ac7");
  GenSwitchEnv::PutFile(fkPortfolio, good, "v1");
  test::WriteBytes(bad, "not a portfolio");

  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, good.string(), false));
  // Neither this load nor the next, of a file that is not there, replaces the document, so neither
  // may add an entry.
  EXPECT_FALSE(env.gen.Files.LoadFileOfKind(fkPortfolio, bad.string(), false));
  EXPECT_FALSE(env.gen.Files.LoadFileOfKind(fkPortfolio, (env.root / "none.ac7").string(), true));
  env.port.QueueAnswer(mrYes);  // open what was read as "corrupt"
  EXPECT_TRUE(env.gen.Files.LoadFileOfKind(fkPortfolio, bad.string(), true));
  env.gen.Files.SetCurrentFile(fkBank, "Savings", "");
  EXPECT_TRUE(env.gen.Saver.SaveFile(fkBank));
  env.gen.Files.CloseFileOfKind(fkBank);

  // In order: Smith loaded, the damaged file continued as corrupt, Savings started, Savings saved
  // as a pair of saving and saved, and the close. The last entry names "-" because the record is
  // already empty by then.
  EXPECT_EQ(log.calls,
            (std::vector<std::string>{"dropped 1 Smith", "dropped 1 corrupt", "dropped 3 Savings",
                                      "saving 3 Savings.ba3", "saved 3", "dropped 3 -"}));
}

// The postings are told before the file is written, and where; when they
// cannot note it the save stops with the file on disc as it was. A
// document that cannot be written tells them nothing.
TEST(CurrentFiles, ASaveThePostingsRefuseLeavesTheFileAsItWas) {
  GenSwitchEnv env;
  DocumentLog log;
  env.gen.PortfolioPostings = &log;
  const fs::path bank = env.Normal(fkBank, "Savings.ba3");
  GenSwitchEnv::PutFile(fkBank, bank, "v1");
  ASSERT_TRUE(env.gen.Files.LoadFileOfKind(fkBank, bank.string(), false));
  const std::string before = test::ReadBytes(bank);
  env.gen.FileModified(fkBank);
  // The load above was itself told as a drop; clearing leaves only what the save adds.
  log.calls.clear();
  log.refusal = TStatus::Of(StatusCode::IoError, "the note could not be written");

  EXPECT_FALSE(env.gen.Saver.SaveFile(fkBank));
  // There is a "saving" without its "saved": the refusal comes before the write, so the file keeps
  // its bytes and the document stays modified.
  EXPECT_EQ(log.calls, std::vector<std::string>{"saving 3 Savings.ba3"});
  EXPECT_EQ(test::ReadBytes(bank), before);
  EXPECT_FALSE(Current(fkBank).Saved);

  // A document that cannot be made into bytes is not written, whatever
  // the postings say.
  log.calls.clear();
  log.refusal = TStatus::Ok();
  env.docs.contents[fkBank] = "v2";
  // The document now fails to turn into bytes. That step comes before the postings are told, so
  // the log stays empty although they would have agreed.
  env.docs.refuse[fkBank] = TStatus::Of(StatusCode::IoError, "too many entries");
  EXPECT_FALSE(env.gen.Saver.SaveFile(fkBank));
  EXPECT_TRUE(log.calls.empty()) << "no note of a save that never comes";
  EXPECT_EQ(test::ReadBytes(bank), before);
  EXPECT_FALSE(Current(fkBank).Saved);
}

TEST(CurrentFiles, TheOpenQuestionStartsInTheKindsFolderWithItsFilters) {
  GenSwitchEnv env;
  // A newly started file counts as modified, so the open dialog first asks whether to save it;
  // Cancel there ends the whole action before any file is asked for.
  env.gen.Files.SetCurrentFile(fkCompanies, "Draft", "");
  env.port.QueueAnswer(mrCancel);
  EXPECT_FALSE(env.gen.Files.OpenFileDialog(fkCompanies));
  EXPECT_TRUE(env.port.fileRequests.empty());  // cancelled at the save question

  // Marks the draft as saved, so the second attempt goes straight to the file request.
  test::EditCurrent(fkCompanies, [&](TCurrentFile& f) { f.Saved = true; });
  const fs::path prices = env.Normal(fkCompanies, "Prices.pr7");
  GenSwitchEnv::PutFile(fkCompanies, prices, "p");
  env.port.QueueFileName({prices.string(), ""});
  EXPECT_TRUE(env.gen.Files.OpenFileDialogQuiet(fkCompanies));
  // The first request on record is this one, because the cancelled attempt made none.
  const FileNameRequest& request = env.port.fileRequests[0];
  EXPECT_EQ(request.title, "Companies File");
  EXPECT_EQ(request.helpContext, 1022);
  EXPECT_EQ(request.folder, DataPaths[fkCompanies]);
  // Checks only how the filter begins: the kind's own extension first, then its backups.
  EXPECT_EQ(request.filter.rfind("Companies file  (*.pr7)|*.pr7|Backup file  (*.prx)|", 0), 0u);
  EXPECT_FALSE(Called(env, "Comp.OpenCompPricesWindow"));  // quiet
  EXPECT_FALSE(env.gen.SuppressDefaultWindow);
}

TEST(CurrentFiles, LockingAFileMarksItModified) {
  GenSwitchEnv env;
  // Without a loaded file the request is ignored; once one is loaded, the same call sets the lock
  // and leaves the file unsaved.
  env.gen.Files.SetFileLocked(fkBank, true);  // nothing loaded
  EXPECT_FALSE(Current(fkBank).Locked);
  test::EditCurrent(fkBank, [&](TCurrentFile& f) { f.Loaded = true; });
  env.gen.Files.SetFileLocked(fkBank, true);
  EXPECT_TRUE(Current(fkBank).Locked);
  EXPECT_FALSE(Current(fkBank).Saved);
}

}  // namespace
}  // namespace tw
