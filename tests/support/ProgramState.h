#pragma once
// One snapshot of every piece of program-wide state that documents,
// readers and the file services could change: the open files' records,
// the option records, the requests to the next load and the run's flags.
// Tests take one before an operation and compare or restore after it,
// instead of saving and restoring records by hand.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/Globals.h"
#include "data/DocumentHost.h"
#include "services/DocumentHostBinding.h"
#include "services/GenSwitch.h"
#include "settings/ChartDefaults.h"
#include "settings/DealCosts.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "settings/OptOperation.h"
#include "settings/OptPresentation.h"
#include "settings/OptTaxCosts.h"

namespace tw::test {

struct ProgramState {
  TCurrentFileTable files;
  std::array<bool, 3> indexLoaded{}, indexSaved{};
  // Option records.
  TOptTaxRates taxRates;
  TOptDelDates deletionDates;
  TOptMiscOper miscOper;
  TOptLastFiles lastFiles;
  TMainFormPlacement placement;
  TOptMiscDown miscDown;
  TOptInternet connection1, connection2, activeConnection;
  TMasterFiles masterFiles;
  TDealCosts dealCosts;
  TOptMiscPres miscPres;
  TOptReportFonts reportFonts;
  TOptReportMargins reportMargins;
  TOptChartDefaults chartDefaults;
  TOptChartDesign chartDesign;
  TOptDataPaths dataPaths;
  std::string backupFolder;
  // Requests and flags.
  bool addCodesAfterLoad = false;
  bool updateNamesAfterLoad = false;
  bool reloadAll = false;
  bool cancelRequest = false;
  bool batchMode = false;
  bool portfolioItemsEnabled = true;
  std::string namesWindowFile;
  TCurrentSecurityID currentSecurity;
  int yearPivot = 50;

  // Every part as the program holds it now.
  static ProgramState Take();
  // Puts every part back.
  void Restore() const;
  // The names of the parts that differ from other ("TaxRates", "current
  // Portfolio file"); empty when none does.
  std::vector<std::string> DifferencesFrom(const ProgramState& other) const;
};

// Changes the kind's current-file record in place, as a test sets up the
// state that the current-file services would have made.
void EditCurrent(int kind, const std::function<void(TCurrentFile&)>& edit);
// Makes the file at path the kind's open file, named after it, and then
// lets more change its record.
void MakeOpen(int kind, const std::filesystem::path& path,
              const std::function<void(TCurrentFile&)>& more = {});

// Takes the state when made and puts it back when it goes. Documents
// reach the service object as they do in the program.
class ProgramStateGuard {
 public:
  ProgramStateGuard() : saved_(ProgramState::Take()) {
    BindDocumentHost(DocumentHost(), GenSwitch());
  }
  ~ProgramStateGuard() { saved_.Restore(); }
  ProgramStateGuard(const ProgramStateGuard&) = delete;
  ProgramStateGuard& operator=(const ProgramStateGuard&) = delete;

  const ProgramState& Saved() const { return saved_; }
  // The parts that differ now from when the guard was made.
  std::vector<std::string> Changes() const { return saved_.DifferencesFrom(ProgramState::Take()); }

 private:
  ProgramState saved_;
};

// Records every notification the service object fires, as "FileModified 1"
// and the like, for its lifetime; the slots it replaced come back after.
class NotificationLog {
 public:
  explicit NotificationLog(TGenSwitch& gen);
  ~NotificationLog();
  NotificationLog(const NotificationLog&) = delete;
  NotificationLog& operator=(const NotificationLog&) = delete;

  std::vector<std::string> fired;

 private:
  template <class... Args>
  void Hook(THook<void(Args...)>& slot, const std::string& name);

  std::vector<std::function<void()>> restore_;
};

}  // namespace tw::test
