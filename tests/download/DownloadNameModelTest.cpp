/*
 * Drives the model behind the download name dialog through its modes (add, update list, purge,
 * delete, edit and update files) with no window. Each test prepares the model for a mode, makes
 * the choices a user would, and reads the outcome from the view, the entry buffer and the recorded
 * messages. Prepare reads the source and its folder, so changes to either are followed by another
 * Prepared call. Ok either accepts the choices or returns false and moves the focus.
 */
#include <gtest/gtest.h>

#include "base/FileKinds.h"
#include "download/DownloadNameModel.h"
#include "settings/SettingsTestEnv.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A source whose folder holds two dated price files, a note and its
// code/name file.
class DownloadNameModelTest : public ::testing::Test {
 protected:
  // The price file gets an empty name, so its files are known by date alone: 15032013.csv is the
  // one for 15 March 2013. The note and the code/name file share the csv extension, which lets the
  // tests see whether a mode filters by date or lists them all.
  DownloadNameModelTest() {
    TMasterFile& s = sources.Sources[1];
    sources.Count = 1;
    s.Name = "Feed";
    s.Path = folder.string();
    s.DateStyle = 3;
    s.PriceFile = {"", "csv", 1, 1, 1, 2, 2};
    s.NameFile = {"namelist", "csv", 1, 1, 1, 2, 2};
    fs::create_directories(folder);
    test::WriteBytes(folder / "15032013.csv", "UNIV,120\r\nBARC,300\r\n");
    test::WriteBytes(folder / "18032013.csv", "UNIV,121\r\nBARC,301\r\nUNIT,5\r\n");
    test::WriteBytes(folder / "notes.csv", "not prices\r\n");
    test::WriteBytes(folder / "namelist.csv",
                     "UNIV,Universal plc\r\nBARC,Barclays plc\r\n"
                     "INVP,Invesco Perpetual Select Trust Global Equity Income\r\n");
  }

  // Sets the mode and source before Prepare, which works from them. The result is the fixture's
  // own model and not a copy, so calls chained onto it act on the model that the test checks
  // afterwards.
  TDownloadNameModel& Prepared(int mode) {
    model.Mode = mode;
    model.DialogSource = 1;
    model.Prepare();
    return model;
  }

  // The order of these members matters: folder is made from env, and model is built on sources.
  // The constructor body fills sources later, which is early enough because nothing is read before
  // Prepare.
  test::SettingsEnv env;
  fs::path folder = env.documents.path() / "feed";
  TMasterFiles sources;
  TDownloadNameModel model{sources};
};

TEST_F(DownloadNameModelTest, AddingOffersAllNamesOfTheCodeNameFile) {
  const TDownloadNameView& v = Prepared(nmAdd).View();
  EXPECT_EQ(v.Caption, "Add entry");
  EXPECT_EQ(v.HelpContext, 3421);
  EXPECT_EQ(v.Files, (std::vector<std::string>{"15032013.csv", "18032013.csv", "namelist.csv",
                                               "notes.csv"}));
  // Counted from 0, so 2 is namelist.csv: the source's own code/name file is chosen from the
  // start.
  EXPECT_EQ(v.FileIndex, 2);
  EXPECT_TRUE(v.AllNames);
  EXPECT_TRUE(v.ViewEnabled);
  // Sorted by code; the file itself has UNIV, BARC, INVP.
  EXPECT_EQ(v.Codes, (std::vector<std::string>{"BARC", "INVP", "UNIV"}));
  EXPECT_EQ(v.Focus, TDownloadNameFocus::File);

  // Index 1 is INVP. Picking a single code ends the choice of all names and fills in the name,
  // here cut to 24 characters by shortening its words.
  model.ChooseCode(1);
  EXPECT_FALSE(model.View().AllNames);
  EXPECT_EQ(model.View().Name, "Inv Pr Sl Tst Glb Eq Inc") << "shortened to an entry's width";
  EXPECT_TRUE(model.View().NameEnabled);
  // A typed name replaces the shortened one and is what reaches the entry buffer.
  model.TypeName("Invesco Select");
  ASSERT_TRUE(model.Ok());
  EXPECT_EQ(model.EntryBuffer.Code, "INVP");
  EXPECT_EQ(model.EntryBuffer.Name, "Invesco Select");
  EXPECT_TRUE(model.NameFileMode());
  EXPECT_FALSE(model.AllNames());
  EXPECT_EQ(model.Details().FileName, "namelist");
}

TEST_F(DownloadNameModelTest, PriceFilesAreListedNewestFirstWithoutUndatedNames) {
  // The date of the list as it stands. The next file after 15 March is that of 18 March, which the
  // hint names; here it is also the latest.
  model.ReferenceName = "15032013";
  const TDownloadNameView& v = Prepared(nmUpdateList).View();
  EXPECT_EQ(v.Caption, "Update download list");
  EXPECT_EQ(v.Files, (std::vector<std::string>{"18032013.csv", "15032013.csv"}));
  EXPECT_TRUE(v.DatesShown);
  EXPECT_TRUE(v.LatestDate);
  EXPECT_FALSE(v.DetailsShown);
  EXPECT_EQ(model.FileName(), "18032013.csv") << "the latest";
  EXPECT_EQ(v.NextHint,
            "Update list from price file with next date after current date [18032013.csv]");

  // Now the list is already at the newest date. With no later file to find, the choice rests on
  // the newest one instead of coming up empty.
  model.ReferenceName = "18032013";
  Prepared(nmUpdateList);
  model.ChooseDate(true);
  EXPECT_EQ(model.FileName(), "18032013.csv") << "none after the list's date";
  // The list runs newest first, so index 1 is the older file. Picking it by hand drops both date
  // choices.
  model.ChooseFile(1);
  EXPECT_EQ(model.FileName(), "15032013.csv");
  EXPECT_FALSE(model.View().LatestDate || model.View().NextDate) << "a file picked by hand";
  EXPECT_TRUE(model.Ok());
  EXPECT_FALSE(model.NameFileMode());

  // With a fixed name there are no dates to choose between. The name is put together from "today"
  // and the extension, even though no such file has been written yet.
  sources.Sources[1].PriceFile.FileName = "today";
  Prepared(nmUpdateList);
  EXPECT_FALSE(model.View().DatesShown);
  EXPECT_EQ(model.FileName(), "today.csv") << "the fixed name, there or not";

  test::WriteBytes(folder / "today.csv", "UNIV,122\r\n");
  const TDownloadNameView& fixed = Prepared(nmUpdateList).View();
  // An assertion that stops the test, because the next line uses the index and -1 would read
  // outside the list.
  ASSERT_GE(fixed.FileIndex, 0) << "the fixed name is offered though it holds no date";
  EXPECT_EQ(fixed.Files[fixed.FileIndex], "today.csv");
}

// One way to leave a field empty: act is run on the model just prepared for mode, and focus is
// where Ok should then send the user.
struct MissingCase {
  const char* what;
  int mode;
  std::function<void(TDownloadNameModel&)> act;
  TDownloadNameFocus focus;
};

TEST_F(DownloadNameModelTest, OkWithAFieldMissingFocusesItAndSaysSo) {
  const MissingCase cases[] = {
      {"add without a file", nmAdd, [](TDownloadNameModel& m) { m.ChooseFile(-1); },
       TDownloadNameFocus::File},
      {"add without a code", nmAdd, [](TDownloadNameModel& m) { m.SetAllNames(false); },
       TDownloadNameFocus::Code},
      {"purge without a file", nmPurge, [](TDownloadNameModel& m) { m.ChooseFile(-1); },
       TDownloadNameFocus::File},
  };
  for (const MissingCase& c : cases) {
    env.port.messages.clear();
    // Prepared starts each row afresh, so the gap left by one row does not carry over. Choosing
    // file -1 means no file; turning off all names leaves no single code chosen.
    c.act(Prepared(c.mode));
    EXPECT_FALSE(model.Ok()) << c.what;
    EXPECT_EQ(model.View().Focus, c.focus) << c.what;
    ASSERT_EQ(env.port.messages.size(), 1u) << c.what;
    EXPECT_EQ(env.port.messages[0].heading, "Incomplete Information") << c.what;
  }
  Prepared(nmPurge).SetAllFiles(true);
  EXPECT_TRUE(model.Ok()) << "every file will do";
  EXPECT_TRUE(model.AllFiles());
}

TEST_F(DownloadNameModelTest, DeletingEveryEntryNeedsTheUsersOk) {
  // Deleting starts from the entry in the buffer, so it is the one code offered and the source's
  // files play no part.
  model.EntryBuffer.Code = "UNIV";
  model.EntryBuffer.Name = "Universal";
  const TDownloadNameView& v = Prepared(nmDelete).View();
  EXPECT_EQ(v.OkCaption, "Delete");
  EXPECT_EQ(v.Codes, std::vector<std::string>{"UNIV"});
  EXPECT_EQ(v.AllFilesCaption, "All names in &list");
  EXPECT_FALSE(v.PathShown);
  EXPECT_EQ(v.Focus, TDownloadNameFocus::Cancel);
  EXPECT_TRUE(model.Ok()) << "one entry goes without a question";
  EXPECT_TRUE(env.port.messages.empty());

  Prepared(nmDelete).SetAllFiles(true);
  // Refusing keeps the dialog open with the focus on Cancel. The messages are not cleared in
  // between, so the accepted question is the second one, at index 1.
  env.port.QueueAnswer(mrCancel);
  EXPECT_FALSE(model.Ok());
  EXPECT_EQ(model.View().Focus, TDownloadNameFocus::Cancel);
  env.port.QueueAnswer(mrOk);
  EXPECT_TRUE(model.Ok());
  EXPECT_TRUE(model.AllFiles());
  ASSERT_EQ(env.port.messages.size(), 2u);
  EXPECT_EQ(env.port.messages[1].heading, "Delete All Entries");
  EXPECT_EQ(env.port.messages[1].text, "This will delete ALL entries in the download list.");
}

TEST_F(DownloadNameModelTest, UpdatingFilesOffersEveryFileOfTheKindAndKeepsTheKind) {
  DataPaths[fkCompanies] = (env.documents.path() / "companies").string();
  fs::create_directories(DataPaths[fkCompanies]);
  const std::string companies = "Shares" + DottedExtension(fkCompanies);
  test::WriteBytes(fs::path(DataPaths[fkCompanies]) / companies, "");
  const TDownloadNameView& v = Prepared(nmUpdateFiles).View();
  EXPECT_EQ(v.Files, std::vector<std::string>{companies});
  // No single file is chosen, which agrees with AllFiles being on.
  EXPECT_EQ(v.FileIndex, -1);
  EXPECT_EQ(v.Kind, nkCompanies);
  EXPECT_EQ(v.Folder, DataPaths[fkCompanies]);
  EXPECT_TRUE(v.AllFiles);
  EXPECT_TRUE(v.BrowseShown);
  EXPECT_FALSE(v.ViewShown);
  EXPECT_EQ(v.Focus, TDownloadNameFocus::Ok);
  // Two kinds have no single folder in common, so the folder is blank and selecting a file is
  // disabled.
  model.ChooseKind(nkBoth);
  EXPECT_FALSE(model.View().SelectEnabled);
  EXPECT_EQ(model.View().Folder, "");
  EXPECT_EQ(model.View().PathHint, "Current data source path");
  EXPECT_TRUE(model.Ok());
  // Prepare leaves the kind alone: nkBoth was chosen before Ok and is still there when the dialog
  // is prepared again.
  EXPECT_EQ(Prepared(nmUpdateFiles).FileKind(), nkBoth) << "kept for the next use";
  model.ChooseKind(nkPortfolio);
  EXPECT_EQ(model.View().PathHint, "Current Portfolio files path [" + DataPaths[fkPortfolio] + "]");
}

TEST_F(DownloadNameModelTest, TheFindBoxPrefersTheWholeCodeThenTheNextStartingWithIt) {
  Prepared(nmAdd).ChooseFile(1);  // 18032013.csv: BARC, UNIT, UNIV
  ASSERT_EQ(model.View().Codes, (std::vector<std::string>{"BARC", "UNIT", "UNIV"}));
  // Letter case is ignored, and the order of these rows matters. "un" finds UNIT, the first code
  // to fit, and "univ" moves to UNIV. "UNI" then stays at 2, although UNIT at 1 fits as well,
  // because the search goes on from the current code. "x" fits nothing and gives -1.
  const std::pair<const char*, int> finds[] = {{"un", 1}, {"univ", 2}, {"UNI", 2}, {"x", -1}};
  for (const auto& [text, index] : finds) {
    model.Find(text);
    EXPECT_EQ(model.View().CodeIndex, index) << text;
  }
}

TEST_F(DownloadNameModelTest, ABrowsedFileBecomesTheFolderAndFile) {
  const fs::path other = env.documents.path() / "other";
  fs::create_directories(other);
  test::WriteBytes(other / "codes.csv", "ZED,Zed plc\r\n");
  // The answer for the file dialog must be waiting before Browse runs. The full path is then split
  // into folder and file, and the codes are read again from the new file.
  env.port.QueueFileName({(other / "codes.csv").string()});
  Prepared(nmAdd).Browse();
  ASSERT_EQ(env.port.fileRequests.size(), 1u);
  EXPECT_EQ(env.port.fileRequests[0].title, "Select File");
  EXPECT_EQ(env.port.fileRequests[0].filter, "Code/name file [*.CSV]|*.csv|Any file [*.*]|*.*");
  EXPECT_EQ(model.Folder(), other.string());
  EXPECT_EQ(model.FileName(), "codes.csv");
  EXPECT_EQ(model.View().Codes, std::vector<std::string>{"ZED"});
}

// An entry with no values for its day (its line in the day's file could
// not be read) shows blank boxes, and a box left so keeps that; a box
// typed in, or one that showed a value and is cleared, takes what it holds.
TEST_F(DownloadNameModelTest, EditingAnEntryWithoutValuesShowsThemBlankAndKeepsThemSo) {
  sources.Sources[1].DataFeed = dfOCHLV;
  model.EntryBuffer = {.Code = "BRKH",
                       .Name = "Berkeley",
                       .Price = kNoListValue,
                       .Open = kNoListValue,
                       .High = kNoListValue,
                       .Low = 12.5,
                       .Volume = kNoListValue};
  const TDownloadNameView& v = Prepared(nmEdit).View();
  // A missing value is shown as 0, the same number a cleared box gives, so the model has to tell
  // the two apart.
  EXPECT_EQ(v.Prices, (std::array<double, kNamePrices>{0, 0, 0, 12.5, 0}));
  // Hands back each box just as it was shown, as if the user had passed through without typing.
  // The missing values must survive this and not turn into real zeros.
  for (int p = 0; p < kNamePrices; ++p) model.SetPrice(static_cast<TNamePrice>(p), v.Prices[p]);
  model.SetPrice(npOpen, 650);
  // Low showed 12.5, so its 0 is a real change and is stored as 0. High also received 0, but
  // showed a blank before, and so keeps kNoListValue.
  model.SetPrice(npLow, 0);
  ASSERT_TRUE(model.Ok());
  const TDownloadRec& entry = model.EntryBuffer;
  EXPECT_EQ((std::array{entry.Open, entry.Price, entry.High, entry.Low, entry.Volume}),
            (std::array<double, kNamePrices>{650, kNoListValue, kNoListValue, 0, kNoListValue}));
}

}  // namespace
}  // namespace tw
