#pragma once
// What the services of TGenSwitch ask of the controllers of the Portfolio,
// Companies, Bank and download-list windows. The controllers live above
// this library and register themselves in TGenSwitch; a missing controller
// is simply not told, and nothing is asked on its behalf.
//
// The report services (printing, saving, fonts) and the dialogs opened for
// the main window do nothing until a controller offers them, so a
// controller grows them as its windows come.
#include <optional>
#include <string>
#include <vector>

namespace tw {

class TPortController {
 public:
  virtual ~TPortController() = default;
  // Before the Portfolio is saved or replaced: offers to copy updated
  // prices into the Companies files.
  virtual void CheckPricesCopied() = 0;
  // After a Portfolio was loaded or created.
  virtual void RefreshAfterLoad() = 0;
  virtual void RefreshCaptions() = 0;
  // After an options change: the entry windows, and the reports rebuilt.
  virtual void RefreshEntryWindows() {}
  virtual void RefreshReports(bool closeTransactionReports) {}
  // After a Portfolio or Bank file was renamed: mends the references to it
  // in every Portfolio file.
  virtual void RenameInPortfolioFiles(int kind, const std::string& oldName,
                                      const std::string& newName) = 0;
  virtual void OpenPortfolioUpdate() = 0;
  virtual void OpenTransactions() = 0;
  virtual void OpenDividends() = 0;
  virtual void OpenCurrentSummary() = 0;
  virtual void OpenHistoricSummary() = 0;
  virtual void OpenTransactionsReport() = 0;
  virtual void OpenDividendsReport() = 0;

  // Only when the active window is one of the Portfolio reports: prints it
  // (mode 0, no path) or saves it to path in the export mode (see
  // controls/ReportExport.h). Failures are shown by the report itself.
  virtual void SaveActiveReport(int mode, const std::string& path, int copies) {}
  // The open Portfolio reports take the smart-scrolling option, or their
  // fonts and layout, again.
  virtual void ApplySmartScroll() {}
  virtual void ApplyReportFonts() {}
};

class TCompController {
 public:
  virtual ~TCompController() = default;
  // After a Companies file was loaded or created.
  virtual void CompaniesFileOpened() = 0;
  // Rebuilds the index of all names from the Companies files on disc.
  virtual void BuildNameIndex() = 0;
  // The same with each name's price at the file's latest date not after
  // the date text (the latest price when none is given).
  virtual void BuildNameIndexAt(std::optional<std::string> dateText) = 0;
  // The loaded Companies file's closing price of the name (by code when
  // prices go by code) at exactly that date: -1 when the file does not
  // hold the name, 0 when it has no such date.
  virtual double GetPriceAtDate(const std::string& name, const std::string& code,
                                const std::string& dateText) = 0;
  // One name of a Companies file joins the index, unless the file belongs
  // to another data source; the index is unsorted until ResortNameIndex.
  virtual void AddNameToIndex(const std::string& file, const std::string& name,
                              const std::string& code, const std::string& dateText,
                              double price) = 0;
  virtual void ResortNameIndex() = 0;
  // The latest date met by a build without a date; empty before one.
  virtual std::string LatestIndexDate() const { return {}; }
  virtual void RefreshWindows() = 0;
  virtual void OpenCompPricesWindow() = 0;
  virtual void OpenCompNamesWindow() = 0;

  // Only when the active window is a Companies report or a chart window:
  // prints it or saves it to path (a chart as a picture).
  virtual void PrintOrSaveActive(int mode, const std::string& path, int copies) {}
  // The name code shown by the active chart window; empty when none.
  virtual std::string ActiveChartNameCode() const { return {}; }
  virtual void ApplySmartScroll() {}
  virtual void ApplyReportFonts() {}
  // The modal "Name Check" dialog over all checks, at page 1 (Portfolio
  // files) or 2 (Companies files) when page > 0; not one Companies check.
  virtual void ShowNameCheckDialog(int page) {}
  virtual bool OffersNameCheckDialog() const { return false; }
};

class TBankController {
 public:
  virtual ~TBankController() = default;
  // After any change of Bank data and after a Bank file was loaded or created.
  virtual void Refresh() = 0;
  virtual void RefreshCaptions() = 0;
  virtual void OpenTransactions() = 0;
  virtual void OpenTransactionsReport() = 0;

  // As TPortController's, for the Bank reports.
  virtual void SaveActiveReport(int mode, const std::string& path, int copies) {}
  virtual void ApplySmartScroll() {}
  virtual void ApplyReportFonts() {}
};

// The commands of a download-list window that start-up runs.
enum class TListCommand {
  CompleteUpdate,      // "&Complete update...": load prices, update list and all files
  UpdateListAndFiles,  // "&Update list and files..."
  CompleteRebuild,     // load names, add to and purge the list, add names to files
};

// What the load-days service tells about a data source's prices.
struct TLoadDays {
  std::string AvailableTo;  // date text up to which prices should be available
  int Count = 0;            // price days available later than the list's date
  bool DateMode = true;     // the source compares dates (else it counts days)
  std::string ListDate;     // the download list's date text (may be empty or invalid)
};

// How a price-history download ended.
struct THistoryDownload {
  bool Failed = false;
  // A stored login changed: the Download settings must be saved.
  bool CredentialsChanged = false;
};

class TDownController {
 public:
  virtual ~TDownController() = default;
  // Opens (or restores) the download-list window of data source 1..5.
  virtual void ShowDownloadList(int source) = 0;
  // The command is visible and enabled in the source's open window.
  virtual bool CommandEnabled(int source, TListCommand command) = 0;
  // Runs it as a click; false when it failed or was not enabled.
  virtual bool RunCommand(int source, TListCommand command) = 0;
  // Why the source's last command or file update failed, on one line;
  // empty when it did not.
  virtual std::string CommandFailure(int source) { return {}; }
  // What the source's last update over days did, on one line; empty when
  // it read or skipped no day.
  virtual std::string CommandSummary(int source) { return {}; }
  // The days of that update that the server does not have, skipped.
  virtual int DaysSkipped(int source) { return 0; }
  // The mark that keeps the source's window from asking anything.
  virtual void SetUnattended(int source, bool on) = 0;
  virtual void CloseDownloadList(int source) = 0;
  // Closes the list file of every open download-list window.
  virtual void CloseListFiles() = 0;
  // Updates the source's list and data files from one downloaded price
  // file in its open window; true when the update ran to its end, false
  // when it did not start, failed or was cancelled.
  virtual bool UpdateFromFile(int source, const std::string& path) = 0;
  // Makes the source's download list current and asks the load-days
  // service about the next daysRequested price days.
  virtual TLoadDays LoadDays(int source, int daysRequested) = 0;
  // The configured dial-up entry is among the system's entries.
  virtual bool DialupEntryExists() = 0;
  // Asks whether to complete incomplete connection settings.
  virtual bool AskConnectionSettings() = 0;
  // The "Options: Download" dialog at a page.
  virtual void ShowDownloadOptions(int page) = 0;
  // The last download options dialog switched on updating files by code
  // names.
  virtual bool SwitchedToCodeNames() const { return false; }
  // The modal add-codes dialog in its "Add codes to names" or its "Edit
  // names to match codes" mode.
  virtual void ShowAddCodes() {}
  // The price history of one of the names (name preselected) downloaded
  // and copied into the Companies file (without extension).
  virtual THistoryDownload DownloadPriceHistory(const std::vector<std::string>& names,
                                                const std::string& name,
                                                const std::string& companiesFile) {
    return {true, false};
  }
  virtual void ShowEditNamesToCodes() {}
  virtual bool OffersAddCodes() const { return false; }
};

}  // namespace tw
