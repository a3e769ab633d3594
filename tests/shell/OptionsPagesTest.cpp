// The rules of the Operation and Presentation options pages: what each
// change stores, which flags it raises and what it does at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OptionsFakes.h"
#include "base/CurrentFile.h"
#include "base/ScriptedUiPort.h"
#include "settings/MasterFiles.h"
#include "settings/OptPresentation.h"
#include "settings/SettingsTestEnv.h"
#include "shell/OptionsDeleRules.h"
#include "shell/OptionsFontsRules.h"
#include "shell/OptionsInfoRules.h"
#include "shell/OptionsMarginsRules.h"
#include "shell/OptionsMiscPresRules.h"
#include "shell/OptionsOpenSaveRules.h"
#include "shell/OptionsPathsRules.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Both hosts are given the one services fake, so a call made by either page lands in the same
// recorded list. Members are built in the order they are declared, so services has to stand above
// the hosts that take it.
struct PagesEnv {
  test::SettingsEnv env;
  test::FakeOptionsServices services;
  TOperOptionsHost oper{services};
  TPresOptionsHost pres{services};

  // The current files are globals that outlive a test, so the three kinds are forgotten here.
  // Otherwise a file loaded by an earlier case would still enable lock boxes or date fields. Each
  // host is then shown once before any rule acts on it.
  PagesEnv() {
    for (int kind : {fkPortfolio, fkCompanies, fkBank}) ForgetCurrent(kind);
    oper.Shown();
    pres.Shown();
  }
  // Makes the folder on disk, because the path rules accept only folders that exist. Asking for a
  // name twice is harmless: create_directories accepts a folder that is already there.
  std::string Folder(const std::string& name) {
    const fs::path path = env.documents.path() / name;
    fs::create_directories(path);
    return path.string();
  }
};

// Leave returns the text the box should hold and reports through its reference argument whether
// the typed text was accepted. Refused text gives back the stored folder and leaves DataPaths
// alone. A trailing separator is accepted but not kept, so "Money/" is stored as "Money".
TEST(OptionsPathsPage, ATypedFolderMustBeAnExistingAbsoluteFolder) {
  struct Case {
    const char* name;
    std::string typed;
    bool valid;
    std::string stored;
  };
  PagesEnv e;
  const std::string good = e.Folder("Money");
  const std::string stored = DataPaths[fkPortfolio];
  const Case cases[] = {
      {"existing", good, true, good},
      {"trailing separator", good + "/", true, good},
      {"empty", "", false, stored},
      {"relative", "Money", false, stored},
      {"missing", good + "/nowhere", false, stored},
  };
  for (const auto& c : cases) {
    // Accepted cases overwrite the folder, so it is put back first. Without this the refused cases
    // would find the folder of an earlier case where they expect the original one.
    DataPaths[fkPortfolio] = stored;
    e.env.port.messages.clear();
    // Starts as true, so a refused case passes only if Leave itself sets it to false.
    bool valid = true;
    EXPECT_EQ(TOptionsPathsRules(e.oper).Leave(fkPortfolio, c.typed, valid), c.stored) << c.name;
    EXPECT_EQ(valid, c.valid) << c.name;
    EXPECT_EQ(DataPaths[fkPortfolio], c.stored) << c.name;
    if (c.valid) {
      EXPECT_TRUE(e.env.port.messages.empty()) << c.name;
    } else {
      // An assertion that stops the test, since the next lines read the first message and would
      // run past an empty list.
      ASSERT_EQ(e.env.port.messages.size(), 1u) << c.name;
      EXPECT_EQ(e.env.port.messages[0].heading, "No Such Folder");
      EXPECT_EQ(e.env.port.messages[0].text, c.typed + "\r\rThis folder does not exist.");
    }
  }
}

// Browsed stores the chosen folder and raises Folders; the Companies folder also raises
// NamesIndex. The Miscellaneous folder takes the screen, watch, index and web folders along with
// it, and still raises Folders alone.
TEST(OptionsPathsPage, EachFolderRaisesItsFlagsAndMiscellaneousMovesFourMore) {
  struct Case {
    int kind;
    TOperFlags flags;
  } cases[] = {
      {fkPortfolio, {.Folders = true}},
      {fkBank, {.Folders = true}},
      {fkCompanies, {.Folders = true, .NamesIndex = true}},
      {fkMiscellaneous, {.Folders = true}},
  };
  for (const auto& c : cases) {
    PagesEnv e;
    const std::string folder = e.Folder("New");
    TOptionsPathsRules(e.oper).Browsed(c.kind, folder);
    EXPECT_EQ(e.oper.Flags, c.flags) << c.kind;
    EXPECT_EQ(DataPaths[c.kind], folder);
    // The comparison works in both directions: the four folders must equal the new one for
    // Miscellaneous and must differ from it for the other kinds.
    for (int moved : {fkScreen, fkWatch, fkIndex, fkWeb})
      EXPECT_EQ(DataPaths[moved] == folder, c.kind == fkMiscellaneous) << c.kind;
    // With the flags cleared, choosing the folder that is already stored must raise nothing, since
    // flags stand for changes and not for visits.
    e.oper.Flags = {};
    TOptionsPathsRules(e.oper).Browsed(c.kind, folder);
    EXPECT_FALSE(e.oper.Flags.Any()) << "the same folder again";
  }
  // Enter goes round three boxes, Portfolio to Bank to Companies and back to Portfolio, while
  // Miscellaneous stays where it is.
  EXPECT_EQ(TOptionsPathsRules::NextOnEnter(fkPortfolio), fkBank);
  EXPECT_EQ(TOptionsPathsRules::NextOnEnter(fkBank), fkCompanies);
  EXPECT_EQ(TOptionsPathsRules::NextOnEnter(fkCompanies), fkPortfolio);
  EXPECT_EQ(TOptionsPathsRules::NextOnEnter(fkMiscellaneous), fkMiscellaneous);
}

// An index that fits no list entry becomes 0, the "-" entry, whether it is too high or negative.
// Clamping writes to the settings but raises no flag, because the user has changed nothing.
TEST(OptionsOpenSavePage, WindowIndexesOutsideTheirListsBecomeNone) {
  PagesEnv e;
  MiscOper.PortWindow = 9;
  MiscOper.CompWindow = 3;  // the Results window is not in this edition
  MiscOper.BankWindow = -1;
  TOptionsOpenSaveRules::ClampWindows();
  EXPECT_EQ(MiscOper.PortWindow, 0);
  EXPECT_EQ(MiscOper.CompWindow, 0);
  EXPECT_EQ(MiscOper.BankWindow, 0);
  // Three items make 0 to 2 the valid indexes, so the 3 stored above is the first one outside the
  // list.
  EXPECT_EQ(CompWindowItems(), (std::vector<std::string>{"-", "Enter Prices", "Enter Names"}));
  EXPECT_FALSE(e.oper.Flags.Any()) << "filling is no change";

  TOptionsOpenSaveRules rules(e.oper);
  // The setting itself is handed over and changed in place, so the one method can serve each of
  // the window lists.
  rules.SetWindow(MiscOper.PortWindow, 4);
  EXPECT_EQ(MiscOper.PortWindow, 4);
  EXPECT_TRUE(e.oper.Flags.Settings);
}

// The list starts with "-" for no file, followed by the portfolio files in order. The extension
// matches in either case, so "Demo.AC7" is offered, and "notes.txt" is left out.
TEST(OptionsOpenSavePage, TheSampleListOffersThePortfolioFilesAndStoresNoneAsEmpty) {
  PagesEnv e;
  DataPaths[fkPortfolio] = e.Folder("Ports");
  for (const char* name : {"zeta.ac7", "Demo.AC7", "notes.txt"})
    std::ofstream(fs::path(DataPaths[fkPortfolio]) / name) << "x";
  // Stored in lower case on purpose: it must still be found as "Demo.AC7" at index 1, so the
  // lookup ignores case.
  MiscOper.SampleFile = "demo.ac7";
  const auto files = TOptionsOpenSaveRules::SampleFiles();
  EXPECT_EQ(files, (std::vector<std::string>{"-", "Demo.AC7", "zeta.ac7"}));
  EXPECT_EQ(TOptionsOpenSaveRules::SampleIndex(files), 1);

  // The dash exists only on the page. Storing it as an empty name keeps "-" from being taken for a
  // file name later.
  TOptionsOpenSaveRules(e.oper).SetSampleFile("-");
  EXPECT_EQ(MiscOper.SampleFile, "");
  EXPECT_TRUE(e.oper.Flags.Settings);
}

// Source 0 means manual, so updating by hand applies and there is nothing to explain. With another
// source, such as 2, it is off and the hint gives the reason.
TEST(OptionsMiscOperPage, ManualUpdatingAppliesOnlyWithoutANormalSource) {
  PagesEnv e;
  MasterFiles.CurrentSource = 0;
  EXPECT_TRUE(TOptionsOpenSaveRules::ManualUpdating());
  EXPECT_EQ(TOptionsOpenSaveRules::ManualUpdatingHint(), "");
  MasterFiles.CurrentSource = 2;
  EXPECT_FALSE(TOptionsOpenSaveRules::ManualUpdating());
  EXPECT_EQ(TOptionsOpenSaveRules::ManualUpdatingHint(),
            "Applicable only if Normal Download Source is set to Manual");
  // The source is a global setting, so it goes back to 0 for the tests that follow.
  MasterFiles.CurrentSource = 0;
}

// A lock box shows the loaded file's name and can be used only while a file of its kind is loaded;
// otherwise it shows a dash and is disabled.
TEST(OptionsInfoPage, LockBoxesFollowTheLoadedFiles) {
  PagesEnv e;
  test::LoadAsCurrent(fkCompanies, "rpi");
  EXPECT_EQ(TOptionsInfoRules::LockCaption(fkPortfolio), "  -");
  EXPECT_FALSE(TOptionsInfoRules::LockEnabled(fkPortfolio));
  EXPECT_EQ(TOptionsInfoRules::LockCaption(fkCompanies), "  rpi.pr7");
  EXPECT_TRUE(TOptionsInfoRules::LockEnabled(fkCompanies)) << "index files lock like any other";

  TOptionsInfoRules rules(e.oper);
  // No portfolio is loaded, so this must do nothing. The checks below compare the whole flag set
  // and the whole call list, and so would also catch a flag or a call left by this attempt.
  rules.SetLocked(fkPortfolio, true);
  EXPECT_FALSE(Current(fkPortfolio).Locked);
  rules.SetLocked(fkCompanies, true);
  EXPECT_TRUE(Current(fkCompanies).Locked);
  EXPECT_EQ(e.oper.Flags, (TOperFlags{.NamesIndex = true, .CompData = true}));
  EXPECT_EQ(e.services.calls, Calls{"ShowCurrentFile 2"});
}

// The total file is named inside the Portfolio, in its single-byte text.
TEST(OptionsInfoPage, TheTotalFileListNamesTheFilesAsThePortfolioSpellsThem) {
  // The names on disk are UTF-8 and the list is single-byte: the two bytes C3 A9 come back as the
  // one byte E9. The third name has letters with no place in that text, so it is not offered, as
  // the Portfolio could not spell it.
  PagesEnv e;
  DataPaths[fkCompanies] = e.Folder("Comps");
  for (const char* name : {"zeta.pr7", "Caf\xC3\xA9.PR7", "Łódź.pr7", "notes.txt"})
    std::ofstream(fs::path(DataPaths[fkCompanies]) / name) << "x";
  EXPECT_EQ(TOptionsInfoRules::TotalFiles(),
            (std::vector<std::string>{"-", "Caf\xE9.PR7", "zeta.pr7"}));
}

// ChooseTotalFile returns the name the box should show. A full file is refused with a message and
// the box falls back to "-", which still counts as a change because the former "totals.pr7" is
// dropped. The same name in other capitals is no change, and an empty choice gives back the
// current name.
TEST(OptionsInfoPage, AFullCompaniesFileIsRefusedAsTheTotalFile) {
  struct Case {
    const char* chosen;
    std::string shown;
    bool changed;
    bool told;
  } cases[] = {
      {"big.pr7", "-", true, true},
      {"small.pr7", "small.pr7", true, false},
      {"TOTALS.PR7", "TOTALS.PR7", false, false},
      {"", "totals.pr7", false, false},
  };
  for (const auto& c : cases) {
    PagesEnv e;
    test::LoadAsCurrent(fkPortfolio, "mine");
    e.services.fullFiles = {"big.pr7"};
    TOptionsInfoRules rules(e.oper);
    // Filling comes before choosing. The two cases without a change also prove that filling raises
    // no PortData flag of its own.
    rules.FillTotalFile();
    EXPECT_EQ(rules.ChooseTotalFile(c.chosen), c.shown) << c.chosen;
    EXPECT_EQ(e.oper.Flags.PortData, c.changed) << c.chosen;
    ASSERT_EQ(e.env.port.messages.size(), c.told ? 1u : 0u) << c.chosen;
    if (c.told) {
      EXPECT_EQ(e.env.port.messages[0].heading, "File Full");
      EXPECT_EQ(e.env.port.messages[0].text,
                "The Companies file [big.pr7] is already full.\r\rEither select another existing "
                "Companies file or start a new Companies file (eg. totals2.pr7).");
    }
  }
}

// With the apply-to-all box on, the shared date shows even when no file is loaded. With it off,
// the loaded file's own date shows, here 01Jan20 in place of the shared 03Mar03. With neither, the
// field is empty and disabled.
TEST(OptionsDelePage, TheDateShownFollowsTheApplyToAllBoxAndTheLoadedFile) {
  struct Case {
    const char* name;
    bool loaded;
    bool same;
    bool enabled;
    std::string shown;
  } cases[] = {
      {"for all files", false, true, true, "03Mar03"},
      {"the loaded file's own", true, false, true, "01Jan20"},
      {"no file", false, false, false, ""},
  };
  for (const auto& c : cases) {
    PagesEnv e;
    if (c.loaded) test::LoadAsCurrent(fkPortfolio, "mine");
    DeletionDates.DiviDate = "03Mar03";
    DeletionDates.SameDiviDate = c.same;
    TOptionsDeleRules rules(e.oper);
    rules.Fill();
    EXPECT_EQ(TOptionsDeleRules::Enabled(TOptionsDeleRules::Dividends), c.enabled) << c.name;
    EXPECT_EQ(TOptionsDeleRules::Shown(TOptionsDeleRules::Dividends), c.shown) << c.name;
    EXPECT_FALSE(e.oper.Flags.Any()) << c.name;
  }
}

TEST(OptionsDelePage, ADateOrItsBoxRaisesItsKindsFlag) {
  PagesEnv e;
  TOptionsDeleRules rules(e.oper);
  // Leaving the field with the date it already had is no edit, so no flag may be raised.
  rules.LeaveDate(TOptionsDeleRules::BankEntries, DeletionDates.BankDate);
  EXPECT_FALSE(e.oper.Flags.Any());
  rules.LeaveDate(TOptionsDeleRules::BankEntries, "07Jul07");
  EXPECT_EQ(e.oper.Flags, TOperFlags{.BankData = true});
  EXPECT_TRUE(e.oper.BankDateChanged);
  // No portfolio is loaded, so once the shared date is turned off there is none to show and the
  // returned text is empty. The change still raises the portfolio's flag and its date marker.
  EXPECT_EQ(rules.SetSame(TOptionsDeleRules::Dividends, false), "");
  EXPECT_TRUE(e.oper.Flags.PortData);
  EXPECT_TRUE(e.oper.DiviDateChanged);
}

// Whichever size is set wins and the other gives way. From body 10 and title 18, a title of 8
// pulls the body down to 8, and a body of 20 pushes the title up to 20. A size that keeps the
// order leaves the other alone.
TEST(OptionsFontsPage, TheTitleIsNeverSmallerThanTheBodyText) {
  struct Case {
    const char* name;
    bool title;
    int size;
    int titleAfter;
    int mainAfter;
  } cases[] = {
      {"title 8 lowers the font", true, 8, 8, 8},
      {"title 24 leaves the font", true, 24, 24, 10},
      {"main 20 raises the title", false, 20, 20, 20},
      {"main 12 leaves the title", false, 12, 18, 12},
  };
  for (const auto& c : cases) {
    PagesEnv e;
    ReportFont.Size = 10;
    ReportFonts.TitleSize = 18;
    TOptionsFontsRules rules(e.pres);
    c.title ? rules.SetTitleSize(c.size) : rules.SetMainSize(c.size);
    EXPECT_EQ(ReportFonts.TitleSize, c.titleAfter) << c.name;
    EXPECT_EQ(ReportFont.Size, c.mainAfter) << c.name;
    EXPECT_TRUE(e.pres.Flags.Settings) << c.name;
  }
}

// LeaveZoom returns the text for the box, so a bad entry is replaced by the zoom in force. Both
// ends of the range are accepted, 99.6 rounds to 100, and 59, 161, letters or nothing keep 90.
TEST(OptionsFontsPage, ZoomIsTakenFrom60To160) {
  struct Case {
    const char* typed;
    int zoom;
  } cases[] = {{"160", 160}, {"60", 60},  {"99.6", 100}, {"161", 90},
               {"59", 90},   {"abc", 90}, {"", 90}};
  for (const auto& c : cases) {
    PagesEnv e;
    ReportFonts.Zoom = 90;
    EXPECT_EQ(TOptionsFontsRules(e.pres).LeaveZoom(c.typed), std::to_string(c.zoom)) << c.typed;
    EXPECT_EQ(ReportFonts.Zoom, c.zoom) << c.typed;
    // Settings is raised only when the zoom differs from the 90 it started with.
    EXPECT_EQ(e.pres.Flags.Settings, c.zoom != 90) << c.typed;
  }
}

// The list index is the digit count less 4. A stored 12 is first cut to 9 and gives index 5, and
// index 2 stores 6 digits. Filling may correct the stored count without raising a flag.
TEST(OptionsMarginsPage, ColumnDigitsAndNameWidthStayInTheirRanges) {
  PagesEnv e;
  ReportMargins.ValueDigits = 12;
  EXPECT_EQ(TOptionsMarginsRules::FillValueIndex(), 5);
  EXPECT_EQ(ValueDigitItems()[5], "999,999,999");
  EXPECT_EQ(ReportMargins.ValueDigits, 9);
  ReportMargins.ValueDigits = 1;
  EXPECT_EQ(TOptionsMarginsRules::FillValueIndex(), 0);
  EXPECT_FALSE(e.pres.Flags.Any());

  TOptionsMarginsRules rules(e.pres);
  rules.SetValueIndex(2);
  EXPECT_EQ(ReportMargins.ValueDigits, 6);
  // Name widths are held between 12 and 24, so 30 becomes 24 and 3 becomes 12 instead of being
  // refused.
  rules.SetNameChars(30);
  EXPECT_EQ(ReportMargins.NameChars, 24);
  rules.SetNameChars(3);
  EXPECT_EQ(ReportMargins.NameChars, 12);
  EXPECT_TRUE(e.pres.Flags.Settings);
}

// Each change is a lambda without captures, so it fits a plain function pointer. The on/off cases
// flip the value in force, which makes them real changes whatever the preset is. Hints and the
// title font call no service but ask for a redraw, and setting the same bar again does nothing at
// all.
TEST(OptionsMiscPresPage, EachSettingHasItsImmediateEffectOnce) {
  struct Case {
    const char* name;
    void (*change)(TOptionsMiscPresRules&);
    Calls effect;
    TPresFlags flags;
  } cases[] = {
      {"tabbed bars", [](auto& r) { r.SetToolBar(1); }, {"SetToolBarStyle 1"}, {.Settings = true}},
      {"file bar at the bottom",
       [](auto& r) { r.SetFileBar(3); },
       {"SetFileBarStyle 3"},
       {.Settings = true}},
      {"system colours",
       [](auto& r) { r.SetSystemColors(!MiscPres.SystemColors); },
       {"RunHintHandler"},
       {.Settings = true}},
      {"smart scroll",
       [](auto& r) { r.SetScroll(!MiscPres.Scroll); },
       {"ApplySmartScroll"},
       {.Settings = true}},
      {"show all",
       [](auto& r) { r.SetAllSecurities(!MiscPres.AllSecurities); },
       {"ApplyShowAllSecurities"},
       {.Settings = true}},
      {"total",
       [](auto& r) { r.SetTotal(!MiscPres.Total); },
       {"RefreshPortfolioUpdate"},
       {.Settings = true}},
      {"hints", [](auto& r) { r.SetHint(!MiscPres.Hint); }, {}, {.Settings = true, .Redraw = true}},
      {"title font",
       [](auto& r) {
         r.SetTitleFont({"Serif", 0, 14});
       },
       {},
       {.Settings = true, .Redraw = true}},
      {"the same bar again", [](auto& r) { r.SetToolBar(MiscPres.ToolBar); }, {}, {}},
  };
  for (const auto& c : cases) {
    PagesEnv e;
    TOptionsMiscPresRules rules(e.pres);
    c.change(rules);
    // Whole lists are compared, so an effect that runs twice fails just as a missing one does.
    EXPECT_EQ(e.services.calls, c.effect) << c.name;
    EXPECT_EQ(e.pres.Flags, c.flags) << c.name;
  }
  EXPECT_EQ(TOptionsMiscPresRules::HintBoxHint(true),
            "Show this hint here at control or at bottom of screen");
  EXPECT_EQ(TOptionsMiscPresRules::HintBoxHint(false),
            "Show this hint at control or here at bottom of screen");
}

TEST(OptionsMiscPresPage, ResetTakesThePresetsAndReappliesTheirEffects) {
  PagesEnv e;
  // Moved away from their presets first, so that Reset has something to undo.
  MiscPres.ToolBar = 1;
  MiscPres.FileBar = 2;
  TitleFont.Size = 30;
  TOptionsMiscPresRules(e.pres).Reset();
  TOptMiscPres presets;
  PresetMiscPresentation(presets);
  EXPECT_EQ(MiscPres, presets);
  // The order counts here: the file bar is styled before the tool bar, and the hint handler runs
  // last. The refresh that follows a change of the total setting is not among these calls.
  EXPECT_EQ(e.services.calls,
            (Calls{"SetFileBarStyle 0", "SetToolBarStyle 0", "ApplyShowAllSecurities",
                   "ApplySmartScroll", "RunHintHandler"}));
  EXPECT_TRUE(e.pres.Flags.Settings);
}

}  // namespace
}  // namespace tw
