#pragma once
// The download controller, the counterpart of the Portfolio, Companies and
// Bank controllers for the data sources: it runs the set-up wizard of the
// maker's data service, answers the questions about the internet
// connection that the windows starting a download ask, and tells the main
// window (through DownNotices()) when the data sources or their list
// changed. It keeps no data of its own: the sources are the program-wide
// TMasterFiles, the connection the one in use (ActiveConnection).
//
// The windows it opens (the download lists, the Download options dialog,
// the wizard) come with the download windows, which fill the operations
// marked below; until then nothing opens, and the main window's commands
// that would open them are not offered.
#include <string>

#include "download/WizOrvaniteModel.h"
#include "services/Controllers.h"
#include "settings/SetupFile.h"
#include "shell/DownCommands.h"

namespace tw {

class TDownSwitch : public TDownController, public TDownCommands {
 public:
  // The services the wizard offers (RunServiceWizard's argument).
  static constexpr int kClosePricesService = 1;
  static constexpr int kOchlvService = 5;

  // The settings store gives the dial-up phonebook.
  explicit TDownSwitch(TSetupFile& setup) : setup_(setup) {}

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
  bool ConnectionMissing();
  // Unless "Never dial" is on or the dial-up entry exists: asks "Internet
  // Connection"; true when the user wants to enter the settings now.
  bool AskConnectionSettings() override;

  // --- Filled by the download windows.
  void ShowDownloadList(int source) override { OpenListWindow(source, false); }
  virtual void OpenListWindow(int source, bool autoUpdate) {}
  // Opens the normal source's list and runs its first update.
  virtual void OpenAndUpdateCurrent() {}
  // The download-list window of source 1..5 is open.
  virtual bool ListWindowOpen(int source) const { return false; }
  bool CommandEnabled(int source, TListCommand command) override { return false; }
  bool RunCommand(int source, TListCommand command) override { return false; }
  void SetUnattended(int source, bool on) override {}
  void CloseDownloadList(int source) override {}
  void CloseListFiles() override {}
  bool UpdateFromFile(int source, const std::string& path) override { return false; }
  TLoadDays LoadDays(int source, int daysRequested) override { return {}; }
  void ShowDownloadOptions(int page) override {}

 protected:
  // Shows the wizard modally; true when it closed by Finish. Any other
  // close is a Cancel, which puts the records back.
  virtual bool ShowServiceWizard(TWizOrvaniteModel& wizard) { return false; }

 private:
  TSetupFile& setup_;
};

}  // namespace tw
