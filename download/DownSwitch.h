#pragma once
// The download controller, the counterpart of the Portfolio, Companies and
// Bank controllers for the data sources: it opens the download list of a
// source (its window, or for a run with nobody watching the list alone),
// runs the list's commands for start-up, the unattended run and a handed
// price file, runs the set-up wizard of the maker's data service and the
// price-history download, answers the questions about the internet
// connection that the windows starting a download ask, and tells the main
// window (through DownNotices()) when the data sources or their list
// changed. The sources are the program-wide TMasterFiles, the connection
// the one in use (ActiveConnection).
//
// Each open list is a model of its own; its window is trusted only while
// the window registry confirms an open child window with the list's tag
// (2100 + source), so a closed window is never used.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "download/DialupDlg.h"
#include "download/DownWindows.h"
#include "download/EnterMasterModel.h"
#include "download/HistoryDownload.h"
#include "download/WizOrvaniteModel.h"
#include "services/Controllers.h"
#include "settings/SetupFile.h"
#include "shell/DownCommands.h"

namespace tw {

class TSelectedList;

class TDownSwitch : public TDownController, public TDownCommands, public TConnectionChecks {
 public:
  // The services the wizard offers (RunServiceWizard's argument).
  static constexpr int kClosePricesService = 1;
  static constexpr int kOchlvService = 5;

  // The settings store gives the dial-up phonebook; selected: the
  // program's download list, which the commands select a source in.
  TDownSwitch(TSetupFile& setup, TSelectedList& selected) : setup_(setup), selected_(selected) {}
  ~TDownSwitch() override;

  // What the lists and the history download work with; bound by the root.
  TPort<TListServices> Lists;
  TPort<TDownWindows> Windows;
  TPort<TDialupDlg> Dialup;
  TPort<THistoryDialogPort> HistoryDialog;
  TPort<THistoryCopyPort> HistoryCopy;
  void RegisterPoints(TWiring& wiring);

  bool Offers(TDownCall call) const override;

  // Before the wizard adds the service's source: with the source there
  // already, asks whether to overwrite it; otherwise true while fewer
  // than five sources are defined, else warns "Maximum Entries Reached".
  bool CanAddSource(const std::string& name, bool exists);
  // 1 closing prices, 5 OCHLV data; any other service shows nothing. After
  // the wizard's Finish the normal source's list is opened and updated.
  void RunServiceWizard(int service) override;
  // The teletext feed needs no set-up in this build.
  void SetUpZedeRada() {}
  bool ZedeRadaSettingsMissing() const { return false; }
  // Nothing to prepare when the program starts.
  void StartUp() {}

  // The data-source settings changed (the normal source among them), and
  // sources were added, removed, renamed or moved; the main window rebuilds
  // its download items. Where both change, the list is told first.
  void DoSourcesChanged();
  void DoSourceListChanged();

  // The connection in use names a dial-up entry ("-" names none) that the
  // phonebook holds, spelt exactly so.
  bool DialupEntryExists() override;
  // Neither a dial-up entry, nor "Never dial", nor "Use proxy".
  bool ConnectionMissing() override;
  // Unless "Never dial" is on or the dial-up entry exists: asks "Internet
  // Connection"; true when the user wants to enter the settings now.
  bool AskConnectionSettings() override;
  void ShowDownloadOptions(int page) override;
  // The add-codes dialog, offered while the windows are bound.
  void ShowAddCodes() override;
  void ShowEditNamesToCodes() override;
  bool OffersAddCodes() const override { return Windows.Bound(); }
  bool SwitchedToCodeNames() const override { return switchedToCodeNames_; }
  // The program's download list, for the Download options it shows.
  TSelectedList& Selected() { return selected_; }

  // --- The lists.
  void ShowDownloadList(int source) override { OpenListWindow(source, false); }
  // Opens (or raises) the list of source 1..5 and offers to build it;
  // autoUpdate marks a new source's first update. Nothing opens when the
  // user cancels at the window-limit warning, nor without a window unless
  // nobody is watching (BatchMode).
  virtual void OpenListWindow(int source, bool autoUpdate);
  // After the wizard: opens the normal source's list and, for a list never
  // loaded, runs its first update; then closes every child window.
  virtual void OpenAndUpdateCurrent();
  // The list of source 1..5 is open (in its window, or alone for a run).
  virtual bool ListWindowOpen(int source) const;
  // The open list of source 1..5; nullptr when none is.
  TEnterMasterModel* OpenList(int source) const;
  bool CommandEnabled(int source, TListCommand command) override;
  bool RunCommand(int source, TListCommand command) override;
  std::string CommandFailure(int source) override;
  std::string CommandSummary(int source) override;
  int DaysSkipped(int source) override;
  void SetUnattended(int source, bool on) override;
  void CloseDownloadList(int source) override;
  void CloseListFiles() override;
  bool UpdateFromFile(int source, const std::string& path) override;
  TLoadDays LoadDays(int source, int daysRequested) override;
  // After the fonts changed: every open list window lays out again.
  void RefreshListWindows();

  THistoryDownload DownloadPriceHistory(const std::vector<std::string>& names,
                                        const std::string& name,
                                        const std::string& companiesFile) override;

 protected:
  // Shows the wizard modally; true when it closed by Finish. Any other
  // close is a Cancel, which puts the records back.
  virtual bool ShowServiceWizard(TWizOrvaniteModel& wizard);

 private:
  struct TOpenList {
    std::unique_ptr<TEnterMasterModel> model;
    TWindowRef window = 0;  // 0: open without a window
  };

  static bool IsSource(int source) { return source >= 1 && source <= TMasterFiles::kCapacity; }
  bool WindowOpen(int source) const;
  // OpenListWindow as a step of the command that run belongs to; false
  // when the build it offered failed or was cancelled.
  bool OpenListFor(int source, bool autoUpdate, TRunContext& run);
  // Forgets a list whose window has closed.
  void Forget(int source) const;

  TSetupFile& setup_;
  TSelectedList& selected_;
  bool switchedToCodeNames_ = false;
  mutable std::array<TOpenList, TMasterFiles::kCapacity + 1> lists_;
};

}  // namespace tw
