/*
 * Carries out OK and Cancel for an options dialog whose pages have already written into the global
 * records. OK goes by the raised flags: it marks documents modified, saves the settings, pushes
 * dates and the total file into loaded documents, then refreshes windows. Cancel copies the
 * snapshot back instead.
 */
#include "shell/OperOptionsHost.h"

#include "base/CurrentFile.h"
#include "base/TextCompare.h"
#include "settings/SetupFile.h"

namespace tw {

namespace {

// The order is that of TOperSnapshot::Locked; Take and Cancel pair the two by index.
constexpr std::array<int, 3> kLockKinds = {fkPortfolio, fkCompanies, fkBank};

// "-" is no file; folder and extension are dropped.
std::string BareName(const std::string& text) {
  if (text == kNoFileName) return {};
  return std::filesystem::path(text).stem().string();
}

}  // namespace

TOperSnapshot TOperSnapshot::Take() {
  TOperSnapshot snapshot{DataPaths, MiscOper, DeletionDates, {}};
  for (std::size_t i = 0; i < kLockKinds.size(); ++i)
    snapshot.Locked[i] = Current(kLockKinds[i]).Locked;
  return snapshot;
}

void TOperOptionsHost::Shown() {
  TOptionsHostOf::Shown();
  TotalFile.clear();
  TotalFileFilled = false;
  DiviDateChanged = BankDateChanged = false;
}

void TOperOptionsHost::Ok() {
  if (!Flags.Any()) return;
  // MarkModified reports a kind once per OK, so the marks of the last OK must go first.
  marked_ = {};
  if (Flags.PortData) MarkModified(fkPortfolio);
  if (Flags.CompData) MarkModified(fkCompanies);
  if (Flags.BankData) MarkModified(fkBank);
  if (Flags.Folders) services_.RebuildRecentMenus();
  if (Flags.NamesIndex) services_.BuildNameIndex();
  SetupFile().OperChanged = true;
  services_.SaveCategory(scOperation);
  ApplyToDocuments();
  services_.TrimWindowList(MiscOper.MaxWindows);
  services_.CountBeforeDeleteDates();
  Refresh();
}

// A date the Deletions page only showed never replaces the file's own.
void TOperOptionsHost::ApplyToDocuments() {
  // With neither a change on the page nor SameDiviDate the file keeps its own date, and an equal
  // date does not mark it modified.
  if (Current(fkPortfolio).Loaded && (DiviDateChanged || DeletionDates.SameDiviDate) &&
      services_.PortfolioDeleteDate() != DeletionDates.DiviDate) {
    services_.SetPortfolioDeleteDate(DeletionDates.DiviDate);
    MarkModified(fkPortfolio);
  }
  if (Current(fkBank).Loaded && (BankDateChanged || DeletionDates.SameBankDate) &&
      services_.BankDeleteDate() != DeletionDates.BankDate) {
    services_.SetBankDeleteDate(DeletionDates.BankDate);
    MarkModified(fkBank);
  }
  if (TotalFileFilled) ApplyTotalFile();
}

void TOperOptionsHost::ApplyTotalFile() {
  if (!Current(fkPortfolio).Loaded) return;
  // "-" gives an empty name, which is set as the Portfolio's total file but not added to the
  // Companies file.
  std::string name = BareName(TotalFile).substr(0, kFileNameLength);
  if (SameText(name, BareName(services_.PortfolioTotalFile()))) return;
  MarkModified(fkPortfolio);
  if (!name.empty()) services_.AddTotalNameToCompaniesFile(name);
  services_.SetPortfolioTotalFile(name);
}

void TOperOptionsHost::MarkModified(int kind) {
  if (marked_[kind]) return;
  marked_[kind] = true;
  services_.FileModified(kind);
}

void TOperOptionsHost::Refresh() {
  // Settings alone renews the reports of the three kinds, not their entry windows.
  const bool settings = Flags.Settings;
  if (Flags.PortData) services_.PortRefreshEntryWindows();
  if (Flags.PortData || settings) services_.PortRefreshReports();
  if (Flags.PortData) {
    services_.UpdateMenus();
    services_.UpdatePortTotalItems();
  }
  if (Flags.CompData) services_.CompReloadEntryWindows();
  if (Flags.CompData || settings) services_.CompRefreshReports();
  if (Flags.BankData) services_.BankRefreshEntryWindows();
  if (Flags.BankData || settings) services_.BankRefreshReports();
}

void TOperOptionsHost::Cancel() {
  DataPaths = snapshot_.Paths;
  MiscOper = snapshot_.Misc;
  DeletionDates = snapshot_.Dates;
  for (std::size_t i = 0; i < kLockKinds.size(); ++i) {
    const int kind = kLockKinds[i];
    // A lock is put back, and its display renewed, only where it differs from the snapshot.
    if (Current(kind).Locked == snapshot_.Locked[i]) continue;
    SetCurrentLocked(kind, snapshot_.Locked[i]);
    services_.ShowCurrentFile(kind);
  }
  if (Flags.Folders) services_.RebuildRecentMenus();
  // Cleared last, because Folders is read just above.
  Flags = {};
}

}  // namespace tw
