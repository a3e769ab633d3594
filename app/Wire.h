#pragma once
// The composition root's steps: each makes one controller (or the main
// window's program-wide forms) with what it works with, binds its hooks and
// ports, registers them with the program's wiring, which unbinds them when
// the program stops, and keeps what it made in the forms list, which
// releases it in the reverse order. They run in this order once the main
// window exists.
#include "app/Controllers.h"
#include "base/Wiring.h"
#include "shell/StartupList.h"

namespace tw {

class MainWindow;
class TGenCommander;
class TOptionsServices;
class TProgramOptions;
class TProgramOptionsTargets;
class TSelectedList;

// The options dialogs' services and what they reach beyond the settings.
struct TOptionsParts {
  TProgramOptionsTargets& Targets;
  TProgramOptions& Dialogs;
};

struct TRoot {
  TStartupList& Forms;
  TWiring& Wiring;
  MainWindow& Window;
  // The program's one download list, handed to what selects a source,
  // reads a day or looks names up.
  TSelectedList& Lists;
};

// Registers what lives for the whole run and the steps bind, besides the
// service object (registered as it is made): the documents' host, the
// controllers' notices, the main window's dispatcher, handed files and
// idle work, and what the program installs globally.
void RegisterProgramPoints(TRoot& root);
// The service object's slots and ports, the controllers' notices, the main
// window's dispatcher, handed files and idle work, the general commands
// with the printer dialogs and housekeeping, the single-instance guard and
// the Bank conversion question.
TGenCommander& WireProgram(TRoot& root);
TPortfolioParts& WirePortfolio(TRoot& root);
// The Portfolio reports and their Specify dialogs, into the Portfolio
// controller.
void WireReports(TRoot& root, TPortfolioParts& portfolio);
TCompaniesParts& WireCompanies(TRoot& root, TPortfolioParts& portfolio);
// The Portfolio's entry windows, whose Chart buttons plot through the
// Companies controller.
void WirePortfolioWindows(TRoot& root, TPortfolioParts& portfolio, TCompSwitch& charts);
TBankParts& WireBank(TRoot& root);
// The options dialogs with what they reach; what they reach beyond the
// controllers.
TOptionsParts WireOptions(TRoot& root, TGenCommander& commander, const TControllers& controllers);
// The chart windows into the Companies controller, with the options'
// redraw of them and their price-history download.
void WireCharts(TRoot& root, TCompaniesParts& companies, TDownloadParts& downloads,
                TProgramOptionsTargets& options);
// The download controller with its lists, the price-history download and
// the reader of handed price files.
TDownloadParts& WireDownloads(TRoot& root, TPortfolioParts& portfolio, TCompaniesParts& companies);
// The options' refresh of the download-list windows.
void BindDownloadOptions(TDownloadParts& downloads, TProgramOptionsTargets& options);
// The download-list windows, the wizard, the Download options and the
// list commands' dialogs, with the list windows' charts.
void WireDownloadWindows(TRoot& root, TDownloadParts& downloads, TCompaniesParts& companies,
                         TOptionsServices& options);
// Every window tag as a point of its own (bound when its host makes it),
// and what parts of the program not built yet will bind.
void DeclareWindowsAndLaterPoints(TRoot& root, const TControllers& controllers);
// The window a factory of the root made (nullptr when it made none), with
// its own hooks registered under its tag ("Window 102.OnChart").
QWidget* WithOwnPoints(TWiring& wiring, int tag, QWidget* window);

}  // namespace tw
