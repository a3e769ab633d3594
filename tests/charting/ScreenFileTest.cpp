// Chart screen files: whole screens saved, loaded and saved again, a file
// put together by hand from the record fixtures, damaged and cut files,
// and writes that fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "base/UiPort.h"
#include "charting/ChartTestNames.h"
#include "charting/ScreenData.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFile.h"
#include "charting/ScreenFixture.h"
#include "support/CrLfText.h"
#include "support/FaultyFileOps.h"
#include "support/ProgramState.h"
#include "support/TestFiles.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::CrLfLines;
using test::SameLines;
using test::WithLine;
using testing::HasSubstr;

// Names not in a loaded Companies file are gone from the disc: they keep
// the prices the screen file gave them.
class NoFiles : public INameLoader {
 public:
  bool LoadName(TNameRecord&) override { return false; }
};

// Names whose files still hold them as the screen file has them.
class SameName : public INameLoader {
 public:
  bool LoadName(TNameRecord&) override { return true; }
};

class MessageLog : public UiPort {
 public:
  MessageLog() { InstallUiPort(this); }
  ~MessageLog() override { InstallUiPort(nullptr); }
  int ShowMessage(const MessageRequest& request) override {
    shown.push_back(request);
    return mbOK;
  }
  void Beep() override {}
  std::vector<MessageRequest> shown;
};

std::vector<std::string> FolderContents(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

const std::string kTitle = "Long-term \xA3 holdings 24";  // 24 cp1252 characters

// A screen as a user leaves it: laid out and painted with `charts` charts,
// the other charts' dates locked to the selected one's, a price row with a
// line feed and bytes above 127 in it, and a dashed line on chart 1.
void FillUserScreen(TScreenData& screen, int charts) {
  screen.PaintingEnabled = true;
  screen.LayoutCharts();
  test::FillScreen(screen, charts, 120);
  const TChartSettings& selected = screen.SelectedChart().Settings();
  screen.SyncLockedDateScales(selected.DateTo, selected.DateFrom);
  TNameData name = screen.Names[1];
  name.SetPriceRow(15, "\n\x80\xFF\xA3");
  screen.SetScreenName(1, name);
  TLineData& line = screen.Chart(1).Lines[3];
  line.Style = psDash;
  line.Date1 = 45010;
  line.Date2 = 45090;
  line.Value1 = 190.25;
  line.Value2 = 230.5;
  line.Shown = true;
}

class ScreenFileTest : public ::testing::Test {
 protected:
  ScreenFileTest() : surface_(700, 500), screen_(&surface_), other_(&surface_) {
    SetCurrentDescription(fkScreen, kTitle);
    FillUserScreen(screen_, 2);
  }

  std::string Save(TScreenData& screen, const std::string& name, bool withoutName = false) {
    const fs::path file = dir_ / name;
    const TStatus status = screen.SaveScreenFile(file, withoutName);
    EXPECT_TRUE(status.ok()) << status.Describe();
    return test::ReadBytes(file);
  }

  // The screen as a file would store it.
  static TScreenFileRecord Image(const TScreenData& screen) {
    TScreenFileRecord record;
    TakeScreenFileRecord(screen, false, record);
    return record;
  }

  test::ProgramStateGuard state_;
  test::TScopedChartPresets presets_;
  test::TempDir dir_;
  test::TFakeSurface surface_;
  TScreenData screen_;
  TScreenData other_;
  NoFiles noFiles_;
};

TEST_F(ScreenFileTest, AScreenSavesEveryChartAndSlotAndLoadsBackToTheSameBytes) {
  for (const int charts : {1, 2}) {
    SCOPED_TRACE(charts);
    TScreenData screen(&surface_);
    FillUserScreen(screen, charts);
    SetCurrentDescription(fkScreen, kTitle);
    const std::string first = Save(screen, "first.sc1");
    EXPECT_EQ(CrLfLines(first), kScreenFileLines);
    EXPECT_EQ(first.substr(0, kTitle.size() + 2), kTitle + "\r\n");

    SetCurrentDescription(fkScreen, "another");
    TScreenData loaded(&surface_);
    ASSERT_TRUE(loaded.LoadScreenFile(dir_ / "first.sc1", noFiles_));
    EXPECT_EQ(Current(fkScreen).Description, kTitle);
    EXPECT_EQ(loaded.Names[1].Record(), screen.Names[1].Record());
    EXPECT_EQ(loaded.Chart(1).Lines[3].Style, psDash);
    EXPECT_EQ(loaded.Settings().ChartCount, charts);
    EXPECT_TRUE(loaded.Chart(charts).Settings().Drawable);
    EXPECT_TRUE(SameLines(Save(loaded, "second.sc1"), first));
  }
}

// A user opens a saved screen, looks at it and saves it again: nothing on
// it moves, however often that is done, whatever chart is selected and
// whether its names come back from their files or from the screen file.
TEST_F(ScreenFileTest, AScreenOpenedLookedAtAndSavedAgainStaysTheSameBytes) {
  struct Case {
    int charts, selected;
    bool reload;
    bool rebasedLog = false;  // chart 1 rebased to 100 on a log scale
  };
  SameName sameName;
  for (const Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{3, 2, true}, Case{5, 4, true},
                       Case{2, 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.charts << " charts, chart " << c.selected);
    TScreenData screen(&surface_);
    FillUserScreen(screen, c.charts);
    if (c.rebasedLog) {
      screen.Chart(1).SetLogScale(true);
      screen.Chart(1).SetPriceBasis(kBasis100);
    }
    screen.Chart(1).AddTextAt("Results", 300, 120, 0x0000FF);
    screen.SetActiveChart(c.selected);
    const TChartSettings& selected = screen.SelectedChart().Settings();
    screen.SyncLockedDateScales(selected.DateTo, selected.DateFrom);
    std::string previous = Save(screen, "round.sc1");
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE(round);
      TScreenData loaded(&surface_);
      loaded.PaintingEnabled = true;
      INameLoader& loader = c.reload ? static_cast<INameLoader&>(sameName) : noFiles_;
      ASSERT_TRUE(loaded.LoadScreenFile(dir_ / "round.sc1", loader));
      loaded.Paint();
      const std::string again = Save(loaded, "round.sc1");
      EXPECT_TRUE(SameLines(again, previous));
      previous = again;
    }
  }
}

TEST_F(ScreenFileTest, AFileMadeByHandFromTheRecordsReadsAndWritesBackIdentical) {
  const auto part = [](const std::string& name) {
    return test::ReadBytes(test::FixturePath("charting/screen-records/" + name));
  };
  std::string file = "Hand-made \xA3 screen\r\n" + part("screen-settings.txt") + "FALSE\r\n";
  for (int n = 0; n < 6; ++n) file += part("name-record.txt");
  for (int chart = 0; chart < 5; ++chart) {
    file += part("chart-settings.txt");
    for (int n = 0; n < 5; ++n) {
      file += part("item-block.txt");
      for (int a = 0; a < 5; ++a) file += part("average-record.txt");
      for (int t = 0; t < 10; ++t) file += part("trend-record.txt");
    }
    for (int l = 0; l < 240; ++l) file += part("line-record.txt");
    for (int t = 0; t < 210; ++t) file += part("text-record.txt");
  }
  ASSERT_EQ(CrLfLines(file), kScreenFileLines);

  TScreenFileRecord record;
  const TStatus status = ReadScreenFile(file, record);
  ASSERT_TRUE(status.ok()) << status.Describe();
  EXPECT_EQ(record.Title, "Hand-made \xA3 screen");
  EXPECT_EQ(record.Settings.ChartCount, 3);
  EXPECT_EQ(record.Names[5].Name, "Acme Holdings \xA3 plc");
  EXPECT_EQ(record.Charts[4].Gann[9].Style, psDash);
  EXPECT_EQ(record.Charts[4].Items[4].Trends[10].ChannelOffset, 3);
  EXPECT_TRUE(SameLines(ScreenFileBytes(record), file));

  const fs::path path = dir_ / "hand.sc1";
  test::WriteBytes(path, file);
  ASSERT_TRUE(other_.LoadScreenFile(path, noFiles_));
  EXPECT_EQ(other_.Settings().ChartCount, 3);
  EXPECT_EQ(other_.Settings().SelectedChart, 2);
  EXPECT_EQ(other_.Chart(2).Texts[210].Caption, "Results due \xA3");
}

// Names a screen file gives for the files its names came from are looked
// up in their folders: a name with a folder in it reads as none.
TEST_F(ScreenFileTest, FileNamesWithAFolderReadAsNone) {
  TScreenFileRecord record = Image(screen_);
  record.Names[0].FileName = "../../etc/passwd";
  record.Names[0].SourceFile = "/tmp/x";
  record.Names[0].Extra1 = "a\\b";
  record.Names[0].Extra2 = "Shares";
  TScreenFileRecord back;
  ASSERT_TRUE(ReadScreenFile(ScreenFileBytes(record), back).ok());
  EXPECT_EQ(back.Names[0].FileName, "");
  EXPECT_EQ(back.Names[0].SourceFile, "");
  EXPECT_EQ(back.Names[0].Extra1, "");
  EXPECT_EQ(back.Names[0].Extra2, "Shares");
}

TEST_F(ScreenFileTest, AScreenSavedWithoutItsNameShowsTheFixedNameWhenLoaded) {
  const std::string bytes = Save(screen_, "plain.sc1", true);
  TScreenFileRecord record;
  ASSERT_TRUE(ReadScreenFile(bytes, record).ok());
  EXPECT_TRUE(record.WithoutName);
  EXPECT_EQ(record.Names[0].Name, "");
  EXPECT_EQ(screen_.Names[1].Record().Name, "Bench Holdings");  // the screen keeps it

  other_.FixedName = test::PriceName(test::ScreenPoints(50), 1, "Fixed plc", "FIX").Record();
  ASSERT_TRUE(other_.LoadScreenFile(dir_ / "plain.sc1", noFiles_));
  EXPECT_EQ(other_.Names[1].Record().Name, "Fixed plc");
  EXPECT_EQ(other_.Chart(2).Names[1].Record().Name, "Fixed plc");
}

TEST_F(ScreenFileTest, AnAutoPlotScreenDropsItsFirstNamesLegendsBeforeWriting) {
  const auto legends = [](const auto& texts) {
    int shown = 0;
    for (const TTextData& text : texts) shown += !text.Caption.empty();
    return shown;
  };
  const int before = legends(screen_.Chart(1).Texts);
  ASSERT_GT(before, 0);
  screen_.ScreenKind = TScreenData::kAutoPlotScreen;
  TScreenFileRecord record;
  ASSERT_TRUE(ReadScreenFile(Save(screen_, "auto.sc1"), record).ok());
  EXPECT_EQ(legends(record.Charts[0].Texts), 0);
  EXPECT_EQ(legends(screen_.Chart(1).Texts), 0);
}

// Names are loaded from their files once for the whole screen, when every
// chart holds its records already.
TEST_F(ScreenFileTest, NamesAreReloadedOnceAfterEveryChartTookItsRecords) {
  class Loader : public INameLoader {
   public:
    explicit Loader(TScreenData& screen) : screen_(screen) {}
    bool LoadName(TNameRecord& name) override {
      asked.push_back(name.Name);
      chartsReady.push_back(screen_.Chart(2).NameItems[1].Items.RelativeStrength.Shown);
      return false;
    }
    std::vector<std::string> asked;
    std::vector<bool> chartsReady;

   private:
    TScreenData& screen_;
  };
  screen_.SetScreenName(3, test::PriceName(test::ScreenPoints(40), 1, "Other plc", "OTH"));
  Save(screen_, "names.sc1");
  Loader loader(other_);
  ASSERT_TRUE(other_.LoadScreenFile(dir_ / "names.sc1", loader));
  EXPECT_EQ(loader.asked, (std::vector<std::string>{"Bench Holdings", "Other plc"}));
  EXPECT_EQ(loader.chartsReady, (std::vector<bool>{true, true}));
}

// A chart saved drawable over its own dates is drawable again only when
// those dates and values make a range.
TEST_F(ScreenFileTest, AChartOverChosenDatesLoadsDrawableOnlyWithAProperRange) {
  struct Case {
    double dateFrom, dateTo, valueBottom, valueTop;
    bool drawable;
  };
  const Case cases[] = {
      {45010, 45100, 150, 250, true},
      {45099, 45100, 150, 250, false},
      {45100, 45100, 150, 250, false},
      {45010, 45100, 250, 250, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateFrom);
    TScreenFileRecord record = Image(screen_);
    TChartSettings& s = record.Charts[0].Settings;
    s.Drawable = true;
    s.DateMode = kDatesChosen;
    s.StandardRange = 0;
    s.DateFrom = c.dateFrom;
    s.DateTo = c.dateTo;
    s.ValueBottom = c.valueBottom;
    s.ValueTop = c.valueTop;
    test::WriteBytes(dir_ / "chosen.sc1", ScreenFileBytes(record));
    ASSERT_TRUE(other_.LoadScreenFile(dir_ / "chosen.sc1", noFiles_));
    EXPECT_EQ(other_.Chart(1).Settings().Drawable, c.drawable);
  }
}

// --- Damage ---

TEST_F(ScreenFileTest, ADamagedFileIsReportedAndLeavesTheScreenAsItWas) {
  const std::string good = Save(screen_, "good.sc1");
  // Lines: 1 title, 2-31 screen settings, 32 the flag, 33-320 the names,
  // then chart 1's settings from 321 and its first item block from 370.
  struct Case {
    int line;
    std::string text;
  };
  const Case cases[] = {
      {6, "abc"}, {10, "12,50"}, {43, "-"}, {356, "1e300"}, {372, "x"}, {kScreenFileLines - 5, ""},
  };
  MessageLog messages;
  const TScreenFileRecord before = Image(screen_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    messages.shown.clear();
    const fs::path path = dir_ / "bad.sc1";
    const std::string bytes = WithLine(good, c.line, c.text);
    test::WriteBytes(path, bytes);
    TScreenFileRecord record;
    const TStatus why = ReadScreenFile(bytes, record);
    ASSERT_FALSE(why.Text().empty());
    EXPECT_FALSE(screen_.LoadScreenFile(path, noFiles_));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].heading, "Corrupt Screen File");
    EXPECT_EQ(messages.shown[0].text, "File name: " + path.string() +
                                          "\r\rEither this is not a screen file or the data is "
                                          "corrupt.\r\r" +
                                          why.Sentence() + "\r\rThis screen cannot be loaded.");
    EXPECT_EQ(Image(screen_), before);
  }
}

TEST_F(ScreenFileTest, OutOfRangeValuesLoadBroughtIntoRange) {
  const std::string good = Save(screen_, "good.sc1");
  const fs::path path = dir_ / "odd.sc1";
  // Chart count 99, selected chart 9999, back colour 99, the first name's
  // date count huge and its price exponent -50, chart 1's active name 0.
  std::string bytes = WithLine(good, 6, "99");
  bytes = WithLine(bytes, 2, "9999");
  bytes = WithLine(bytes, 4, "99");
  bytes = WithLine(bytes, 42, "2147483647");
  bytes = WithLine(bytes, 43, "-50");
  bytes = WithLine(bytes, 321, "0");
  test::WriteBytes(path, bytes);
  ASSERT_TRUE(other_.LoadScreenFile(path, noFiles_));
  EXPECT_EQ(other_.Settings().ChartCount, 5);
  EXPECT_EQ(other_.Settings().SelectedChart, 1);
  EXPECT_EQ(other_.Settings().BackColour, 0);
  EXPECT_EQ(other_.Names[1].Record().DateCount, 780);
  EXPECT_EQ(other_.Names[1].Record().PriceExponent, 1);
  EXPECT_EQ(other_.Chart(1).Settings().ActiveName, 1);
}

// A file cut anywhere fails to read: at every line of the title, screen
// settings and names, and at the start of every record kind of a chart.
TEST_F(ScreenFileTest, EveryCutFileIsDamaged) {
  const std::string good = Save(screen_, "good.sc1");
  std::vector<std::size_t> lineStarts{0};
  for (std::size_t at = good.find("\r\n"); at != std::string::npos; at = good.find("\r\n", at + 2))
    lineStarts.push_back(at + 2);
  std::vector<std::size_t> cuts;
  for (int line = 0; line < 330; ++line)
    cuts.insert(cuts.end(), {lineStarts[line], lineStarts[line] + 1});
  // Chart 5: its settings, an item block, an average, a trend line, a
  // drawn line, a Fibonacci set, a text and the last line.
  const int chart5 = kScreenFileLines - (49 + 5 * 765 + 240 * 11 + 210 * 10);
  for (int line :
       {chart5, chart5 + 49, chart5 + 49 + 580, chart5 + 49 + 655, chart5 + 49 + 5 * 765,
        chart5 + 49 + 5 * 765 + 2310, chart5 + 49 + 5 * 765 + 2640, kScreenFileLines - 1})
    cuts.push_back(lineStarts[line]);
  cuts.push_back(good.size() - 2);
  for (const std::size_t cut : cuts) {
    SCOPED_TRACE(cut);
    TScreenFileRecord record;
    const TStatus status = ReadScreenFile(good.substr(0, cut), record);
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.Text().empty());
  }
}

TEST_F(ScreenFileTest, ShortAndForbiddenFilesAreNamedWithTheReasonAndMissingOnesRefusedQuietly) {
  MessageLog messages;
  EXPECT_FALSE(screen_.LoadScreenFile(dir_ / "missing.sc1", noFiles_));
  EXPECT_FALSE(screen_.LoadScreenFile({}, noFiles_));
  EXPECT_TRUE(messages.shown.empty());

  const fs::path cut = dir_ / "short.sc1";
  test::WriteBytes(cut, std::string(99, 'x'));
  EXPECT_FALSE(screen_.LoadScreenFile(cut, noFiles_));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].heading, "Corrupt Screen File");
  EXPECT_EQ(messages.shown[0].text,
            "File name: " + cut.string() +
                "\r\rEither this is not a screen file or the data is corrupt.\r\rThe file ends "
                "early.\r\rThis screen cannot be loaded.");

  const fs::path forbidden = dir_ / "forbidden.sc1";
  Save(screen_, "forbidden.sc1");
  test::FaultyFileOps refusing;
  refusing.failFrom = 0;
  refusing.failCount = -1;
  refusing.error = EACCES;
  messages.shown.clear();
  const TScreenFileRecord before = Image(screen_);
  {
    ScopedFileOps installed(refusing);
    EXPECT_FALSE(screen_.LoadScreenFile(forbidden, noFiles_));
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].heading, "Cannot Open File");
  EXPECT_EQ(messages.shown[0].text,
            "Cannot open file " + forbidden.string() + "\r\rPermission denied.");
  EXPECT_EQ(Image(screen_), before);
}

// --- Writing ---

TEST_F(ScreenFileTest, AScreenWithoutAFirstNameOrAFolderWritesNothing) {
  const TStatus missing = screen_.SaveScreenFile(dir_ / "none" / "screen.sc1", false);
  EXPECT_EQ(missing.WriteResult(), wrCannotWrite);
  EXPECT_EQ(missing.code(), StatusCode::NotFound);

  TScreenData empty(&surface_);
  const TStatus unnamed = empty.SaveScreenFile(dir_ / "screen.sc1", false);
  EXPECT_EQ(unnamed.WriteResult(), wrCannotWrite);
  EXPECT_THAT(unnamed.Text(), HasSubstr("the screen has no name to save"));
  EXPECT_TRUE(FolderContents(dir_.path()).empty());
}

// A write that fails leaves the old file as it was and no new file beside
// it, with the reason and the code of a full disc or of any other failure.
TEST_F(ScreenFileTest, AFailedWriteKeepsTheOldFile) {
  const fs::path file = dir_ / "screen.sc1";
  test::WriteBytes(file, "the old screen");
  // The calls of a save that replaces a file, which are not those of a
  // save that makes a new one.
  std::vector<std::string> steps;
  {
    test::FaultyFileOps probe;
    ScopedFileOps use(probe);
    ASSERT_TRUE(screen_.SaveScreenFile(file, false).ok());
    steps = probe.calls;
  }
  test::WriteBytes(file, "the old screen");
  const auto callOf = [&](const std::string& name) {
    for (std::size_t n = 0; n < steps.size(); ++n)
      if (steps[n] == name) return static_cast<int>(n);
    ADD_FAILURE() << "no " << name;
    return 0;
  };
  struct Case {
    const char* what;
    std::function<void(test::FaultyFileOps&)> set;
    int result;
    const char* reason;
  };
  const Case cases[] = {
      {"1,500 bytes free", [](auto& ops) { ops.freeSpace = 1500; }, wrDiscFull, "disc"},
      {"the disc fills while writing",
       [&](auto& ops) {
         ops.failFrom = callOf("write");
         ops.error = ENOSPC;
       },
       wrDiscFull, "the disc is full"},
      {"a write fails", [&](auto& ops) { ops.failFrom = callOf("write"); }, wrCannotWrite,
       "output error"},
      {"the folder is read-only",
       [&](auto& ops) {
         ops.failFrom = callOf("create");
         ops.error = EACCES;
       },
       wrCannotWrite, "ermission denied"},
      {"the rename fails", [&](auto& ops) { ops.failFrom = callOf("rename"); }, wrCannotWrite,
       "output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FaultyFileOps ops;
    c.set(ops);
    ScopedFileOps use(ops);
    const TStatus status = screen_.SaveScreenFile(file, false);
    EXPECT_EQ(status.WriteResult(), c.result);
    EXPECT_THAT(status.Describe(), HasSubstr(c.reason));
    EXPECT_TRUE(SameLines(test::ReadBytes(file), "the old screen"));
    EXPECT_EQ(FolderContents(dir_.path()), std::vector<std::string>{"screen.sc1"});
  }
}

}  // namespace
}  // namespace tw
