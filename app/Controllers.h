#pragma once
// The running program's controllers, each with the window host, dialogs
// and services it works with, as the composition root makes them once the
// main window exists (app/Wire*.cpp). The root holds the concrete types,
// so that each part is handed exactly what it works with.
#include <QPointer>

#include "companies/CompSwitch.h"
#include "companies/CopyPricesImport.h"
#include "companies/UpdateCompPrices.h"
#include "companies/ui/CompDialogHost.h"
#include "companies/ui/CompWindowHost.h"
#include "companies/ui/CopyNamesDialogQt.h"
#include "companies/ui/GetNameDlg.h"
#include "companies/ui/NameCheckDialogs.h"
#include "companies/ui/UpdateCompPricesRuns.h"
#include "download/DayFilesSource.h"
#include "download/DialupDownloads.h"
#include "download/DownSwitch.h"
#include "download/HistoryCopy.h"
#include "download/SourceSeries.h"
#include "download/UpdaterFileUpdates.h"
#include "download/ui/DownWindowHost.h"
#include "download/ui/ListDialogsQt.h"
#include "download/ui/MergeDialogsQt.h"
#include "download/ui/ProgramRunHost.h"
#include "download/ui/QtCredentialPrompt.h"
#include "download/ui/QtFetchDriver.h"
#include "portfolio/BankPostingJournal.h"
#include "portfolio/BankSwitch.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/UpdateThesePrices.h"
#include "portfolio/ui/BankCurrencyDialog.h"
#include "portfolio/ui/BankReportDlg.h"
#include "portfolio/ui/BankWindowHost.h"
#include "portfolio/ui/CopyFromFileDialog.h"
#include "portfolio/ui/PortCurrencyDialog.h"
#include "portfolio/ui/PortWindowHost.h"
#include "portfolio/ui/PracticePortfolioWizard.h"
#include "reports/ui/PortReportWindows.h"

namespace tw {

class MainWindow;
class TSelectedList;

// Whether the current Portfolio's prices were copied, for the question
// before it is saved or closed.
class TCurrentPriceCopies : public TPortPriceCopies {
 public:
  bool PricesNotCopied() const override;
};

struct TPortfolioParts {
  TPortfolioParts(MainWindow& window, TSelectedList& lists);

  // The Bank entries the open Portfolio's unsaved changes posted.
  TBankPostingJournal Postings;
  // The program's Portfolio price updater, and the Portfolio Update
  // window's "Update these prices" that runs it.
  TUpdatePortPrices PriceUpdater;
  TUpdateThesePrices UpdatePrices;
  TPortWindowHost Windows;
  TPortSwitch Control;
  TPortCurrencyDialogQt Currency;
  TCopyFromFileDialogQt CopyFromFile;
  TPracticePortfolioWizardQt Practice;
  TCurrentPriceCopies PriceCopies;
  TPortSpecifyDialogsQt Specify;
};

struct TBankParts {
  explicit TBankParts(MainWindow& window);

  TBankWindowHost Windows;
  TBankSwitch Control;
  TBankCurrencyDialogQt Currency;
  TBankSpecifyDialogQt Specify;
};

struct TCompaniesParts {
  TCompaniesParts(MainWindow& window, TPortSwitch& portfolio, TSelectedList& lists);
  ~TCompaniesParts();

  TCompWindowHost Windows;
  TCompDialogHost Dialogs;
  TCompSwitch Control;
  TNameCheckDialogs NameChecks;
  // A handed price history's copy and chart, a handed screen's plot.
  TCopyPricesImport Import;
  TCopyNamesDialogQt CopyNames;
  // The program's Companies price updater, and the commands that run it
  // from the windows.
  TUpdateCompPrices PriceUpdater;
  TCompPricesUpdates PriceUpdates;
  // The one picker the Security and Transaction dialogs share; the main
  // window owns it.
  QPointer<TGetNameDlg> Picker;
};

// The download controller with the driver that fetches files and what its
// lists work with.
struct TDownloadParts {
  // The list updates run the program's price updaters; lists: the
  // program's download list.
  TDownloadParts(MainWindow& window, TUpdateCompPrices& companies, TUpdatePortPrices& portfolios,
                 TSelectedList& lists);

  TQtFetchDriver Driver;
  THttpFetch Fetch{Driver};
  TAlwaysOnLine Line;
  TProgramRunHost Host;
  TQtCredentialPrompt Prompt;
  TDialupDlg Dialup;
  TDialupDownloads Downloads{Dialup};
  TDayFilesSource Days;
  TUpdaterFileUpdates Files;
  TDownSwitch Control;
  TMergeDialogsQt Merge;
  TSourceSeries Series;
  TListServices Lists;
  TCompaniesHistoryCopy HistoryCopy;
};

// The download-list windows, the wizard and the Download options over the
// main window, and the list commands' dialogs.
struct TDownloadWindowParts {
  TDownloadWindowParts(MainWindow& window, TOptionsServices& options, TDownSwitch& down);

  TDownWindowHost Windows;
  TListDialogsQt Dialogs;
};

// What the root made, for the program and its tests to reach.
struct TControllers {
  TPortfolioParts& Portfolio;
  TCompaniesParts& Companies;
  TBankParts& Bank;
  TDownloadParts& Downloads;
};

}  // namespace tw
