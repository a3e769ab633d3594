/*
 * Builds the running program in two owner lists and takes it down again. StartObjects fills the
 * first with program-wide services; only when the guard finds no running program to take the
 * command line does StartForms fill the second with the main window and the forms hung on it. Most
 * links between the parts are raw pointers or callbacks into objects the lists own, so an entry
 * that hands one out usually brings a release callback that clears it. The unattended flag,
 * settled in the constructor, decides at each stage what is left out.
 */
#include "shell/ui/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>

#include "core/CmdParams.h"
#include "core/ControllerNotices.h"
#include "core/Edition.h"
#include "core/Folders.h"
#include "core/GenSwitch.h"
#include "core/GeneralSort.h"
#include "core/Globals.h"
#include "core/OptPresentation.h"
#include "core/PathUtils.h"
#include "core/SetupFile.h"
#include "core/TextCompare.h"
#include "core/UiPort.h"
#include "core/ui/DialogHelp.h"
#include "core/ui/KeychainCredentialStore.h"
#include "core/ui/PathText.h"
#include "core/ui/QtDesktop.h"
#include "data/BankAccount.h"
#include "data/BankConversionAsk.h"
#include "data/Companies.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "data/ShareTotals.h"
#include "data/ui/TW2AssocFileDlg.h"
#include "shell/DataDocuments.h"
#include "shell/GenCommander.h"
#include "shell/ImportLayoutProbe.h"
#include "shell/UnattendedSource.h"
#include "shell/ui/DisplayCheck.h"
#include "shell/ui/HousekeepingDialogs.h"
#include "shell/ui/LogoWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/PrinterDialogs.h"
#include "shell/ui/ProgramOptions.h"
#include "shell/ui/ProgramUiPort.h"
#include "shell/ui/RunOnlyOnce.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr char kKeyringService[] = "Tradewarden 6";

void ReportUnattended(const std::string& problem) {
  // An empty problem means there is nothing to report, so a run that went well prints nothing.
  if (!problem.empty()) std::fprintf(stderr, "tradewarden6: %s\n", problem.c_str());
}

// The desktop's own documents folder and the screen the main window goes
// on, as the model needs them.
void TellTheModelAboutTheDesktop() {
  SetDesktopDocumentsFolder(
      PathBytes(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
  // The available area leaves out panels and docks. With no screen at all the size in the settings
  // stays as it was.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    SetupFile().Screen = {area.width(), area.height()};
  }
}

}  // namespace

TProgram::TProgram(std::vector<std::string> params, TBindControllers bind)
    : params_(std::move(params)), bind_(std::move(bind)) {
  // Only the first parameter is looked at: "/a" further along leaves the run an attended one.
  unattended_ = !params_.empty() && SameText(params_[0], "/a");
}

TProgram::~TProgram() { Stop(); }

bool TProgram::Start() {
  StartObjects();
  // Must be set before the guard is asked. The registered guard builds its socket name from this
  // text, and a second start finds the first only if both arrive at the same name.
  GuardClassNameText() = "Cannot run " + Edition().FullName + " twice";
  // A running program would take "/a" for a file name and do nothing, yet
  // the second start would end as if the run were done: an unattended run
  // runs by itself.
  if (!unattended_ && !TRunOnlyOnce::Instance().IsFirstInstance(HandedOverParams())) return false;
  SetBuildInfo(kBuildYear, kBuildCode);
  QApplication::setApplicationName(QString::fromStdString(Edition().FullName));
  StartForms();
  window_->FormShow();
  if (!unattended_) window_->show();
  GenSwitch().Splash.RepaintSplash();
  window_->StartIdleWork();
  return true;
}

int TProgram::Exec() {
  const int result = QApplication::exec();
  // An unattended run returns the code its completion handler stored, whatever ended the message
  // loop.
  return unattended_ ? exitCode_ : result;
}

// The order matters. Releasing the objects still calls into the main window, and the guard's
// handlers hold a pointer to it, so both must go before the forms. RunProgram calls this and the
// destructor calls it again, so a second call has to be harmless.
void TProgram::Stop() {
  objects_.Release();
  TRunOnlyOnce::FreeInstance();
  forms_.Release();
}

void TProgram::StartObjects() {
  if (unattended_) {
    objects_.Add("TCmdParams and program globals", [] { InitGlobals(); });
  } else {
    TProgramUiPort& port =
        objects_.Own("TCmdParams and program globals", std::make_unique<TProgramUiPort>(),
                     [] { InstallUiPort(nullptr); });
    InstallUiPort(&port);
    InitGlobals();
  }
  objects_.Add("TGeneralSort and the day-serial offset", [] { GeneralSort(); });
  objects_.Add("TShareTotals", [] { ShareTotals(); });

  // The folder comes first, because the credential stores set up below belong to the settings of
  // that folder.
  SetupFile().SetFolder(IniFilePath());
  TellTheModelAboutTheDesktop();
  auto& keyring = objects_.Own(
      "TSetupFile",
      std::make_unique<KeychainCredentialStore>(kKeyringService, SetupFile().FileCredentials()),
      [] {
        // The keyring store goes with this entry, so the settings are put back on their own file
        // store.
        SetupFile().SetCredentialStore(SetupFile().FileCredentials());
        SetupFile().OnCategoryLoaded = nullptr;
      });
  SetupFile().SetCredentialStore(keyring);
  // Carries freshly loaded settings over to what is already built: menus, bars and download
  // notices. A category outside these three needs nothing here.
  SetupFile().OnCategoryLoaded = [](int category) {
    TGenSwitch& gen = GenSwitch();
    switch (category) {
      case scOperation:
        gen.RebuildRecentMenus();
        break;
      case scPresentation:
        gen.SetFileBarStyle(MiscPres.FileBar);
        gen.SetToolBarStyle(MiscPres.ToolBar);
        break;
      case scDownload:
        DownNotices().DoSourceListChanged();
        DownNotices().DoSourcesChanged();
        break;
    }
  };

  // Has to come before the first call of TRunOnlyOnce::Instance, which makes the guard once and
  // then keeps it; a class registered later would not be used.
  objects_.Add("TRunThisOnlyOnce registered", [] {
    TRunOnlyOnce::RegisterGuardClass([] { return std::make_unique<TRunThisOnlyOnce>(); });
  });
  objects_.Add(
      "TDownloadList and the download-list TPriceDataList",
      [] {
        DownloadList();
        DownloadPriceList();
      },
      [] { DownloadList().Close(); });
  objects_.Add("TCompanies and the all-companies TPriceDataList", [] {
    Companies();
    NamesIndex();
  });
  objects_.Add("TPortfolio and TDealCosts", [] { Portfolio(); });

  TDataDocuments& documents =
      objects_.Own("TGenSwitch", std::make_unique<TDataDocuments>(), [this] {
        TGenSwitch& gen = GenSwitch();
        gen.Splash.HideSplash();
        gen.Splash.MakeSplash = nullptr;
        // The window is null here when a running program took the command line, since StartForms
        // was not reached then.
        if (window_) window_->UnbindProgramWide();
        gen.Documents = nullptr;
      });
  TGenSwitch& gen = GenSwitch();
  gen.Documents = &documents;
  gen.Closing = false;
  gen.StartingUp = true;
  gen.InIdle = false;
  gen.FirstIdleRunning = false;
  gen.WelcomeShowing = false;
  gen.WelcomeChoseAction = true;  // so that the first idle moment shows the wizard
  gen.Windows.WindowLimitWarned = false;
  if (!unattended_) gen.Splash.MakeSplash = [] { return std::make_unique<TLogoWindow>(); };

  // Released before the service object: a calculator the program started
  // is closed as the program ends.
  TQtDesktop& desktop = objects_.Own("TQtDesktop", std::make_unique<TQtDesktop>(), [] {
    TGenSwitch& gen = GenSwitch();
    gen.Launchers.CloseCalculator();
    gen.Launchers.CloseNotepad();
    gen.Launchers.Desktop = nullptr;
    gen.Help.Desktop = nullptr;
    SetHelpHandler(nullptr);
  });
  gen.Launchers.Desktop = &desktop;
  gen.Help.Desktop = &desktop;
  // The handler goes through Help.Desktop, so the release callback above clears both together.
  SetHelpHandler([](int context) { GenSwitch().Help.ShowContext(context); });

  objects_.Add("TBankAccount", [] { BankAccount(); });
}

void TProgram::StartForms() {
  // Reached only by a start that goes on by itself; parameters handed to a running program are not
  // read here.
  CmdParams().ReadParams(params_);
  window_ = &forms_.Own("TMainForm", std::make_unique<MainWindow>(), [this] { window_ = nullptr; });
  // The callbacks below capture this local pointer, because window_ is set to null when the main
  // window's entry is released.
  MainWindow* window = window_;
  // The controllers are bound as they come; until then their commands stay
  // disabled.
  TGenCommander& commander =
      forms_.Own("TGenCommander", std::make_unique<TGenCommander>(GenSwitch(), *window),
                 [window] { window->Commands().Targets.Gen = nullptr; });
  commander.PageHelpContext = [window] { return window->Presenter().PageHelpContext(); };
  window->Commands().Targets.Gen = &commander;
  // The report service keeps only a raw pointer, so the callback clears it when the list lets the
  // dialogs go.
  GenSwitch().Reports.Dialogs =
      &forms_.Own("TPrinterDialogs", std::make_unique<TQtPrinterDialogs>(window),
                  [] { GenSwitch().Reports.Dialogs = nullptr; });
  commander.Options = &forms_.Own("TProgramOptions", std::make_unique<TProgramOptions>(window),
                                  [&commander] { commander.Options = nullptr; });
  auto& housekeeping =
      forms_.Own("THousekeepingDialogs",
                 std::make_unique<THousekeepingDialogs>(GenSwitch(), window->Commands(), window),
                 [&commander, window] {
                   commander.Housekeeping = nullptr;
                   window->IdleWork().ShowWelcomeWizard = nullptr;
                 });
  commander.Housekeeping = &housekeeping;
  window->IdleWork().ShowWelcomeWizard = [&housekeeping] { housekeeping.ShowWelcomeWizard(); };
  if (bind_) bind_(forms_, *window);
  // Comes after the binding, so that the commands of controllers that have just arrived can become
  // available.
  window->UpdateCommands();
  window->HandedFile().Probe =
      &forms_.Own("TImportLayoutProbe", std::make_unique<TImportLayoutProbe>());
  // Ends an unattended run. The window is closed here so that changed files get saved; if it
  // refuses, a run that had reported kExitDone ends with kExitUpdateFailed instead. A run that had
  // already failed keeps its own code, since that says more about the cause.
  window->IdleWork().OnUnattendedDone = [window, this](const TUnattendedResult& result) {
    exitCode_ = result.exitCode;
    ReportUnattended(result.problem);
    if (!window->close() && exitCode_ == kExitDone) {
      exitCode_ = kExitUpdateFailed;
      ReportUnattended("a changed file could not be saved");
    }
    QCoreApplication::exit(exitCode_);
  };

  TRunOnlyOnce& guard = TRunOnlyOnce::Instance();
  // Both handlers are set before SetClassName starts listening, so no parameters can arrive
  // without a receiver. When an unattended run starts beside a running program, SetClassName finds
  // that program answering and leaves its socket alone.
  guard.OnParams = [window](const std::vector<std::string>& params) {
    window->IdleWork().ParamsReceived(params);
  };
  guard.OnRestore = [window] { RestoreMainWindow(window); };
  guard.SetClassName();

  auto& bankAsk =
      forms_.Own("TBankConversionDlg", std::make_unique<TDialogBankConversionAsk>(window),
                 [] { InstallBankConversionAsk(nullptr); });
  InstallBankConversionAsk(&bankAsk);
}

// A relative file name means the folder this start was made in, not the
// running program's.
std::vector<std::string> TProgram::HandedOverParams() const {
  std::vector<std::string> params = params_;
  // Only the first parameter is rebased. Started in /data, "June.dat" becomes "/data/June.dat",
  // while an absolute name stays as it is. If the current folder cannot be read, the name goes
  // over unchanged.
  if (!params.empty() && !params[0].empty() && fs::path(params[0]).is_relative()) {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    if (!error) params[0] = (here / params[0]).string();
  }
  return params;
}

// The application object is declared before the program, so it is destroyed after it; widgets must
// not outlive QApplication. A start that was handed over counts as done and never enters the
// message loop.
int RunProgram(int argc, char** argv, const TBindControllers& bind) {
  std::unique_ptr<QApplication> app = MakeApplicationOrExit(argc, argv);
  TProgram program(std::vector<std::string>(argv + 1, argv + argc), bind);
  if (!program.Start()) return kExitDone;
  const int status = program.Exec();
  program.Stop();
  return status;
}

}  // namespace tw
