#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/CurrentFile.h"
#include "data/PriceDataList.h"
#include "download/ListTestEnv.h"
#include "download/ListUpdates.h"
#include "settings/OptDownload.h"
#include "shell/DataDocuments.h"
#include "support/AnotherRunSaves.h"

namespace tw {
namespace {

using test::CoverWatch;
using test::ListEnv;
using Lines = std::vector<std::string>;

// Tuesday 19 March 2013, 10:00: the files of Monday 18th and before are
// ready (a day after, from midnight).
class ListUpdatesTest : public testing::Test {
 protected:
  // The list starts at Thursday 14 March with AAA at 5 and BBB at 6. With the clock at Tuesday
  // 19th, the weekdays after the list that are ready are the 15th and the 18th, the two dates most
  // expectations below rest on. Both recorders get the same journal, so a download line and a file
  // update line can be compared for order.
  ListUpdatesTest() {
    SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
    GenSwitch().Documents = &documents;
    env.list().SetSortMode('F');
    env.Entries({{"AAA", 5}, {"BBB", 6}});
    env.list().SetListDate("14Mar13");
    env.files.journal = &journal;
    env.downloads.journal = &journal;
  }
  // The pointer leads to a member of this fixture and the clock is set globally, so both are taken
  // back before the members are destroyed; otherwise they would outlast the test.
  ~ListUpdatesTest() override {
    GenSwitch().Documents = nullptr;
    SetClock({});
  }

  // A loaded Companies file with changes not saved.
  std::filesystem::path ModifiedCompaniesFile() {
    // The file is saved once, which gives it a path, and then deleted from disk before it is
    // marked modified. A later test of whether the path exists therefore tells whether the run
    // itself saved it.
    std::filesystem::create_directories(DataPaths[fkCompanies]);
    const std::filesystem::path file = std::filesystem::path(DataPaths[fkCompanies]) / "mine.pr7";
    EXPECT_TRUE(GenSwitch().Files.NewFileNamed(fkCompanies, "mine", "Mine"));
    EXPECT_TRUE(GenSwitch().Saver.SaveFile(fkCompanies, file.string()));
    std::filesystem::remove(file);
    GenSwitch().FileModified(fkCompanies);
    return file;
  }

  // Members are built in the order they are declared: documents takes env.selected, and updates
  // takes env.model and env.run, so env has to come first.
  ListEnv env;
  TDataDocuments documents{env.selected};
  TListUpdates updates{env.model, env.run};
  // One line for each download request or updater call, in the order they happen. An updater's
  // line gives the kind, the file or "all", the date and the price of each list entry, with -1 for
  // an entry that has no price that day.
  Lines journal;
};

// Two picked files give four lines: both kinds for the 15th, then both for the 18th. The file of
// the 18th has no AAA, so AAA goes out as -1 and the 1 of the 15th is not carried over.
TEST_F(ListUpdatesTest, EachDayIsReadAndWrittenIntoEveryFileBeforeTheNext) {
  env.PriceFile("15032013.csv", "AAA,1\r\nBBB,2\r\n");
  env.PriceFile("18032013.csv", "BBB,3\r\n");
  env.dialogs.files = {"15032013.csv", "18032013.csv"};
  EXPECT_TRUE(updates.UpdateListAndFilesCommand());
  EXPECT_EQ(journal, (Lines{"Companies all companies 15Mar13 AAA=1 BBB=2",
                            "Portfolio all portfolio 15Mar13 AAA=1 BBB=2",
                            "Companies all companies 18Mar13 AAA=-1 BBB=3",
                            "Portfolio all portfolio 18Mar13 AAA=-1 BBB=3"}));
  // One dialog takes all the files of a run. Its reference name is the list's date written as a
  // price file name, 14Mar13 becoming 14032013.
  ASSERT_EQ(env.dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(env.dialogs.fileRequests[0].ReferenceName, "14032013");
  EXPECT_EQ(env.Headings(), (Lines{"Update list and files"})) << "one summary at the end";
}

// The window's price title carries the list's date: it shows each day as
// the list takes it, the last one when the run ends.
TEST_F(ListUpdatesTest, ThePriceTitleShowsEachDayOnceTheListTakesIt) {
  // Takes the title of column 2 from the model at each header redraw, so the titles keep what the
  // user would have seen at that moment and not just the final state.
  struct TitleView : test::FakeListView {
    TEnterMasterModel* model = nullptr;
    Lines titles;
    void ShowHeader() override { titles.push_back(model->Columns()[2].Title); }
  } view;
  view.model = &env.model;
  env.model.AttachView(&view);
  env.PriceFile("15032013.csv", "AAA,1\r\n");
  env.PriceFile("18032013.csv", "BBB,3\r\n");
  env.dialogs.files = {"15032013.csv", "18032013.csv"};
  EXPECT_TRUE(updates.UpdateListAndFilesCommand());
  // The view is local to this test while the model lives in the fixture, so the model gets its
  // usual view back before this one goes out of scope.
  env.model.AttachView(&env.view);
  ASSERT_FALSE(view.titles.empty());
  // The last title must be that of the last day. The 15th is only looked for somewhere in the
  // list, since the number of redraws is not part of the rule.
  EXPECT_EQ(view.titles.back(), "[18Mar13]");
  EXPECT_NE(std::find(view.titles.begin(), view.titles.end(), "[15Mar13]"), view.titles.end());
}

// A fixed name such as "today" says nothing about the day, so the date has to come from the file's
// first line. Without it the run is refused with the list's date and prices untouched.
TEST_F(ListUpdatesTest, ThePriceFileOfAFixedNameIsTheOneFileReadAndMustGiveItsDate) {
  MasterFiles.Sources[1].PriceFile.FileName = "today";
  env.PriceFile("today.csv", "AAA,4\r\n");
  EXPECT_FALSE(updates.UpdateListAndFilesCommand());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(env.list().GetListDate(), "14Mar13");
  EXPECT_EQ(env.Prices(), (std::vector<double>{5, 6}));
  EXPECT_EQ(env.Headings(), (Lines{"Update Stopped"}));

  // The same file with a date line is accepted, and no file dialog opens because the name is
  // already known. BBB is not in the file, so its old 6 is replaced by kNoListValue. The two
  // journal lines are one Companies and one Portfolio update.
  env.PriceFile("today.csv", "19Mar13\r\nAAA,4\r\n");
  EXPECT_TRUE(updates.UpdateListAndFilesCommand());
  EXPECT_TRUE(env.dialogs.fileRequests.empty());
  EXPECT_EQ(env.list().GetListDate(), "19Mar13");
  EXPECT_EQ(env.Prices(), (std::vector<double>{4, kNoListValue}));
  EXPECT_EQ(journal.size(), 2u);
}

// The first of the two days is unreadable and the second is good, yet the good one is not tried: a
// later day does not go in past a failed one. Both the message and LastFailure name the file, so
// someone at the screen and an unattended run learn the same.
TEST_F(ListUpdatesTest, AFileWithoutPricesStopsTheRunBeforeAnyDataFileAndTheListKeepsItsDate) {
  env.PriceFile("15032013.csv", "<html>Service unavailable</html>\r\n");
  env.PriceFile("18032013.csv", "AAA,3\r\n");
  env.dialogs.files = {"15032013.csv", "18032013.csv"};
  EXPECT_FALSE(updates.UpdateListAndFilesCommand());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(env.list().GetListDate(), "14Mar13");
  EXPECT_EQ(env.Prices(), (std::vector<double>{5, 6}));
  ASSERT_EQ(env.Headings(), (Lines{"Update Stopped"}));
  EXPECT_NE(env.ui().messages[0].text.find("15032013.csv"), std::string::npos);
  EXPECT_NE(env.model.LastFailure.find("15032013.csv"), std::string::npos);
}

// Lines that end with a CR alone are lines; a line whose price runs on
// into other characters is left out, its entry handed to the updaters
// with no price (-1, as a name the list lacks), and the summary says so.
TEST_F(ListUpdatesTest, CrLineEndsGiveEveryPriceAndALineWithoutAPriceIsToldLeftOut) {
  const struct {
    const char* file;
    const char* bytes;
    const char* written;
    std::string leftOut;
  } cases[] = {
      {"15032013.csv", "AAA,1.5\rBBB,2.5\r", "15Mar13 AAA=1.5 BBB=2.5", ""},
      {"18032013.csv", "AAA,1.5\r\nBBB,658GRST\r\n", "18Mar13 AAA=1.5 BBB=-1",
       "1 line of 18032013.csv could not be read as a code and prices and has been left out. It "
       "reads:\r      BBB,658GRST"},
  };
  // Each day's prices are stored in a file of each kind.
  env.files.companies.Updated = env.files.portfolios.Updated = 1;
  // Both cases work on one list without a reset, so the second starts at the 15Mar13 the first one
  // left. The journal and the messages are cleared each round because the checks expect those of
  // one run only.
  for (const auto& c : cases) {
    journal.clear();
    env.ui().messages.clear();
    env.PriceFile(c.file, c.bytes);
    env.dialogs.files = {c.file};
    EXPECT_TRUE(updates.UpdateListAndFilesCommand()) << c.file;
    EXPECT_EQ(journal, (Lines{std::string("Companies all companies ") + c.written,
                              std::string("Portfolio all portfolio ") + c.written}));
    ASSERT_EQ(env.Headings(), (Lines{"Update list and files"})) << c.file;
    const MessageRequest& summary = env.ui().messages[0];
    EXPECT_NE(summary.text.find(c.leftOut), std::string::npos) << summary.text;
    // A line left out raises the summary from Information to Warning, though the command still
    // returns true.
    EXPECT_EQ(summary.kind, c.leftOut.empty() ? MsgKind::Information : MsgKind::Warning);
  }
}

// Cancel returns true like the other two answers: stopping at the question is the user's choice
// and no failure. No runs the update without saving, and Yes saves first.
TEST_F(ListUpdatesTest, TheSaveQuestionIsAskedOnceAndCancelStartsNothing) {
  env.PriceFile("15032013.csv", "AAA,1\r\n");
  env.dialogs.files = {"15032013.csv"};
  struct Case {
    int answer;
    bool saved;
    bool ran;
  };
  // The order of the answers matters little to the list: after the run for No it stands at
  // 15Mar13, and the run for Yes reads the same picked file again. A day the user picks is thus
  // read even when the list already has its date.
  for (const Case c :
       {Case{mrCancel, false, false}, Case{mrNo, false, true}, Case{mrYes, true, true}}) {
    SCOPED_TRACE(c.answer);
    journal.clear();
    env.ui().messages.clear();
    // Made afresh each round, so every answer meets a loaded file with unsaved changes and a path
    // with nothing on disk.
    const std::filesystem::path file = ModifiedCompaniesFile();
    env.ui().QueueAnswer(c.answer);
    EXPECT_TRUE(updates.UpdateListAndFilesCommand());
    EXPECT_EQ(env.Headings().front(), "Save Current Companies File");
    // A run that goes ahead shows the question and the summary, two messages; a cancelled one
    // shows the question alone.
    EXPECT_EQ(env.Headings().size(), c.ran ? 2u : 1u);
    EXPECT_EQ(std::filesystem::exists(file), c.saved);
    EXPECT_EQ(journal.size(), c.ran ? 2u : 0u);
  }
}

// Nobody can answer the save question in either mode, so the run does not start. Batch still shows
// a message saying why, while Unattended shows nothing and leaves the reason in LastFailure.
TEST_F(ListUpdatesTest, WithNobodyToAskAModifiedFileStopsTheRunWithALine) {
  env.PriceFile("15032013.csv", "AAA,1\r\n");
  env.dialogs.files = {"15032013.csv"};
  ModifiedCompaniesFile();
  env.run.Batch = true;
  EXPECT_FALSE(updates.UpdateListAndFilesCommand());
  ASSERT_EQ(env.Headings(), (Lines{"Update Not Started"}));
  EXPECT_NE(env.ui().messages[0].text.find("mine"), std::string::npos);
  env.ui().messages.clear();

  // Batch stays on here, so the empty message list shows that Unattended also silences the message
  // Batch gave above.
  env.model.Unattended = true;
  EXPECT_FALSE(updates.CompleteUpdate());
  EXPECT_TRUE(env.ui().messages.empty());
  EXPECT_EQ(env.model.LastFailure,
            "The loaded Companies file mine has changes not saved, so the update was not started.");
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Current(fkCompanies).Saved) << "nothing is saved unasked";
}

// The file of the 13th is older than the list's 14Mar13 and is left alone. The 18th is put there
// before the 15th, so the expected order has to come from the dates and not from the order of
// creation. No dialog opens.
TEST_F(ListUpdatesTest, UnattendedTheDatedFilesLaterThanTheListAreReadOldestFirst) {
  env.PriceFile("13032013.csv", "AAA,9\r\n");
  env.PriceFile("18032013.csv", "AAA,3\r\n");
  env.PriceFile("15032013.csv", "AAA,2\r\n");
  env.model.Unattended = true;
  EXPECT_TRUE(updates.UpdateListAndFilesCommand());
  EXPECT_TRUE(env.dialogs.fileRequests.empty());
  EXPECT_EQ(journal, (Lines{"Companies all companies 15Mar13 AAA=2 BBB=-1",
                            "Portfolio all portfolio 15Mar13 AAA=2 BBB=-1",
                            "Companies all companies 18Mar13 AAA=3 BBB=-1",
                            "Portfolio all portfolio 18Mar13 AAA=3 BBB=-1"}));
}

// The single journal line is the Companies update of the 15th. Its failure stops the Portfolio
// update of the same day as well as the whole of the 18th.
TEST_F(ListUpdatesTest, AFailedFileUpdateEndsTheRunWithItsReason) {
  env.PriceFile("15032013.csv", "AAA,2\r\n");
  env.PriceFile("18032013.csv", "AAA,3\r\n");
  env.dialogs.files = {"15032013.csv", "18032013.csv"};
  env.files.companies.Failed = 1;
  EXPECT_FALSE(updates.UpdateListAndFilesCommand());
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_NE(env.model.LastFailure.find("Companies files"), std::string::npos);
}

// A day's Companies files are written before its Portfolio files: a run
// that stops in between says which files took the day, and that none did
// only when none did.
TEST_F(ListUpdatesTest, AStoppedRunSaysWhichFilesItChanged) {
  const struct {
    const char* what;
    int companiesUpdated, companiesFailed, portfoliosUpdated, portfoliosFailed;
    const char* told;  // the files changed, or that none was
  } cases[] = {
      {"the Portfolio files fail", 2, 0, 0, 1, "\rCompanies files updated: 2\r"},
      {"one Portfolio file fails", 2, 0, 1, 1, "\rPortfolio files updated: 1\r"},
      {"the Companies files fail", 0, 1, 0, 0, "\r\rNo Portfolio or Companies file was changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    env.ui().messages.clear();
    env.PriceFile("15032013.csv", "AAA,2\r\n");
    env.dialogs.files = {"15032013.csv"};
    // Each assignment replaces the whole result, and fields not named here go back to their
    // defaults, so no count from the case before leaks into this one.
    env.files.companies = {.Failed = c.companiesFailed, .Updated = c.companiesUpdated};
    env.files.portfolios = {.Failed = c.portfoliosFailed, .Updated = c.portfoliosUpdated};
    EXPECT_FALSE(updates.UpdateListAndFilesCommand());
    ASSERT_EQ(env.Headings(), (Lines{"Update Stopped"}));
    const std::string& text = env.ui().messages[0].text;
    EXPECT_NE(text.find(c.told), std::string::npos) << text;
    // The two sides must agree: the sentence that no file was changed is missing exactly when some
    // count is above zero. In the second case 2 Companies files and 1 Portfolio file were written,
    // a sum of 3, so it must not appear.
    EXPECT_EQ(text.find("No Portfolio or Companies file was changed.") == std::string::npos,
              c.companiesUpdated + c.portfoliosUpdated > 0)
        << text;
    // A stopped day does not move the list on, which leaves the day open to be read again and lets
    // the next case start from the same date.
    EXPECT_EQ(env.list().GetListDate(), "14Mar13");
  }
}

// One request covers both missing days, and both have arrived before the first file is updated.
// The weekend of the 16th and 17th is not asked for.
TEST_F(ListUpdatesTest, CompleteUpdateDownloadsTheDaysAfterTheListThenReadsThem) {
  env.downloads.bodies = {{"15032013.csv", "AAA,1\r\n"}, {"18032013.csv", "AAA,2\r\n"}};
  EXPECT_TRUE(updates.CompleteUpdate());
  EXPECT_EQ(journal, (Lines{"PriceFiles 15032013.csv 18032013.csv",
                            "Companies all companies 15Mar13 AAA=1 BBB=-1",
                            "Portfolio all portfolio 15Mar13 AAA=1 BBB=-1",
                            "Companies all companies 18Mar13 AAA=2 BBB=-1",
                            "Portfolio all portfolio 18Mar13 AAA=2 BBB=-1"}));
}

// Both days are requested but only the 15th has a body. The run stops before reading even that
// one, so the list stays at 14Mar13.
TEST_F(ListUpdatesTest, ADownloadThatFailsReadsNothingAndSaysSo) {
  env.downloads.bodies = {{"15032013.csv", "AAA,1\r\n"}};
  env.model.Unattended = true;
  EXPECT_FALSE(updates.CompleteUpdate());
  EXPECT_EQ(journal, (Lines{"PriceFiles 15032013.csv 18032013.csv"}));
  EXPECT_EQ(env.list().GetListDate(), "14Mar13");
  EXPECT_NE(env.model.LastFailure.find("the download from Prices failed"), std::string::npos)
      << env.model.LastFailure;
}

// The server has no file of Friday 15th between two days it has. The
// download passes it over without a word of its own: the run's one
// summary names it.
TEST_F(ListUpdatesTest, ADayTheServerDoesNotHaveIsNamedAndSkippedAndTheDaysAfterItAreRead) {
  // Stays on for the whole test: the day the server lacks brings no message of its own, while the
  // real failure at the end shows "Download Failed" first.
  env.downloads.tellsFailure = true;
  // The two rounds fetch by dated names and then under one fixed name. The bodies begin with their
  // date, so the same ones serve both rounds.
  for (const char* fixedName : {"", "latest"}) {
    SCOPED_TRACE(fixedName);
    journal.clear();
    env.ui().messages.clear();
    // The round before left the list at 18Mar13, and without this reset there would be no days to
    // fetch.
    env.list().SetListDate("13Mar13");
    MasterFiles.Sources[1].PriceFile.FileName = fixedName;
    env.downloads.fixedName = *fixedName ? "latest.csv" : "";
    env.downloads.bodies = {{"14032013.csv", "14Mar13\r\nAAA,1\r\n"},
                            {"18032013.csv", "18Mar13\r\nAAA,3\r\n"}};
    env.downloads.gone = {"15032013.csv"};
    EXPECT_TRUE(updates.CompleteUpdate()) << env.model.LastFailure;
    // The 14th and the 18th make two Companies lines. They are counted by prefix because the
    // download lines differ between the rounds: one request for all days with dated names, one for
    // each day with a fixed name.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.starts_with("Companies"); }),
              2);
    EXPECT_EQ(journal.back(), "Portfolio all portfolio 18Mar13 AAA=3 BBB=-1");
    EXPECT_EQ(env.list().GetListDate(), "18Mar13");
    EXPECT_EQ(env.model.LastRun.DaysSkipped(), (Lines{"15032013.csv"}));
    ASSERT_EQ(env.Headings(), (Lines{"Update list and files"}));
    EXPECT_NE(
        env.ui().messages[0].text.find("Days the server does not have, skipped: 15032013.csv"),
        std::string::npos)
        << env.ui().messages[0].text;
  }

  // A day that fails in another way still stops the run before any day.
  journal.clear();
  MasterFiles.Sources[1].PriceFile.FileName.clear();
  env.downloads.fixedName.clear();
  env.list().SetListDate("13Mar13");
  // The 18th now has no body and is not listed as gone either, so it counts as a failure and not
  // as a day the server lacks. The 14th could be read, yet the run reads nothing.
  env.downloads.bodies.erase("18032013.csv");
  env.ui().messages.clear();
  EXPECT_FALSE(updates.CompleteUpdate());
  EXPECT_EQ(journal, (Lines{"PriceFiles 14032013.csv 15032013.csv 18032013.csv"}));
  EXPECT_EQ(env.list().GetListDate(), "13Mar13");
  EXPECT_EQ(env.Headings().front(), "Download Failed");
}

// The updaters report the same result on each of the three days, and the summary brings these
// together. File counts that do not change are told as "each day", prices are added up (1 too
// large on 3 days makes 3, 2 rounded on 3 days make 6), and a name or file that comes back each
// day is listed once.
TEST_F(ListUpdatesTest, WhatTheUpdatersDidOnEveryDayIsToldOnceAtTheEnd) {
  env.list().SetListDate("13Mar13");
  env.downloads.bodies = {
      {"14032013.csv", "AAA,1\r\n"}, {"15032013.csv", "AAA,2\r\n"}, {"18032013.csv", "AAA,3\r\n"}};
  env.files.companies.Updated = 6;
  // Each day: a price in pence for a name kept in pounds, and two rounded.
  env.files.companies.NotKept.AddTooLarge("Cray plc", "prices.pr7");
  env.files.companies.NotKept.AddRounded("Bolt plc", "prices.pr7", 1);
  env.files.companies.NotKept.AddRounded("Alpha plc", "prices.pr7", 2);
  env.files.companies.Skipped = {"mine.pr7 (locked)"};
  env.files.portfolios.Updated = 2;
  env.files.portfolios.Skipped = {"old.ac7 (older than version 5, or not loaded)"};
  EXPECT_TRUE(updates.CompleteUpdate());
  ASSERT_EQ(env.ui().messages.size(), 1u);
  EXPECT_EQ(env.ui().messages[0].heading, "Update list and files");
  EXPECT_EQ(env.ui().messages[0].text,
            "Days read: 3, 14Mar13 to 18Mar13\r"
            "Companies files updated: 6 each day\r"
            "Portfolio files updated: 2 each day\r"
            "Prices too large to store: 3 (Cray plc in prices.pr7)\r"
            "Prices rounded to fit the file: 6 (Bolt plc in prices.pr7 to 1 decimal, Alpha plc "
            "in prices.pr7 to 2 decimals)\r"
            "Files left unchanged: mine.pr7 (locked), old.ac7 (older than version 5, or not "
            "loaded)");

  // Unattended: nothing shown, the same summary on one line.
  env.ui().messages.clear();
  env.model.Unattended = true;
  // The first run moved the list to 18Mar13; put back to the 13th, it has the same three days to
  // read, so the one-line summary must carry the same figures.
  env.list().SetListDate("13Mar13");
  EXPECT_TRUE(updates.CompleteUpdate());
  EXPECT_TRUE(env.ui().messages.empty());
  EXPECT_EQ(env.model.LastRun.OneLine(),
            "Days read: 3, 14Mar13 to 18Mar13; Companies files updated: 6 each day; Portfolio "
            "files updated: 2 each day; Prices too large to store: 3 (Cray plc in prices.pr7); "
            "Prices rounded to fit the file: 6 (Bolt plc in prices.pr7 to 1 decimal, Alpha plc in "
            "prices.pr7 to 2 decimals); Files left unchanged: "
            "mine.pr7 (locked), old.ac7 (older than version 5, or not loaded)");
}

// Another run takes a later day into the list just as this unattended one
// writes its first day there: the list keeps that run's day, its date and
// its prices, which the program's list reads; a later day of this run that
// is still older than theirs is passed over. The summary says so.
TEST_F(ListUpdatesTest, ADayOfThisRunNeverReplacesALaterOneAnotherRunGaveTheList) {
  // The files are those of this run and theirs is the date the other run gives the list, later
  // than each of them.
  struct Case {
    const char* what;
    std::vector<std::string> files;
    const char* theirs;
  };
  const Case cases[] = {
      {"one day", {"15032013.csv"}, "18Mar13"},
      {"a second day older than theirs", {"15032013.csv", "18032013.csv"}, "19Mar13"},
  };
  env.model.Unattended = true;
  // Expected in both cases: the first day has already gone to the updaters when the other date
  // turns up. In the second case the 18th is older than their 19th and reaches no updater.
  const Lines firstDay = {"Companies all companies 15Mar13 AAA=1 BBB=2",
                          "Portfolio all portfolio 15Mar13 AAA=1 BBB=2"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    env.list().SetListDate("14Mar13");
    for (const std::string& file : c.files) env.PriceFile(file, "AAA,1\r\nBBB,2\r\n");
    // Plays the other run with a list object of its own on the same source. Its prices 7 and 8
    // differ from the 1 and 2 of this run, so the checks can tell whose day the list kept.
    const auto takeTheirs = [&c] {
      TDownloadList other;
      other.SelectSource(1);
      std::vector<TDownloadRec> entries = other.GetRecords(1, other.Count());
      entries[0].Price = 7;
      entries[1].Price = 8;
      TDayTaken ignored;
      EXPECT_TRUE(other.TakeDay(c.theirs, entries, other.GetListDate(), ignored).ok());
    };
    test::AnotherRunWrites ops(env.folder / "prices.ms3", takeTheirs);
    {
      // The replaced file operations apply to the command alone. The checks after the block read
      // the list through the usual ones.
      ScopedFileOps scoped(ops);
      EXPECT_TRUE(updates.UpdateListAndFilesCommand()) << env.model.LastFailure;
    }
    EXPECT_EQ(journal, firstDay);
    EXPECT_EQ(env.list().GetListDate(), c.theirs);
    EXPECT_EQ(env.Prices(), (std::vector<double>{7, 8}));
    EXPECT_EQ(env.selected.Prices().PriceOfCode("AAA"), 7) << "the program's list reads them";
    // The updaters were called for the 15th but report no file as updated, hence the sentence
    // about no matching security. Days read stays 1 in the second case too, because the 18th was
    // passed over.
    EXPECT_EQ(env.model.LastRun.OneLine(),
              "Days read: 1, 15Mar13; No file was updated: the prices of 15Mar13 matched no "
              "security of any Companies or Portfolio file; The download list kept its later "
              "date " +
                  std::string(c.theirs) + ", which another run gave it");
  }
}

// The user renames an entry in the list's window while an unattended run
// reads a day: the day goes in with the new name, and the program's list
// looks prices up under it.
TEST_F(ListUpdatesTest, ADayKeepsANameTheWindowGaveAnEntryWhileTheRunReadIt) {
  env.model.Unattended = true;
  env.PriceFile("15032013.csv", "AAA,1\r\nBBB,2\r\n");
  // A second list object on the same source stands for the window, so the new name reaches the run
  // only through the stored list. Entries count from 1, which makes this AAA.
  const auto rename = [] {
    TDownloadList window;
    window.SelectSource(1);
    window.SetName(1, "Renamed");
  };
  test::AnotherRunWrites ops(env.folder / "prices.ms3", rename);
  {
    ScopedFileOps scoped(ops);
    EXPECT_TRUE(updates.UpdateListAndFilesCommand()) << env.model.LastFailure;
  }
  // Makes sure first that the rename took place during the run, since the checks below mean
  // nothing without it.
  ASSERT_TRUE(ops.Written());
  EXPECT_EQ(env.list().GetListDate(), "15Mar13");
  EXPECT_EQ(env.list().NameAt(1), "Renamed");
  // Neither side overwrites the other: the name comes from the window, the date and prices from
  // the run.
  EXPECT_EQ(env.Prices(), (std::vector<double>{1, 2}));
  EXPECT_EQ(env.selected.Prices().CodeOfName("Renamed"), "AAA");
}

// Both days arrive under the one name latest.csv, so the first has to be read and written before
// the second is fetched. Each day gives three journal lines, a fetch, Companies and Portfolio,
// which makes six.
TEST_F(ListUpdatesTest, AFixedNameSourceIsFetchedReadAndWrittenOneDayAtATime) {
  MasterFiles.Sources[1].PriceFile.FileName = "latest";
  env.downloads.fixedName = "latest.csv";
  env.downloads.bodies = {{"15032013.csv", "15Mar13\r\nAAA,1\r\n"},
                          {"18032013.csv", "18Mar13\r\nAAA,2\r\n"}};
  EXPECT_TRUE(updates.CompleteUpdate());
  ASSERT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[0], "PriceFile 15032013.csv");
  EXPECT_EQ(journal[1], "Companies all companies 15Mar13 AAA=1 BBB=-1");
  EXPECT_EQ(journal[3], "PriceFile 18032013.csv");
  EXPECT_EQ(journal[4], "Companies all companies 18Mar13 AAA=2 BBB=-1");
}

TEST_F(ListUpdatesTest, HowManyDaysACompleteUpdateFetches) {
  struct Case {
    const char* listDate;
    int daysAvailable;
    int saveFreq;
    bool autoUpdate;
    std::size_t files;
  };
  // The question marks are a list without a date, for which DaysAvailable sets the number, held to
  // 10 when AutoUpdate is on. With a SaveFreq of 7 from Friday 1 March the steps are the 8th and
  // the 15th, since the 22nd lies ahead of the clock. From the 14th only the 15th and 18th remain,
  // though 5 days are available.
  const Case cases[] = {
      {"???????", 20, 1, true, 10},  // a new source's first update
      {"???????", 20, 1, false, 20},
      {"01Mar13", 20, 7, false, 2},  // Fridays 8th and 15th
      {"14Mar13", 5, 1, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listDate + std::to_string(c.daysAvailable));
    env.downloads.log.clear();
    env.list().SetListDate(c.listDate);
    MasterFiles.Sources[1].DaysAvailable = c.daysAvailable;
    MasterFiles.Sources[1].SaveFreq = c.saveFreq;
    env.model.AutoUpdate = c.autoUpdate;
    // No bodies are set, so the result of the run does not matter here; what is checked is the
    // request it made.
    updates.CompleteUpdate();
    ASSERT_EQ(env.downloads.log.size(), 1u);
    const std::string& line = env.downloads.log[0];
    // The log line is one word followed by the file names, each after a space, so the number of
    // spaces is the number of files.
    EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')), c.files) << line;
  }
}

// The list already has the 18th, the latest day ready. With someone there a Yes fetches that day
// again, and its prices replace the old ones: BBB, absent from the file, loses its 6.
TEST_F(ListUpdatesTest, AnUpToDateListOffersTheLatestDayOnlyToSomeoneThere) {
  env.list().SetListDate("18Mar13");
  env.ui().QueueAnswer(mrYes);
  env.downloads.bodies = {{"18032013.csv", "AAA,7\r\n"}};
  EXPECT_TRUE(updates.CompleteUpdate());
  EXPECT_EQ(env.Headings(), (Lines{"Download List", "Update list and files"}));
  EXPECT_EQ(env.downloads.log, (Lines{"PriceFiles 18032013.csv"}));
  EXPECT_EQ(env.Prices(), (std::vector<double>{7, kNoListValue}));

  env.downloads.log.clear();
  env.ui().messages.clear();
  // With nobody to ask, nothing is fetched or shown, and the result is still true: a list that is
  // up to date is no failure.
  env.model.Unattended = true;
  EXPECT_TRUE(updates.CompleteUpdate());
  EXPECT_TRUE(env.ui().messages.empty());
  EXPECT_TRUE(env.downloads.log.empty());
}

// The file is given by its path, so no dialog or download takes part. Its contents hold no date,
// and the list's new date comes from the name 15032013.
TEST_F(ListUpdatesTest, AHandedPriceFileUpdatesTheListAndTheFiles) {
  const std::filesystem::path handed = env.temp.path() / "15032013.csv";
  test::WriteBytes(handed, "BBB,8\r\n");
  EXPECT_TRUE(updates.UpdateFromFile(handed.string()));
  EXPECT_EQ(env.list().GetListDate(), "15Mar13");
  EXPECT_EQ(env.Prices(), (std::vector<double>{kNoListValue, 8}));
  EXPECT_EQ(journal.size(), 2u);
}

// The windows, and a Portfolio as it loads, look prices up in the
// program's price list: it takes each day with the list, sorted for its
// look-ups as a reading of the list gives it.
TEST_F(ListUpdatesTest, TheProgramsPriceListTakesTheDayWithTheList) {
  const std::filesystem::path handed = env.temp.path() / "15032013.csv";
  test::WriteBytes(handed, "BBB,8.25\r\nAAA,1.5\r\n");
  ASSERT_TRUE(updates.UpdateFromFile(handed.string()));
  // A fresh reading of the download list is the reference. The handed file has BBB before AAA, so
  // a price list that just took the lines in file order would not match it.
  TPriceDataList read;
  env.list().LoadPriceDataList(read);
  TPriceDataList& prices = env.selected.Prices();
  ASSERT_EQ(prices.Count(), 2);
  // The loop compares by position, which only makes sense when both lists are in the same order.
  // The prices 1.5 and 8.25 are exact in binary, so they need no tolerance.
  EXPECT_TRUE(prices.IsSortedBy(pdsName));
  for (int i = 0; i < prices.Count(); ++i) {
    EXPECT_EQ(prices.CodeAt(i), read.CodeAt(i));
    EXPECT_EQ(prices.NameAt(i), read.NameAt(i));
    EXPECT_EQ(prices.PriceAt(i), read.PriceAt(i));
  }
  EXPECT_EQ(prices.PriceOfCode("BBB"), 8.25);
}

// The prices come from the list as it stands, 5 and 6 of 14Mar13, and no price file is read. Here
// the Portfolio files go first, the reverse of the order in a daily run.
TEST_F(ListUpdatesTest, UpdateFilesForBothKindsUpdatesEveryFileOfEachFolderUnlessCancelled) {
  TNameDialogAnswer both;
  both.FileKind = ufBoth;
  env.dialogs.names.push_back({true, both});
  updates.UpdateFiles();
  EXPECT_EQ(journal, (Lines{"Portfolio all portfolio 14Mar13 AAA=5 BBB=6",
                            "Companies all companies 14Mar13 AAA=5 BBB=6"}));
  EXPECT_EQ(env.dialogs.asked.at(0).Mode, TNameDialogMode::UpdateFiles);
  EXPECT_EQ(env.refreshes.back(), "NameIndex");

  // Cancel in the Portfolio updater's own progress stops the command.
  journal.clear();
  // The updater is still called and leaves its line, as the cancel comes from within it; the
  // Companies updater after it is not reached.
  env.files.portfolios.Cancelled = true;
  env.dialogs.names.push_back({true, both});
  updates.UpdateFiles();
  EXPECT_EQ(journal, (Lines{"Portfolio all portfolio 14Mar13 AAA=5 BBB=6"}));
}

// Whichever kind the user picks, its files are updated from the list's
// own source.
TEST_F(ListUpdatesTest, UpdateFilesUpdatesEachKindFromTheListsSource) {
  // One source is noted for each updater call, so ufBoth gives two entries.
  const struct {
    int kind;
    std::vector<int> sources;
  } cases[] = {{ufPortfolio, {1}}, {ufCompanies, {1}}, {ufBoth, {1, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TNameDialogAnswer answer;
    answer.FileKind = c.kind;
    answer.AllFiles = true;
    env.dialogs.names.push_back({true, answer});
    env.files.sources.clear();
    updates.UpdateFiles();
    EXPECT_EQ(env.files.sources, c.sources);
  }
}

// The loaded file has unsaved changes, which a full run would ask about, but updating that one
// file by name goes ahead without a question. The journal has its file name where a run over the
// folder has "all".
TEST_F(ListUpdatesTest, UpdatingTheLoadedCompaniesFileAloneAsksNoSaveQuestion) {
  const std::filesystem::path file = ModifiedCompaniesFile();
  TNameDialogAnswer one;
  one.FileKind = ufCompanies;
  one.Folder = DataPaths[fkCompanies];
  one.FileName = "mine.pr7";
  env.dialogs.names.push_back({true, one});
  updates.UpdateFiles();
  EXPECT_TRUE(env.ui().messages.empty());
  EXPECT_EQ(journal, (Lines{"Companies mine.pr7 companies 14Mar13 AAA=5 BBB=6"}));
}

// Starts from a list without entries, so a test of a refresh enters its names first. There is no
// shared journal and no fixed clock: tests read the log of each recorder, and one that needs a
// certain day sets the clock itself.
class ListBuildTest : public testing::Test {
 protected:
  ListEnv env;
  TListUpdates updates{env.model, env.run};
};

// The names file gives BBB before AAA and the list ends up with AAA first. A single OK covers both
// the list and the building of its files.
TEST_F(ListBuildTest, ANewListIsMadeFromTheNamesFileThenItsFilesAreBuilt) {
  env.PriceFile("names.csv", "BBB,Bravo plc\r\nAAA,Alpha plc\r\n");
  env.ui().QueueAnswer(mrOk);
  updates.CreateOrRefresh();
  EXPECT_EQ(env.Headings(), (Lines{"Create Download List"}));
  EXPECT_NE(env.ui().messages[0].text.find("[prc_a01.pr7, etc]"), std::string::npos);
  EXPECT_EQ(env.series.log, (Lines{"BuildFiles 1 2"}));
  EXPECT_EQ(env.Codes(), (Lines{"AAA", "BBB"}));
  EXPECT_EQ(env.list().GetSortMode(), 'F');
}

// The refresh's question says how many old names its purge would drop,
// read from the names file there; it asks nothing more for them, and the
// message after the purge names the backup.
TEST_F(ListBuildTest, ARefreshAddsNewNamesAndPurgesOldOnesItsQuestionGivingTheCount) {
  env.Entries({{"OLD", 1}, {"AAA", 2}});
  env.PriceFile("names.csv", "AAA,Alpha plc\r\nNEW,New plc\r\n");
  // The one OK also agrees to the purge, because the question already gave its size: OLD is the 1
  // of 2 names not in the file.
  env.ui().QueueAnswer(mrOk);
  updates.CreateOrRefresh();
  ASSERT_EQ(env.Headings(), (Lines{"Add New Names", "Purge Download List"}));
  EXPECT_NE(env.ui().messages[0].text.find("      -  Purge list of old names not now in that "
                                           "file: 1 of the 2 names in the list, with their "
                                           "prices.\r\r"),
            std::string::npos)
      << env.ui().messages[0].text;
  // A search from position 0 with a limit of 0 matches at the start only, so the message has to
  // open with these words.
  EXPECT_EQ(env.ui().messages[1].text.rfind("1 entry was deleted from the download list of "
                                            "Prices, with their prices",
                                            0),
            0u)
      << env.ui().messages[1].text;
  EXPECT_NE(env.ui().messages[1].text.find((env.folder / "prices.msx").string()),
            std::string::npos);
  EXPECT_EQ(env.Codes(), (Lines{"AAA", "NEW"}));
  // AAA is now entry 1 and keeps its price of 2: the refresh leaves the prices of names that stay.
  EXPECT_EQ(env.list().GetPrice(1), 2);
}

// A names file fetched only after the question (none was there) cannot
// give the count before it: the purge asks with it.
TEST_F(ListBuildTest, ARefreshFromANamesFileFetchedAfterTheQuestionAsksThePurgesCount) {
  env.Entries({{"OLD", 1}, {"AAA", 2}});
  env.downloads.bodies = {{"names.csv", "AAA,Alpha plc\r\nNEW,New plc\r\n"}};
  // The OK answers the refresh question and the Yes the purge's own question, which is asked
  // because the first one could give no number. The third message is the report after the purge.
  env.ui().QueueAnswer(mrOk);
  env.ui().QueueAnswer(mrYes);
  updates.CreateOrRefresh();
  ASSERT_EQ(env.Headings(), (Lines{"Add New Names", "Purge Download List", "Purge Download List"}));
  EXPECT_NE(env.ui().messages[0].text.find("not now in that file.\r\r"), std::string::npos)
      << env.ui().messages[0].text;
  // Counted after the new names went in: OLD, AAA and NEW make 3, and only OLD would go.
  EXPECT_NE(env.ui().messages[1].text.find("The purge would delete 1 of the 3 names"),
            std::string::npos)
      << env.ui().messages[1].text;
  EXPECT_EQ(env.Codes(), (Lines{"AAA", "NEW"}));
}

// A names file already there that ends inside its last line, with no name
// ("SM", the code itself perhaps cut): the line never becomes an entry,
// and the file cannot show which names are old, so none is purged.
TEST_F(ListBuildTest, ARefreshFromANamesFileCutShortAddsItsWholeLinesAndPurgesNothing) {
  // SMT is the entry the cut line "SM" might have meant, and ZED is missing from the file
  // altogether. Both must stay, because the missing rest of the file could have held them.
  env.Entries({{"AAA", 1}, {"SMT", 2}, {"ZED", 3}});
  env.PriceFile("names.csv", "AAA,Alpha plc\r\nNEW,New plc\r\nSM");
  env.ui().QueueAnswer(mrOk);
  updates.CreateOrRefresh();
  ASSERT_EQ(env.Headings(), (Lines{"Add New Names", "Cannot Purge List"}));
  EXPECT_NE(env.ui().messages[0].text.find("not now in that file.\r\r"), std::string::npos)
      << "no count is given: " << env.ui().messages[0].text;
  EXPECT_NE(env.ui().messages[1].text.find("ends inside its last line (\"SM\")"), std::string::npos)
      << env.ui().messages[1].text;
  EXPECT_EQ(env.Codes(), (Lines{"AAA", "NEW", "SMT", "ZED"}));
}

// A names file that gives no code and name (a page of text a server sent
// in its place) adds no name and purges none.
TEST_F(ListBuildTest, ARefreshFromANamesFileWithoutNamesChangesNothing) {
  // The only line has no code and name, so the refresh stops before it adds, purges or builds; the
  // empty series log shows that no file was built.
  env.Entries({{"AAA", 1}, {"BBB", 2}});
  env.PriceFile("names.csv", "Service temporarily unavailable. Please try again later.\r\n");
  env.ui().QueueAnswer(mrOk);
  updates.CreateOrRefresh();
  ASSERT_EQ(env.Headings(), (Lines{"Add New Names", "Cannot Read File"}));
  EXPECT_NE(env.ui().messages[1].text.find(
                "names.csv holds no line of a code and a name in the layout of Prices"),
            std::string::npos)
      << env.ui().messages[1].text;
  EXPECT_EQ(env.Codes(), (Lines{"AAA", "BBB"}));
  EXPECT_EQ(env.Prices(), (std::vector<double>{1, 2}));
  EXPECT_TRUE(env.series.log.empty());
}

// A refresh whose names file lacks most of the list's names asks before
// its purge, with how many would go.
TEST_F(ListBuildTest, ARefreshThatWouldPurgeMostNamesAsksWithTheirCount) {
  env.Entries({{"AAA", 1}, {"BBB", 2}, {"CCC", 3}});
  env.PriceFile("names.csv", "NEW,New plc\r\n");
  // Takes the place of the usual message recorder in this test, so answers are queued and messages
  // read here. For each message it also notes whether the progress display covered it.
  CoverWatch ui(env.view);
  ui.QueueAnswer(mrOk);
  // No declines the purge alone: NEW was added before the question and stays in the list.
  ui.QueueAnswer(mrNo);
  updates.CreateOrRefresh();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].heading, "Add New Names");
  EXPECT_NE(ui.messages[0].text.find("not now in that file: 3 of the 3 names in the list"),
            std::string::npos)
      << ui.messages[0].text;
  EXPECT_EQ(ui.messages[1].heading, "Purge Download List");
  // The first question counted 3 of 3; with NEW added it is 3 of 4. The refresh above that purged
  // 1 of 2 names did so without this second question.
  EXPECT_NE(ui.messages[1].text.find("The purge would delete 3 of the 4 names in the "
                                     "download list, with their prices"),
            std::string::npos)
      << ui.messages[1].text;
  EXPECT_EQ(ui.covered, (std::vector<bool>{false, false})) << "the progress display covers it";
  EXPECT_EQ(env.Codes(), (Lines{"AAA", "BBB", "CCC", "NEW"}));
}

// No body is set for names.csv, so the one fetch brings nothing. The run then names the missing
// file and builds nothing.
TEST_F(ListBuildTest, AMissingNamesFileIsFetchedFirstAndNamedWhenItStillIsNot) {
  env.ui().QueueAnswer(mrOk);
  updates.CreateOrRefresh();
  EXPECT_EQ(env.downloads.log, (Lines{"NamesFile names.csv"}));
  EXPECT_EQ(env.Headings(), (Lines{"Create Download List", "Cannot Find File"}));
  EXPECT_TRUE(env.series.log.empty());
}

TEST_F(ListBuildTest, CompleteBuildFetchesTheNamesAndNotesTheDay) {
  SetClock([] { return MakeLocalTime(2013, 3, 19, 10); });
  env.downloads.bodies = {{"names.csv", "AAA,Alpha plc\r\n"}};
  env.ui().QueueAnswer(mrOk);
  EXPECT_TRUE(updates.CompleteBuild());
  SetClock({});
  EXPECT_EQ(env.Codes(), (Lines{"AAA"}));
  // The date noted is that of the clock when the names were fetched, and DownChanged marks the
  // setup as changed.
  EXPECT_EQ(MiscDown.NamesDownloadDate, "19Mar13");
  EXPECT_TRUE(SetupFile().DownChanged);

  env.ui().QueueAnswer(mrCancel);
  // A date other than the one just noted, so that a cancelled build writing the day would show up
  // here.
  MiscDown.NamesDownloadDate = "01Mar13";
  updates.CompleteBuild();
  EXPECT_EQ(MiscDown.NamesDownloadDate, "01Mar13") << "a cancelled build notes nothing";
}

// Days downloaded before the names: the build's end offers to read them.
TEST_F(ListBuildTest, ABuildThatLeavesDownloadedDaysUnreadOffersToReadThem) {
  // Both price files are there before the list has any entry. Once the build has added AAA and
  // BBB, the two days can be read, and the first has no price for BBB, hence its -1.
  env.PriceFile("14032013.csv", "AAA,1\r\n");
  env.PriceFile("15032013.csv", "AAA,2\r\nBBB,3\r\n");
  env.downloads.bodies = {{"names.csv", "AAA,Alpha plc\r\nBBB,Bravo plc\r\n"}};
  env.ui().QueueAnswer(mrOk);   // create the list and files
  env.ui().QueueAnswer(mrYes);  // read the days
  EXPECT_TRUE(updates.CompleteBuild()) << env.model.LastFailure;
  ASSERT_EQ(env.Headings(),
            (Lines{"Create Download List", "Read Downloaded Prices", "Update list and files"}));
  EXPECT_NE(env.ui().messages[1].text.find("2 days (14032013.csv to 15032013.csv)"),
            std::string::npos)
      << env.ui().messages[1].text;
  EXPECT_EQ(env.files.log, (Lines{"Companies all companies 14Mar13 AAA=1 BBB=-1",
                                  "Portfolio all portfolio 14Mar13 AAA=1 BBB=-1",
                                  "Companies all companies 15Mar13 AAA=2 BBB=3",
                                  "Portfolio all portfolio 15Mar13 AAA=2 BBB=3"}));

  // Declined, nothing is read; once read, nothing is offered.
  env.files.log.clear();
  // With the list back at the 14th, only the file of the 15th is later, so the offer speaks of 1
  // day.
  env.list().SetListDate("14Mar13");
  env.ui().messages.clear();
  env.ui().QueueAnswer(mrOk);
  env.ui().QueueAnswer(mrNo);
  updates.CompleteBuild();
  ASSERT_EQ(env.Headings(), (Lines{"Add New Names", "Read Downloaded Prices"}));
  EXPECT_NE(env.ui().messages[1].text.find("1 day (15032013.csv)"), std::string::npos);
  EXPECT_TRUE(env.files.log.empty());
  // At the 15th no downloaded day is later than the list, and the build ends without an offer.
  env.list().SetListDate("15Mar13");
  env.ui().messages.clear();
  env.ui().QueueAnswer(mrOk);
  updates.CompleteBuild();
  EXPECT_EQ(env.Headings(), (Lines{"Add New Names"}));
}

// Goes through the states of one list in turn: empty, built, and then shown with nobody there. The
// messages are not cleared in between, so each check sees the headings of the steps before it.
TEST_F(ListBuildTest, ShowingTheListOffersToBuildOrRefreshIt) {
  env.ui().QueueAnswer(mrNo);
  updates.OfferBuild();
  EXPECT_EQ(env.Headings(), (Lines{"Complete Build"}));
  // One needed thing a line, as the refresh question lists them.
  const std::string& question = env.ui().messages[0].text;
  // The text is a reference into the stored messages, so it is checked before the next call can
  // add one and move them.
  EXPECT_NE(question.find("you need:\r\r  -  Download list of code names / share names.\r\r"
                          "  -  Set of Companies files ["),
            std::string::npos)
      << question;

  env.model.AutoUpdate = true;
  env.downloads.bodies = {{"names.csv", "AAA,Alpha plc\r\n"}};
  env.ui().QueueAnswer(mrOk);  // the create question of the build
  updates.OfferBuild();
  EXPECT_EQ(env.Headings(), (Lines{"Complete Build", "Create Download List"}))
      << "a new source's list is built without the offer";

  // AutoUpdate is still on, but the list now has a name, so showing it leads to the refresh offer
  // and not to another build.
  env.ui().QueueAnswer(mrNo);
  updates.OfferBuild();
  EXPECT_EQ(env.Headings().back(), "Refresh List / Files");
  env.run.Batch = true;
  updates.OfferBuild();
  EXPECT_EQ(env.Headings().size(), 3u) << "nothing is offered with nobody there";
}

}  // namespace
}  // namespace tw
