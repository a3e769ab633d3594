/*
 * Lets a test record the program's global state, name what changed and put it back, set up current
 * files, and log the notifications of a TGenSwitch. Take copies the globals into a ProgramState,
 * DifferencesFrom compares two such copies, and Restore writes one back. EditCurrent and MakeOpen
 * change the table of current files that these copies include. A NotificationLog replaces the
 * handlers of the switch while it lives and gathers their calls in one list, in the order they
 * were made.
 */
#include "support/ProgramState.h"

#include <sstream>

namespace tw::test {

// A global added here also belongs in Restore and DifferencesFrom. Left out of Restore, it leaks
// from one test into the next; left out of DifferencesFrom, its changes go unnoticed.
ProgramState ProgramState::Take() {
  ProgramState s;
  s.files = CurrentFileTable();
  s.indexLoaded = IndexLoaded;
  s.indexSaved = IndexSaved;
  s.taxRates = TaxRates;
  s.deletionDates = DeletionDates;
  s.miscOper = MiscOper;
  s.lastFiles = LastFiles;
  s.placement = MainFormPlacement;
  s.miscDown = MiscDown;
  s.connection1 = Connection1;
  s.connection2 = Connection2;
  s.activeConnection = ActiveConnection;
  s.masterFiles = MasterFiles;
  s.dealCosts = DealCosts;
  s.miscPres = MiscPres;
  s.reportFonts = ReportFonts;
  s.reportMargins = ReportMargins;
  s.chartDefaults = ChartDefaults;
  s.chartDesign = ChartDesign;
  s.dataPaths = DataPaths;
  s.backupFolder = BackupFolder;
  s.addCodesAfterLoad = AddCodesAfterLoad;
  s.updateNamesAfterLoad = UpdateNamesAfterLoad;
  s.reloadAll = ReloadAll;
  s.cancelRequest = CancelRequest;
  s.batchMode = BatchMode;
  s.portfolioItemsEnabled = PortfolioItemsEnabled;
  s.namesWindowFile = NamesWindowFile;
  s.currentSecurity = CurrentSecurity;
  s.yearPivot = YearPivot;
  return s;
}

// Changes only the globals, not the copy, so one state can be restored several times.
void ProgramState::Restore() const {
  RestoreCurrentFileTable(files);
  IndexLoaded = indexLoaded;
  IndexSaved = indexSaved;
  TaxRates = taxRates;
  DeletionDates = deletionDates;
  MiscOper = miscOper;
  LastFiles = lastFiles;
  MainFormPlacement = placement;
  MiscDown = miscDown;
  Connection1 = connection1;
  Connection2 = connection2;
  ActiveConnection = activeConnection;
  MasterFiles = masterFiles;
  DealCosts = dealCosts;
  MiscPres = miscPres;
  ReportFonts = reportFonts;
  ReportMargins = reportMargins;
  ChartDefaults = chartDefaults;
  ChartDesign = chartDesign;
  DataPaths = dataPaths;
  BackupFolder = backupFolder;
  AddCodesAfterLoad = addCodesAfterLoad;
  UpdateNamesAfterLoad = updateNamesAfterLoad;
  ReloadAll = reloadAll;
  CancelRequest = cancelRequest;
  BatchMode = batchMode;
  PortfolioItemsEnabled = portfolioItemsEnabled;
  NamesWindowFile = namesWindowFile;
  CurrentSecurity = currentSecurity;
  YearPivot = yearPivot;
}

// The names of the parts that differ, in a fixed order; an empty list means the states are alike.
// Some related fields share one name, so "run flags" may mean the cancel request, the batch mode
// or both.
std::vector<std::string> ProgramState::DifferencesFrom(const ProgramState& o) const {
  std::vector<std::string> parts;
  const auto check = [&parts](bool same, std::string name) {
    if (!same) parts.push_back(std::move(name));
  };
  // Kinds are compared one by one so that the message can say which changed: a difference in kind
  // 2 reads "current file of kind 2".
  for (int kind = kFirstFileKind; kind <= kLastFileKind; ++kind)
    check(files[kind] == o.files[kind], "current file of kind " + std::to_string(kind));
  check(indexLoaded == o.indexLoaded && indexSaved == o.indexSaved, "index files");
  check(taxRates == o.taxRates, "TaxRates");
  check(deletionDates == o.deletionDates, "DeletionDates");
  check(miscOper == o.miscOper, "MiscOper");
  check(lastFiles == o.lastFiles, "LastFiles");
  check(placement == o.placement, "MainFormPlacement");
  check(miscDown == o.miscDown, "MiscDown");
  check(connection1 == o.connection1 && connection2 == o.connection2 &&
            activeConnection == o.activeConnection,
        "internet connections");
  check(masterFiles == o.masterFiles, "MasterFiles");
  check(dealCosts == o.dealCosts, "DealCosts");
  check(miscPres == o.miscPres, "MiscPres");
  check(reportFonts == o.reportFonts && reportMargins == o.reportMargins, "report options");
  check(chartDefaults == o.chartDefaults && chartDesign == o.chartDesign, "chart options");
  check(dataPaths == o.dataPaths && backupFolder == o.backupFolder, "folders");
  check(addCodesAfterLoad == o.addCodesAfterLoad, "AddCodesAfterLoad");
  check(updateNamesAfterLoad == o.updateNamesAfterLoad, "UpdateNamesAfterLoad");
  check(reloadAll == o.reloadAll, "ReloadAll");
  check(cancelRequest == o.cancelRequest && batchMode == o.batchMode, "run flags");
  check(portfolioItemsEnabled == o.portfolioItemsEnabled, "PortfolioItemsEnabled");
  check(namesWindowFile == o.namesWindowFile, "NamesWindowFile");
  check(currentSecurity == o.currentSecurity, "CurrentSecurity");
  check(yearPivot == o.yearPivot, "YearPivot");
  return parts;
}

// Edits a copy of the table and then installs the whole of it. If edit throws, the current files
// stay as they were.
void EditCurrent(int kind, const std::function<void(TCurrentFile&)>& edit) {
  TCurrentFileTable table = CurrentFileTable();
  edit(table.at(kind));
  RestoreCurrentFileTable(table);
}

void MakeOpen(int kind, const std::filesystem::path& path,
              const std::function<void(TCurrentFile&)>& more) {
  // Starts from a fresh record, so nothing carries over from the file of this kind that was
  // current before. The name is the path's last part without its extension: "data/Shares.abc"
  // gives "Shares".
  TCurrentFile file;
  file.Path = path.string();
  file.Name = path.stem().string();
  // Runs after the path and name are set, so it can override them, and before the file becomes
  // current; an empty function is passed over.
  if (more) more(file);
  MakeCurrent(kind, file);
}

namespace {

// Ends the recursion below. It has to be declared before the template, because argument-dependent
// lookup on the stream would search only namespace std and not find it.
void Append(std::ostringstream&) {}

// Writes a space before each argument, so a notification X with 3 and true is logged as "X 3 1".
// Argument types need a stream output operator.
template <class First, class... Rest>
void Append(std::ostringstream& text, const First& first, const Rest&... rest) {
  text << ' ' << first;
  Append(text, rest...);
}

}  // namespace

// Swaps a slot's handler for one that logs the call. The earlier handler is kept but not called
// meanwhile. Both lambdas hold on to outside objects: the switch must outlive the log, and the log
// must stay at its address while hooked.
template <class... Args>
void NotificationLog::Hook(THook<void(Args...)>& slot, const std::string& name) {
  // The old handler has to be copied before the slot is overwritten, or the log would restore its
  // own handler.
  restore_.push_back([&slot, old = slot] { slot = old; });
  slot = [this, name](Args... args) {
    std::ostringstream text;
    text << name;
    Append(text, args...);
    fired.push_back(text.str());
  };
}

// The names given here are the first word of each logged line, so tests that compare the list
// depend on their spelling.
NotificationLog::NotificationLog(TGenSwitch& gen) {
  Hook(gen.OnClearStatus, "ClearStatus");
  Hook(gen.OnClearPositions, "ClearPositions");
  Hook(gen.OnFileModified, "FileModified");
  Hook(gen.OnPrintEnabled, "PrintEnabled");
  Hook(gen.OnSpecifyEnabled, "SpecifyEnabled");
  Hook(gen.OnShowCurrentFile, "ShowCurrentFile");
  Hook(gen.OnReportHelpKind, "ReportHelpKind");
  Hook(gen.OnShowKindPage, "ShowKindPage");
  Hook(gen.OnFileBarStyle, "FileBarStyle");
  Hook(gen.OnFileLocked, "FileLocked");
  Hook(gen.OnUpdateMenus, "UpdateMenus");
  Hook(gen.OnBusy, "Busy");
  Hook(gen.OnToolBarStyle, "ToolBarStyle");
  Hook(gen.OnBalanceText, "BalanceText");
  Hook(gen.OnStatusText, "StatusText");
  Hook(gen.OnCurrentSecurity, "CurrentSecurity");
  Hook(gen.OnGridPosition, "GridPosition");
  Hook(gen.OnGridPosition2, "GridPosition2");
}

NotificationLog::~NotificationLog() {
  // Undoing in reverse means that a slot hooked twice would still end with its first handler. For
  // the same reason, logs that overlap on one switch must be destroyed in the reverse order of
  // their creation.
  for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
}

}  // namespace tw::test
