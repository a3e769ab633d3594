#include "app/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>

#include "app/Controllers.h"
#include "app/ProgramOptionsTargets.h"
#include "app/Wire.h"
#include "base/Cp1252Table.h"
#include "base/Edition.h"
#include "base/Folders.h"
#include "base/GeneralSort.h"
#include "base/Globals.h"
#include "base/HeapSetup.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "base/ui/DialogHelp.h"
#include "base/ui/FocusReturn.h"
#include "base/ui/KeysAfterPopup.h"
#include "base/ui/PathText.h"
#include "data/BankAccount.h"
#include "data/Companies.h"
#include "data/LatestPricesCache.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "data/ShareTotals.h"
#include "download/SourceSeries.h"
#include "portfolio/LeftoverPostings.h"
#include "services/CmdParams.h"
#include "services/ControllerNotices.h"
#include "services/Dialer.h"
#include "services/GenSwitch.h"
#include "services/LeftTemporaries.h"
#include "services/ui/QtDesktop.h"
#include "settings/OptPresentation.h"
#include "settings/SetupFile.h"
#include "settings/ui/KeychainCredentialStore.h"
#include "shell/DataDocuments.h"
#include "shell/UnattendedSource.h"
#include "shell/ui/DisplayCheck.h"
#include "shell/ui/LogoWindow.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ProgramOptions.h"
#include "shell/ui/ProgramUiPort.h"
#include "shell/ui/RunOnlyOnce.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

constexpr char kKeyringService[] = "Tradewarden 6";

// The model's texts are Windows-1252; a terminal, a log or a cron mail
// reads UTF-8, as the windows show the text.
void ReportProblem(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "tradewarden6: %s\n", Utf8OfCp1252(problem).c_str());
}

// The desktop's own documents folder and the screen the main window goes
// on, as the model needs them.
void TellTheModelAboutTheDesktop() {
  SetDesktopDocumentsFolder(
      PathBytes(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    SetupFile().Screen = {area.width(), area.height()};
  }
}

}  // namespace

TProgram::TProgram(std::vector<std::string> params) : params_(std::move(params)) {
  unattended_ = !params_.empty() && SameText(params_[0], "/a");
}

TProgram::~TProgram() { Stop(); }

bool TProgram::Start() {
  wiring_ = std::make_unique<TWiring>();
  StartObjects();
  GuardClassNameText() = "Cannot run " + Edition().FullName + " twice";
  // A running program would take "/a" for a file name and do nothing, yet
  // the second start would end as if the run were done: an unattended run
  // runs by itself.
  if (!unattended_ && !TRunOnlyOnce::Instance().IsFirstInstance(HandedOverParams())) return false;
  SetBuildInfo(kBuildYear, kBuildCode);
  QApplication::setApplicationName(QString::fromStdString(Edition().FullName));
  if (!unattended_) {
    focusReturn_ = std::make_unique<TFocusReturn>();
    QApplication::instance()->installEventFilter(focusReturn_.get());
  }
  StartForms();
  // A point left bound to nothing drops what it is asked without a word,
  // or leaves a question shown with nothing to answer it behind: the
  // program does not start half put together. An unattended run, which
  // shows nothing, leaves the splash and the UI port unbound on purpose.
  if (!unattended_) missing_ = wiring_->Missing();
  if (!missing_.empty()) {
    ReportProblem("the program is not put together: nothing is bound to " +
                  JoinWith(missing_, ", "));
    return false;
  }
  window_->FormShow();
  if (!unattended_) window_->show();
  // What saves of runs that stopped half way left in the program's folders.
  RemoveLeftTemporaries();
  // Before any Companies file is read: a merge stopped half way may have
  // left names outside their series.
  TSourceSeries::RecoverStoppedMerges();
  // Before any Portfolio is opened, and only with someone there to answer.
  if (!unattended_) TakeUpLeftoverPostings(DataPaths[fkPortfolio], BankAccount());
  GenSwitch().Splash.RepaintSplash();
  window_->StartIdleWork();
  return true;
}

int TProgram::Exec() {
  const int result = QApplication::exec();
  return unattended_ ? exitCode_ : result;
}

void TProgram::Stop() {
  // The windows that close from here on hand the keyboard to nobody.
  focusReturn_.reset();
  // What the program started goes while the desktop that started it is
  // still bound.
  TLaunchers& launchers = GenSwitch().Launchers;
  launchers.CloseCalculator();
  launchers.CloseNotepad();
  // Every binding is let go, the last made first, before any part it
  // reaches goes.
  wiring_.reset();
  controllers_ = nullptr;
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

  SetupFile().SetFolder(IniFilePath());
  TellTheModelAboutTheDesktop();
  TWiring& wiring = *wiring_;
  auto& keyring = objects_.Own(
      "TSetupFile",
      std::make_unique<KeychainCredentialStore>(kKeyringService, SetupFile().FileCredentials()),
      [] { SetupFile().SetCredentialStore(SetupFile().FileCredentials()); });
  SetupFile().SetCredentialStore(keyring);
  wiring.Add("SetupFile.OnCategoryLoaded", SetupFile().OnCategoryLoaded);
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

  objects_.Add("TRunThisOnlyOnce registered", [] {
    TRunOnlyOnce::RegisterGuardClass([] { return std::make_unique<TRunThisOnlyOnce>(); });
  });
  objects_.Add("TDownloadList and the download-list TPriceDataList", {},
               [this] { lists_.Close(); });
  objects_.Add(
      "TCompanies and the all-companies TPriceDataList",
      [] {
        Companies();
        KeptLatestPrices().KeepOnDisc(LatestPricesCacheFile());
        NamesIndex();
      },
      [] { KeptLatestPrices().KeepOnDisc({}); });
  objects_.Add("TPortfolio and TDealCosts", [] { Portfolio(); });

  TDataDocuments& documents =
      objects_.Own("TGenSwitch", std::make_unique<TDataDocuments>(lists_), [this] {
        GenSwitch().Splash.HideSplash();
        if (window_) window_->UnbindProgramWide();
      });
  TGenSwitch& gen = GenSwitch();
  gen.RegisterPoints(wiring);
  gen.Documents = &documents;
  gen.Closing = false;
  gen.StartingUp = true;
  gen.InIdle = false;
  gen.FirstIdleRunning = false;
  gen.WelcomeShowing = false;
  gen.WelcomeChoseAction = true;  // so that the first idle moment shows the wizard
  gen.Windows.WindowLimitWarned = false;
  if (!unattended_) gen.Splash.MakeSplash = [] { return std::make_unique<TLogoWindow>(); };

  TQtDesktop& desktop = objects_.Own("TQtDesktop", std::make_unique<TQtDesktop>());
  gen.Launchers.Desktop = &desktop;
  gen.Help.Desktop = &desktop;
  wiring.Add("HelpHandler", HelpHandler());
  HelpHandler() = [](int context) { GenSwitch().Help.ShowContext(context); };
  // This platform's connection is always on, with no dial-up entries.
  gen.Launchers.Dialer = &objects_.Own("TDialer", std::make_unique<TAlwaysOnDialer>());

  objects_.Add("TBankAccount", [] { BankAccount(); });
}

void TProgram::StartForms() {
  CmdParams().ReadParams(params_);
  window_ =
      &forms_.Own("TMainForm", std::make_unique<MainWindow>(lists_), [this] { window_ = nullptr; });
  MainWindow* window = window_;
  TRoot root{forms_, *wiring_, *window, lists_};
  TGenCommander& commander = WireProgram(root);
  TPortfolioParts& portfolio = WirePortfolio(root);
  WireReports(root, portfolio);
  TCompaniesParts& companies = WireCompanies(root, portfolio);
  WirePortfolioWindows(root, portfolio, companies.Control);
  TBankParts& bank = WireBank(root);
  TDownloadParts& downloads = WireDownloads(root, portfolio, companies);
  auto& controllers = forms_.Own("TControllers", std::make_unique<TControllers>(TControllers{
                                                     portfolio, companies, bank, downloads}));
  controllers_ = &controllers;
  const TOptionsParts options = WireOptions(root, commander, controllers);
  BindDownloadOptions(downloads, options.Targets);
  WireDownloadWindows(root, downloads, companies, options.Dialogs);
  WireCharts(root, companies, downloads, options.Targets);
  DeclareWindowsAndLaterPoints(root, controllers);
  window->IdleWork().OnUnattendedDone = [window, this](const TUnattendedResult& result) {
    exitCode_ = result.exitCode;
    if (!result.summary.empty())
      std::printf("tradewarden6: %s\n", Utf8OfCp1252(result.summary).c_str());
    ReportProblem(result.problem);
    if (!window->close() && (exitCode_ == kExitDone || exitCode_ == kExitDaysSkipped)) {
      exitCode_ = kExitUpdateFailed;
      ReportProblem("a changed file could not be saved");
    }
    QCoreApplication::exit(exitCode_);
  };
  window->UpdateCommands();
}

// A relative file name means the folder this start was made in, not the
// running program's.
std::vector<std::string> TProgram::HandedOverParams() const {
  std::vector<std::string> params = params_;
  if (!params.empty() && !params[0].empty() && fs::path(params[0]).is_relative()) {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    if (!error) params[0] = (here / params[0]).string();
  }
  return params;
}

int RunProgram(int argc, char** argv) {
  SetUpHeap();
  std::unique_ptr<QApplication> app = MakeApplicationOrExit(argc, argv);
  TKeysAfterPopup keysAfterPopup;
  app->installEventFilter(&keysAfterPopup);
  TProgram program(std::vector<std::string>(argv + 1, argv + argc));
  if (!program.Start()) return program.Missing().empty() ? kExitDone : kExitNotPutTogether;
  const int status = program.Exec();
  program.Stop();
  return status;
}

}  // namespace tw
