/*
 * Drives TGenSwitch through its public calls and checks the callback slots that fire, the security
 * it remembers, the title sent to the main window and the names dialog it shows or hides. FireAll
 * and AssignAll work as a pair: the first makes the calls, the second records them as text and
 * returns the log they must give. Tests of slots and the dialog use a bare TGenSwitch; those that
 * need documents or a main window take a GenSwitchEnv, which wires in the fakes.
 */
#include <gtest/gtest.h>

#include "base/Edition.h"
#include "services/GenSwitch.h"
#include "services/GenSwitchTestSupport.h"

namespace tw {
namespace {

using test::GenSwitchEnv;

// Fires every operation once, with recognisable arguments.
void FireAll(TGenSwitch& gen) {
  // ClearStatusBar also forgets the current security, so it has to run before SetCurrentSecurity:
  // in this order FireAll ends with Acme and ACM remembered, which the tests below rely on.
  gen.ClearStatusBar();
  gen.ClearPositions();
  gen.FileModified(1);
  gen.SetPrintEnabled(true);
  gen.SetSpecifyEnabled(true, 4610);
  gen.ShowCurrentFile(2);
  gen.SetReportHelpKind(9);
  gen.ShowKindPage(3);
  gen.SetFileBarStyle(2);
  gen.UpdateMenus();
  gen.SetBusy(true);
  gen.SetToolBarStyle(1);
  gen.ShowBalanceText("1,234.56");
  gen.ShowStatusText("caption", "hint");
  gen.SetCurrentSecurity("Acme", "ACM", 1);
  gen.ShowGridPosition(3, 10, 500);
  gen.ShowGridPosition2(4, 11, -9999);
}

// Fills every firing slot with a recorder.
std::vector<std::string> AssignAll(TGenSwitch& gen, std::vector<std::string>& log) {
  // The slots capture note by copy, but note holds log by reference, so they go on writing to the
  // caller's vector after this function returns. The vector must live as long as gen can still
  // fire.
  auto note = [&log](std::string text) { log.push_back(std::move(text)); };
  gen.OnClearStatus = [=] { note("ClearStatus"); };
  gen.OnClearPositions = [=] { note("ClearPositions"); };
  gen.OnFileModified = [=](int kind) { note("FileModified " + std::to_string(kind)); };
  gen.OnPrintEnabled = [=](bool on) { note("PrintEnabled " + std::to_string(on)); };
  gen.OnSpecifyEnabled = [=](bool on, int help) {
    note("SpecifyEnabled " + std::to_string(on) + " " + std::to_string(help));
  };
  gen.OnShowCurrentFile = [=](int kind) { note("ShowCurrentFile " + std::to_string(kind)); };
  gen.OnReportHelpKind = [=](int kind) { note("ReportHelpKind " + std::to_string(kind)); };
  gen.OnShowKindPage = [=](int kind) { note("ShowKindPage " + std::to_string(kind)); };
  gen.OnFileBarStyle = [=](int style) { note("FileBarStyle " + std::to_string(style)); };
  gen.OnUpdateMenus = [=] { note("UpdateMenus"); };
  gen.OnBusy = [=](bool busy) { note("Busy " + std::to_string(busy)); };
  gen.OnToolBarStyle = [=](int style) { note("ToolBarStyle " + std::to_string(style)); };
  gen.OnBalanceText = [=](const std::string& text) { note("BalanceText " + text); };
  gen.OnStatusText = [=](const std::string& caption, const std::string& hint) {
    note("StatusText " + caption + " " + hint);
  };
  gen.OnCurrentSecurity = [=](const std::string& name, const std::string& code, int kind) {
    note("CurrentSecurity " + name + " " + code + " " + std::to_string(kind));
  };
  gen.OnGridPosition = [=](int row, int count, int maximum) {
    note("GridPosition " + std::to_string(row) + " " + std::to_string(count) + " " +
         std::to_string(maximum));
  };
  gen.OnGridPosition2 = [=](int row, int count, int maximum) {
    note("GridPosition2 " + std::to_string(row) + " " + std::to_string(count) + " " +
         std::to_string(maximum));
  };
  // Listed in the order of the calls in FireAll, not of the assignments above; a changed argument
  // or a new call there needs the same change here.
  return {"ClearStatus",
          "ClearPositions",
          "FileModified 1",
          "PrintEnabled 1",
          "SpecifyEnabled 1 4610",
          "ShowCurrentFile 2",
          "ReportHelpKind 9",
          "ShowKindPage 3",
          "FileBarStyle 2",
          "UpdateMenus",
          "Busy 1",
          "ToolBarStyle 1",
          "BalanceText 1,234.56",
          "StatusText caption hint",
          "CurrentSecurity Acme ACM 1",
          "GridPosition 3 10 500",
          "GridPosition2 4 11 -9999"};
}

TEST(GenSwitch, EachFiringReachesItsOwnSlotWithItsArguments) {
  TGenSwitch gen;
  std::vector<std::string> log;
  const std::vector<std::string> expected = AssignAll(gen, log);
  FireAll(gen);
  EXPECT_EQ(log, expected);
}

TEST(GenSwitch, BeforeTheMainWindowNothingFiresButTheSecurityIsStillForgotten) {
  TGenSwitch gen;
  FireAll(gen);  // no slot assigned: nothing to call, nothing to crash
  EXPECT_EQ(gen.CurrentSecurityName, "Acme");
  gen.ClearStatusBar();
  EXPECT_EQ(gen.CurrentSecurityName, "");
  EXPECT_EQ(gen.CurrentSecurityCode, "");
}

TEST(GenSwitch, OnceClosingNothingFiresAndTheSecurityStaysAsItWas) {
  TGenSwitch gen;
  std::vector<std::string> log;
  AssignAll(gen, log);
  gen.SetCurrentSecurity("Acme", "ACM", 1);
  log.clear();
  gen.Closing = true;
  FireAll(gen);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(gen.CurrentSecurityName, "Acme");
  EXPECT_EQ(gen.CurrentSecurityCode, "ACM");
  // A different name is needed: FireAll also sets Acme, so its values alone would not show whether
  // a set was let through.
  gen.SetCurrentSecurity("Other", "OTH", 1);
  EXPECT_EQ(gen.CurrentSecurityName, "Acme");
}

TEST(GenSwitch, FileModifiedMarksOnlyALoadedKindUnsaved) {
  GenSwitchEnv env;
  test::EditCurrent(fkPortfolio, [&](TCurrentFile& f) { f.Loaded = true; });
  env.gen.FileModified(fkPortfolio);
  // Bank gets the same call but was not marked Loaded, so its Saved flag has to stay true.
  env.gen.FileModified(fkBank);
  EXPECT_FALSE(Current(fkPortfolio).Saved);
  EXPECT_TRUE(Current(fkBank).Saved);
}

TEST(GenSwitch, TitleProgressShowsTheCountersOrTheDisplayName) {
  GenSwitchEnv env;
  struct Case {
    int n, m;
    std::string title;
  };
  // A negative m drops the second counter, and a negative n gives the display name even when m is
  // 5. Zero is an ordinary count, so 3 and -1 give [3] but 0 and 0 give [0:0].
  const Case cases[] = {
      {3, -1, Edition().ShortCode + "  [3]"},
      {3, 7, Edition().ShortCode + "  [3:7]"},
      {0, 0, Edition().ShortCode + "  [0:0]"},
      {-1, 5, Edition().DisplayName},
  };
  for (const Case& c : cases) {
    env.gen.ShowTitleProgress(c.n, c.m);
    EXPECT_EQ(env.mainForm.title, c.title) << c.n << ":" << c.m;
  }
}

class FakeDialog : public TFloatingDialog {
 public:
  bool shown = false;
  void ShowAndRepaint() override { shown = true; }
  void Hide() override { shown = false; }
  bool IsActive() const override { return shown; }
};

TEST(GenSwitch, NamesDialogAskedForWhileMinimisedAppearsOnRestore) {
  TGenSwitch gen;
  EXPECT_FALSE(gen.EnterNamesDlgActive());  // no dialog yet
  FakeDialog dialog;
  gen.EnterNamesDlg = &dialog;
  gen.Minimised = true;
  gen.SetMinimised();
  // While minimised the request is only remembered: the dialog stays unseen and NamesDlgHidden is
  // false, until SetRestored shows it.
  gen.ShowEnterNamesDlg();
  EXPECT_FALSE(dialog.shown);
  EXPECT_FALSE(gen.NamesDlgHidden);
  gen.Minimised = false;
  gen.SetRestored();
  EXPECT_TRUE(dialog.shown);
  EXPECT_TRUE(gen.EnterNamesDlgActive());

  gen.SetMinimised();
  // A hide waits in the same way: the dialog stays shown until SetRestored carries it out.
  gen.HideEnterNamesDlg();
  EXPECT_TRUE(dialog.shown);
  gen.SetRestored();
  EXPECT_FALSE(dialog.shown);
}

}  // namespace
}  // namespace tw
