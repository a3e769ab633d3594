// The chart window's screen files: the AutoPlot screen kept on closing,
// screens saved by name and loaded, and the custom-screen commands.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "base/FileOps.h"
#include "base/SafeFile.h"
#include "charting/ScreenFile.h"
#include "chartwin/ChartWindowFixture.h"
#include "settings/ChartDefaults.h"
#include "settings/SetupFile.h"
#include "support/CrLfText.h"
#include "support/FaultyFileOps.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ChartWindowTest;
using test::FaultyFileOps;
using test::ReadBytes;
using test::WriteBytes;

// Checks what reaches the disk when a chart window closes, saves or loads a screen, and what the
// user is told when that fails. The fixture points the screen directory at a temporary folder, so
// a test can act through the model and then read the resulting file directly. Files to load come
// from a second, independent window, which leaves the window under test untouched until it loads
// one. Failures are produced by installing faulty file operations for the length of a block. The
// later tests cover the state of the screen commands, the print switches and the code proposed for
// a picture.
class ScreenFilesTest : public ChartWindowTest {
 protected:
  // The folder must exist before a test saves, and DataPaths must name the same one that
  // ScreenPath builds on, or the tests would look where the model does not write.
  ScreenFilesTest() {
    fs::create_directories(dir / "screens");
    DataPaths[fkScreen] = (dir / "screens").string();
  }

  // The extension comes from the same file kind that selects the data path, so ScreenPath("Oils")
  // ends in "screens/Oils.sc1".
  fs::path ScreenPath(const std::string& name) const {
    return dir / "screens" / (name + DottedExtension(fkScreen));
  }
  // The file as the engine reads it back.
  TScreenFileRecord ReadBack(const fs::path& file) {
    // The checks here are EXPECT and not ASSERT, because a fatal assertion cannot be used in a
    // function that returns a value. After a failure the caller still gets a record, filled only
    // as far as the reading went.
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(file, bytes).ok()) << file;
    TScreenFileRecord record;
    EXPECT_TRUE(ReadScreenFile(std::move(bytes), record).ok()) << file;
    return record;
  }
  // The AutoPlot window with name 1's price chart drawn.
  void OpenAutoPlot() {
    // Closing writes "auto01" only for a window of this kind that also has a name, so both are set
    // up here.
    model.SetScreenKind(TScreenData::kAutoPlotScreen);
    Open(1);
  }
  // A screen file of two charts saved from another window, storing its
  // name or not.
  fs::path SavedScreen(const std::string& name, bool withoutName) {
    // The saver has its own surface, screen and tools, so the fixture's screen keeps its single
    // chart. It uses name 2 where the tests open name 1, which makes a successful load visible in
    // both the name and the chart count.
    test::TFakeSurface otherSurface{640, 480};
    TScreenData other{&otherSurface};
    TScreenTools otherTools{other};
    TPlotChartModel saver{other, otherTools, gen, loader};
    saver.SetScreenName(1, Name(2));
    saver.PlotIndicatorChart(1, 1);
    EXPECT_TRUE(other.SaveScreenFile(ScreenPath(name), withoutName).ok());
    return ScreenPath(name);
  }
};

TEST_F(ScreenFilesTest, ClosingTheAutoPlotWindowKeepsItsLayoutAndItemsWithoutTheName) {
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "no item shown" : "the price line shown");
    OpenAutoPlot();
    // Hiding the price line leaves a chart with no item shown, which must still be saved.
    if (empty) model.ShowItem("PRI", 0, false);
    ASSERT_EQ(model.ScreenIsEmpty(), empty);
    model.CloseQuery();
    const TScreenFileRecord saved = ReadBack(ScreenPath("auto01"));
    TScreenFileRecord shown;
    // The expected bytes are taken from the live screen with the same "without name" flag, so the
    // comparison covers the whole file and not just the fields checked singly.
    TakeScreenFileRecord(screen, true, shown);
    EXPECT_TRUE(saved.WithoutName);
    EXPECT_EQ(saved.Names[0].Name, "");
    // The file holds what the screen shows, its first name cleared.
    EXPECT_TRUE(ReadBytes(ScreenPath("auto01")) == ScreenFileBytes(shown));
    EXPECT_EQ(saved.Charts[0].Items[0].Price.Shown, !empty);
    EXPECT_TRUE(ui.messages.empty());
    // Without this the second round could pass by reading the file the first one left.
    fs::remove(ScreenPath("auto01"));
  }
}

// Two halves of one condition: first the right kind of screen with no name, then a name on a
// screen of another kind. Either alone must leave the folder empty.
TEST_F(ScreenFilesTest, ClosingAnyOtherWindowOrOneWithoutANameWritesNoScreen) {
  model.SetScreenKind(TScreenData::kAutoPlotScreen);
  model.CloseQuery();
  Open(1);
  model.SetScreenKind(25);
  model.CloseQuery();
  EXPECT_TRUE(fs::is_empty(dir / "screens"));
  EXPECT_TRUE(ui.messages.empty());
}

// Each step of the write failed in turn: the old "auto01" stays as it was
// and the user is told once why, or only a clean-up after the new file was
// in place failed; the window closes either way.
TEST_F(ScreenFilesTest, AFailedAutoPlotSaveKeepsTheOldFileSaysWhyOnceAndStillCloses) {
  // The old content need not be a valid screen, since it is only compared byte for byte.
  const std::string old = "the AutoPlot screen saved before";
  std::vector<std::string> calls;
  {
    OpenAutoPlot();
    // A run without failures records the file calls of one save. The loop below then fails each of
    // them by index, so it follows the save if its steps change.
    FaultyFileOps probe;
    ScopedFileOps installed(probe);
    model.CloseQuery();
    calls = probe.calls;
  }
  ASSERT_FALSE(calls.empty());
  int told = 0;
  for (int failing = 0; failing < static_cast<int>(calls.size()); ++failing) {
    const std::string at = "call " + std::to_string(failing) + " (" + calls[failing] + ")";
    // An earlier round may have replaced the file, so the old content is put back each time.
    WriteBytes(ScreenPath("auto01"), old);
    ui.messages.clear();
    FaultyFileOps ops;
    ops.failFrom = failing;
    {
      // The faulty operations are confined to this block, so the reads that follow are not meant
      // to go through them.
      ScopedFileOps installed(ops);
      model.CloseQuery();
    }
    model.Close();
    EXPECT_TRUE(model.Closing()) << at;
    // Changed content means the new file was already in place when the call failed, so the save
    // counts as done and no message is due.
    if (ReadBytes(ScreenPath("auto01")) != old) {
      EXPECT_TRUE(ui.messages.empty()) << at << ": a clean-up failed after the save";
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u) << at;
    ++told;
    EXPECT_EQ(ui.messages[0].heading, "Cannot Save Screen") << at;
    EXPECT_NE(ui.messages[0].text.find(ScreenPath("auto01").string()), std::string::npos) << at;
    EXPECT_NE(ui.messages[0].text.find("(input/output error)"), std::string::npos)
        << at << ": " << ui.messages[0].text;
  }
  // Guards against a run in which each round took the clean-up branch and no message was ever
  // checked.
  EXPECT_GT(told, 0);
}

TEST_F(ScreenFilesTest, AScreenIsSavedByAPlainNameOnly) {
  Open(1);
  struct Case {
    std::string name;
    bool saved;
  };
  // The refused names are an empty one, two with a separator, the parent directory and one with a
  // control character.
  const Case cases[] = {{"Oils", true}, {"", false},   {"../Oils", false},
                        {"a/b", false}, {"..", false}, {"tab\there", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    EXPECT_EQ(model.SaveScreenByName(c.name), c.saved);
    EXPECT_EQ(ui.messages.size(), c.saved ? 0u : 1u);
  }
  EXPECT_EQ(ReadBack(ScreenPath("Oils")).Names[0].Name, Name(1).Name);
  std::vector<std::string> files;
  // The walk starts above "screens", so a file written by "../Oils" one level up would be counted
  // too.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files.size(), 2u) << "the Companies file and Oils.sc1 only";

  // The name is valid this time and the folder is missing, so the refusal comes from the write and
  // the message must give the full path.
  DataPaths[fkScreen] = (dir / "gone").string();
  ui.messages.clear();
  EXPECT_FALSE(model.SaveScreenByName("Oils"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find((dir / "gone" / "Oils.sc1").string()), std::string::npos);
}

// A two-chart screen saved from a window, opened in another window as the
// Companies controller opens a custom screen, and saved again is the same
// file byte for byte, however often that is done.
TEST_F(ScreenFilesTest, ATwoChartScreenOpenedAndSavedAgainIsTheSameFile) {
  model.SetScreenName(1, Name(1));
  model.PlotIndicatorChart(1, 4);
  model.ShowGrids();
  screen.Prepare();
  ASSERT_TRUE(model.SaveScreenByName("two"));
  std::string previous = ReadBytes(ScreenPath("two"));
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    test::TFakeSurface otherSurface{640, 480};
    TScreenData other{&otherSurface};
    TScreenTools otherTools{other};
    TPlotChartModel window{other, otherTools, gen, loader};
    // Grids are hidden while the file loads and shown before the save, the order in which a custom
    // screen is opened.
    window.HideGrids();
    ASSERT_TRUE(window.LoadScreenFile(ScreenPath("two")));
    window.ShowGrids();
    ASSERT_TRUE(window.SaveScreenByName("two"));
    const std::string again = ReadBytes(ScreenPath("two"));
    EXPECT_TRUE(test::SameLines(again, previous));
    // Each round loads what the one before wrote, so a small change that builds up over several
    // saves is caught as well.
    previous = again;
  }
}

TEST_F(ScreenFilesTest, AScreenFileThatDoesNotReadIsToldOnceAndChangesNothing) {
  Open(1);
  const fs::path good = SavedScreen("good", false);
  const std::string bytes = ReadBytes(good);
  // Both damaged files are cut from a good one, so their length is the only thing wrong with them.
  WriteBytes(ScreenPath("short"), bytes.substr(0, 99));
  WriteBytes(ScreenPath("half"), bytes.substr(0, bytes.size() / 2));
  struct Case {
    const char* what;
    fs::path file;
    int error;  // an errno the file's opening fails with; 0 none
  };
  const Case cases[] = {{"99 bytes", ScreenPath("short"), 0},
                        {"cut in half", ScreenPath("half"), 0},
                        {"not to be read", good, EACCES}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    FaultyFileOps ops;
    if (c.error != 0) {
      // Failing from call 0 makes the opening itself fail, although the file is intact.
      ops.failFrom = 0;
      ops.error = c.error;
    }
    {
      ScopedFileOps installed(ops);
      EXPECT_FALSE(model.LoadScreenFile(c.file));
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(c.file.string()), std::string::npos);
    // A partly applied load would show here, as the good file holds two charts and name 2.
    EXPECT_EQ(screen.SafeCount(), 1);
    EXPECT_EQ(screen.Names[1].Record().Name, Name(1).Name);
  }
  ui.messages.clear();
  EXPECT_FALSE(model.LoadScreenFile(ScreenPath("missing"))) << "silently";
  // The file refused above with EACCES loads once the normal operations are back, so its content
  // was not the cause.
  EXPECT_TRUE(model.LoadScreenFile(good));
  EXPECT_EQ(screen.SafeCount(), 2);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScreenFilesTest, LoadScreenTakesTheChosenFileAskingANameWhenItStoresNone) {
  Open(1);
  const fs::path named = SavedScreen("named", false);
  const fs::path unnamed = SavedScreen("unnamed", true);
  std::string chosen;
  // The lambda holds a reference, so assigning to chosen changes the answer to the next
  // LoadScreen. An empty string means that nothing was picked.
  model.Links.ChooseSavedScreen = [&chosen] { return chosen; };

  // None chosen, as in this edition: nothing changes, nor with Save.
  const std::string before = ScreenFileBytes([this] {
    TScreenFileRecord record;
    TakeScreenFileRecord(screen, false, record);
    return record;
  }());
  model.LoadScreen();
  model.SaveScreen();
  TScreenFileRecord after;
  TakeScreenFileRecord(screen, false, after);
  EXPECT_EQ(ScreenFileBytes(after), before);

  chosen = named.string();
  model.LoadScreen();
  // A stored name is used as it is, without asking.
  EXPECT_EQ(names.asked, 0);
  EXPECT_EQ(screen.Names[1].Record().Name, Name(2).Name);
  EXPECT_EQ(screen.SafeCount(), 2);
  EXPECT_EQ(model.ScreenFile().FileName, "named.sc1");
  EXPECT_EQ(model.ScreenFile().StoredName, Name(2).Name);

  chosen = unnamed.string();
  // The name dialog now answers as if cancelled. The question is asked once, and the earlier
  // screen stays.
  names.ok = false;
  model.LoadScreen();
  EXPECT_EQ(names.asked, 1);
  EXPECT_EQ(model.ScreenFile().FileName, "named.sc1") << "Cancel loads nothing";
  names.ok = true;
  names.chosen = Name(3);
  model.LoadScreen();
  EXPECT_EQ(screen.Names[1].Record().Name, Name(3).Name);
  EXPECT_EQ(screen.Chart(1).Settings().ActiveName, 1);
  EXPECT_TRUE(screen.Chart(1).Settings().Drawable);
  EXPECT_EQ(model.ScreenFile().FileName, "unnamed.sc1");
  // The name the user gave goes to the screen, but StoredName still reports what the file holds,
  // which is none.
  EXPECT_EQ(model.ScreenFile().StoredName, "");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScreenFilesTest, TheSavedScreenCommandsSayThatThisEditionKeepsNone) {
  Open(1);
  const TChartItem items[] = {TChartItem::LoadScreen, TChartItem::SaveScreen,
                              TChartItem::DeleteScreen};
  for (TChartItem item : items) {
    EXPECT_FALSE(Enabled(item));
    EXPECT_EQ(model.Item(item).Hint, "Saved screens are not part of this edition");
  }
  model.Links.ChooseSavedScreen = [] { return std::string(); };
  // Setting the link alone does not refresh the commands, so their states are worked out again
  // before the check.
  model.UpdateItemStates();
  EXPECT_TRUE(Enabled(TChartItem::LoadScreen)) << "a window that can pick a saved screen loads it";
  EXPECT_FALSE(Enabled(TChartItem::SaveScreen));
}

TEST_F(ScreenFilesTest, TheFirstCustomScreenEntryReadsEmptyAndIsDisabled) {
  model.ScreenMenuEntries();
  EXPECT_EQ(model.Item(TChartItem::CustomScreen1).Caption, "1: <Empty>");
  EXPECT_FALSE(Enabled(TChartItem::CustomScreen1));
}

TEST_F(ScreenFilesTest, ThePrintSwitchesAreTheChartDefaultsOfEveryWindowMadeAfterwards) {
  for (const bool on : {true, false}) {
    // Cleared in each round, so the check below proves that this round's toggles marked the
    // settings as changed.
    SetupFile().Changed(scPresentation) = false;
    if (Ticked(TChartItem::PrintLandscape) != on) model.TogglePrintLandscape();
    if (Ticked(TChartItem::PrintColour) != on) model.TogglePrintColour();
    EXPECT_EQ(ChartDefaults.Landscape, on ? 1 : 0);
    EXPECT_EQ(ChartDefaults.Color, on ? 1 : 0);
    EXPECT_TRUE(SetupFile().Changed(scPresentation));
    // A model built after the toggles must start from the new defaults, without any toggling of
    // its own.
    TPlotChartModel later{screen, tools, gen, loader};
    EXPECT_EQ(later.Item(TChartItem::PrintLandscape).Checked, on);
    EXPECT_EQ(later.Item(TChartItem::PrintColour).Checked, on);
  }
}

TEST_F(ScreenFilesTest, APictureNamesTheFirstFourCharactersOfTheActiveNamesCode) {
  EXPECT_EQ(model.ChartActiveCode(), "");
  TNameRecord name = Name(1);
  // Longer codes are cut to four characters, shorter ones are kept whole, and a slash passes
  // through unchanged.
  for (const auto& [code, proposed] : std::vector<std::pair<std::string, std::string>>{
           {"ABCDE1", "ABCD"}, {"AB", "AB"}, {"A/B", "A/B"}}) {
    name.Code = code;
    model.SetScreenName(1, name);
    EXPECT_EQ(model.ChartActiveCode(), proposed);
  }
}

}  // namespace
}  // namespace tw
