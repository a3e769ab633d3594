#pragma once
// The program's own service object (GenSwitch()) wired to the fakes of the
// service-object tests, in a private data and settings tree, with every
// flag the shell reads back at its start value; and fakes of the main
// window, the download controller and the Companies import.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Folders.h"
#include "services/CmdParams.h"
#include "services/GenSwitchTestSupport.h"
#include "settings/OptDownload.h"
#include "settings/SetupFile.h"
#include "shell/CompImport.h"
#include "shell/MainFormHost.h"
#include "support/FakeDownController.h"

namespace tw::test {

class FakeHost : public TMainFormHost {
 public:
  std::vector<std::string> calls;
  bool closeAccepted = true;
  bool active = true;
  bool shown = true;
  bool longRun = false;
  TMainFormPlacement placement;
  int descriptionRounds = 0;  // FillOpenDialogDescriptions answers false this often

  void EnableMainWindow(bool on) override { calls.push_back(on ? "Enable" : "Disable"); }
  void SetBusyCursor(bool busy) override { calls.push_back(busy ? "Busy" : "Idle"); }
  bool closedUnattended = false;  // the last close ran with BatchMode set
  bool CloseMainWindow() override {
    calls.push_back("Close");
    // Read during the call, because BatchMode may have been reset by the time a test looks.
    closedUnattended = BatchMode;
    return closeAccepted;
  }
  bool MainWindowActive() const override { return active; }
  bool LongRunGoesOn() const override { return longRun; }
  bool MainWindowShown() const override { return shown; }
  TMainFormPlacement Placement() const override { return placement; }
  bool FillOpenDialogDescriptions() override {
    // With 2 set, the answers are false, false and then true from there on.
    if (descriptionRounds == 0) return true;
    --descriptionRounds;
    return false;
  }
};

// Writes into a log owned by the caller, which must outlive this object. Sharing one log lets a
// test check the order of calls across several fakes.
class FakeCompImport : public TCompImport {
 public:
  std::vector<std::string>& log;
  explicit FakeCompImport(std::vector<std::string>& calls) : log(calls) {}
  bool charts = true;
  bool OffersCharts() const override { return charts; }
  void PlotScreenFile(const std::string& path) override {
    // The bare file name keeps expectations independent of the temporary folder.
    log.push_back("Import.PlotScreenFile " + std::filesystem::path(path).filename().string());
  }
  bool stores = true;
  bool CopyPricesFromFile(const std::string& path, const std::string& name,
                          const std::string& code) override {
    log.push_back("Import.CopyPrices " + name + " " + code);
    return stores;
  }
  void PlotPriceChart(const std::string& name) override {
    log.push_back("Import.PlotPriceChart " + name);
  }
};

// The global service object over the fakes of GenSwitchTestSupport.h.
struct ShellEnv {
  // Order matters from here on: members are built from top to bottom and destroyed in reverse. The
  // root must exist before the paths made from it, and controllers before down, which uses its
  // call log.
  ProgramStateGuard state;
  TempDir root;
  EnvVariable config{"TW6_CONFIG_DIR", (root.path() / "config").string()};
  EnvVariable documents{"TW6_DOCUMENTS_DIR", (root.path() / "data").string()};
  ScriptedUiPort port;
  FakeDocuments docs;
  FakeMainForm mainForm{root.path() / "trash"};
  FakeControllers controllers;
  FakeDownController down{controllers.calls};
  TGenSwitch& gen = GenSwitch();

  ShellEnv() {
    InitGlobals();
    // Indexed by kind, so the names must stay in the order of the constants. The first slot is a
    // filler.
    const char* folders[] = {"", "Portfolios", "Companies", "Banks"};
    for (int kind = fkPortfolio; kind <= fkBank; ++kind) {
      DataPaths[kind] = (root.path() / "data" / folders[kind]).string();
      std::filesystem::create_directories(DataPaths[kind]);
    }
    MiscOper = {};
    MiscDown = {};
    LastFiles = {};
    MasterFiles.Clear();
    ActiveConnection = {};
    CmdParams().ReadParams(std::vector<std::string>{});
    // Sets the folder but loads nothing. A test that needs the settings files calls LoadAll
    // itself.
    SetupFile().SetFolder(IniFilePath());
    SetupFile().OperChanged = SetupFile().PresChanged = SetupFile().DownChanged =
        SetupFile().CostChanged = false;
    gen.MainForm = &mainForm;
    gen.Documents = &docs;
    gen.PortSwitch = &controllers.port;
    gen.CompSwitch = &controllers.comp;
    gen.BankSwitch = &controllers.bank;
    // The fake in down is ready but not connected; a test that wants it must set this pointer.
    gen.DownSwitch = nullptr;
    gen.Closing = false;
    gen.StartingUp = true;
    gen.InIdle = false;
    gen.FirstIdleRunning = false;
    gen.WelcomeChoseAction = true;
  }
  ~ShellEnv() {
    // The service object outlives this one, so it must not keep pointers to fakes that are about
    // to go.
    gen.MainForm = nullptr;
    gen.Documents = nullptr;
    gen.PortSwitch = nullptr;
    gen.CompSwitch = nullptr;
    gen.BankSwitch = nullptr;
    gen.DownSwitch = nullptr;
    gen.Splash.MakeSplash = nullptr;
    gen.Splash.HideSplash();
    gen.Closing = false;
    BatchMode = false;
  }

  std::filesystem::path Normal(int kind, const std::string& fileName) const {
    return std::filesystem::path(DataPaths[kind]) / fileName;
  }
  // A document file with these contents, loaded as the current file.
  void Load(int kind, const std::string& fileName, const std::string& contents = "x") {
    GenSwitchEnv::PutFile(kind, Normal(kind, fileName), contents);
    // A failed ASSERT leaves just this helper, not the calling test, which runs on with the
    // failure recorded.
    ASSERT_TRUE(gen.Files.LoadFileQuiet(kind, Normal(kind, fileName).string()));
  }
  void Modify(int kind, const std::string& contents) {
    // The contents change before the service object is told, while the file on disc keeps the old
    // ones.
    docs.contents[kind] = contents;
    gen.FileModified(kind);
  }
};

}  // namespace tw::test
