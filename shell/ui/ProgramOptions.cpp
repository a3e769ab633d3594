/*
 * Answers what the options dialogs ask of the program by passing it on to the service object, the
 * settings store and the loaded documents. A Show method opens a dialog with this same object as
 * its services, so the dialog calls back into the other methods while it is open. Nothing is
 * cached here: each call looks up the present document or controller, and a controller that is not
 * bound makes its refresh call do nothing.
 */
#include "shell/ui/ProgramOptions.h"

#include <QWidget>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/DiscNames.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "data/BankAccount.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/DatePrices.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"
#include "settings/SetupFile.h"
#include "shell/ui/OptCostDlg.h"
#include "shell/ui/OptOperDlg.h"
#include "shell/ui/OptPresDlg.h"

namespace tw {

namespace {

// The dialog lives on the stack and exec blocks until it closes, so the services and the owner
// need to last only for this call. The page is chosen first so that the dialog opens on it.
template <class Dialog>
void ShowModal(TOptionsServices& services, QWidget* owner, int page) {
  Dialog dialog(services, owner);
  dialog.SelectTab(page);
  dialog.exec();
}

}  // namespace

void TProgramOptions::ShowOperationOptions(int page) {
  ShowModal<TOptOperDlg>(*this, owner_, page);
}

void TProgramOptions::ShowPresentationOptions(int page) {
  ShowModal<TOptPresDlg>(*this, owner_, page);
}

void TProgramOptions::ShowCostOptions(int page) { ShowModal<TOptCostDlg>(*this, owner_, page); }

bool TProgramOptions::SaveCategory(int category) { return SetupFile().SaveCategory(category); }
void TProgramOptions::FileModified(int kind) { GenSwitch().FileModified(kind); }
void TProgramOptions::ShowCurrentFile(int kind) { GenSwitch().ShowCurrentFile(kind); }
void TProgramOptions::RebuildRecentMenus() { GenSwitch().RebuildRecentMenus(); }
void TProgramOptions::TrimWindowList(int maxWindows) {
  GenSwitch().Windows.TrimWindowList(maxWindows);
}
void TProgramOptions::UpdateMenus() { GenSwitch().UpdateMenus(); }
void TProgramOptions::SetToolBarStyle(int style) { GenSwitch().SetToolBarStyle(style); }
void TProgramOptions::SetFileBarStyle(int style) { GenSwitch().SetFileBarStyle(style); }

std::string TProgramOptions::PortfolioDeleteDate() {
  return Portfolio().Dividends.DeleteBeforeDate;
}

std::string TProgramOptions::BankDeleteDate() {
  return BankAccount().Transactions.DeleteBeforeDate();
}

// Keeps at most 7 characters, the length of a date such as "23Feb09"; a shorter or empty text
// passes whole. The serial is worked out from the shortened text, so text and serial must be set
// together or they would name different days.
void TProgramOptions::SetPortfolioDeleteDate(const std::string& date) {
  TDividends& dividends = Portfolio().Dividends;
  dividends.DeleteBeforeDate = date.substr(0, 7);
  dividends.DeleteBeforeSerial = DateTextToSerial(dividends.DeleteBeforeDate);
}

void TProgramOptions::SetBankDeleteDate(const std::string& date) {
  BankAccount().Transactions.SetDeleteBeforeDate(date.substr(0, 7));
}

// Counts only in documents that are loaded. The dividend count is returned and has to be stored
// here, whereas the bank transactions are just told to count.
void TProgramOptions::CountBeforeDeleteDates() {
  if (Current(fkPortfolio).Loaded) {
    TDividends& dividends = Portfolio().Dividends;
    dividends.CountBeforeDelete = dividends.CountBeforeDeleteDate();
  }
  if (Current(fkBank).Loaded) BankAccount().Transactions.CountBeforeDeleteDate();
}

// The marker for "no file" is turned into an empty text, so the dialogs need not know it.
std::string TProgramOptions::PortfolioTotalFile() {
  const std::string& name = Portfolio().TotalsFile;
  return name == kNoFileName ? std::string() : name;
}

void TProgramOptions::SetPortfolioTotalFile(const std::string& name) {
  Portfolio().TotalsFile = name.substr(0, TPortfolio::kNameChars);
}

// The loaded Companies file is counted as it is now; another is read as a
// work copy, which changes nothing program-wide.
bool TProgramOptions::CompaniesFileFull(const std::string& fileName) {
  const std::filesystem::path path =
      std::filesystem::path(DataPaths[fkCompanies]) / DiscNameOf(fileName);
  // The document in memory is used only when it is loaded, has its price data and comes from the
  // very path asked about; its count then includes names not yet saved.
  const TCurrentFile& loaded = Current(fkCompanies);
  if (loaded.Loaded && Companies().Prices && SameText(loaded.Path, path.string()))
    return Companies().Prices->NameCount >= kMaxNames;
  auto image = std::make_unique<TDatePrices>();
  // A file that cannot be read is reported as not full. Otherwise the limit counts as reached at
  // exactly kMaxNames, since there is no room for one more name.
  if (!ReadCompaniesFileImage(path, *image).ok()) return false;
  return image->NameCount >= kMaxNames;
}

void TProgramOptions::AddTotalNameToCompaniesFile(const std::string& name) {
  targets_.AddTotalNameToCompaniesFile(name);
}

void TProgramOptions::CopyTaxRatesToPortfolio() {
  if (Current(fkPortfolio).Loaded) Portfolio().TaxRatesToPortfolio();
}

void TProgramOptions::BuildNameIndex() {
  if (auto* comp = GenSwitch().CompSwitch.get()) comp->BuildNameIndex();
}

void TProgramOptions::PortRefreshEntryWindows() {
  if (auto* port = GenSwitch().PortSwitch.get()) port->RefreshEntryWindows();
}

void TProgramOptions::PortRefreshReports() {
  if (auto* port = GenSwitch().PortSwitch.get()) port->RefreshReports(false);
}

// The Companies controller has a single refresh for entry windows and reports, so this and
// CompRefreshReports do the same work. The bank pair below does likewise, while the portfolio
// controller tells the two apart.
void TProgramOptions::CompReloadEntryWindows() {
  if (auto* comp = GenSwitch().CompSwitch.get()) comp->RefreshWindows();
}

void TProgramOptions::CompRefreshReports() {
  if (auto* comp = GenSwitch().CompSwitch.get()) comp->RefreshWindows();
}

void TProgramOptions::BankRefreshEntryWindows() {
  if (auto* bank = GenSwitch().BankSwitch.get()) bank->Refresh();
}

void TProgramOptions::BankRefreshReports() {
  if (auto* bank = GenSwitch().BankSwitch.get()) bank->Refresh();
}

void TProgramOptions::ApplyReportFonts() { GenSwitch().Reports.ApplyReportFonts(); }
void TProgramOptions::ApplySmartScroll() { GenSwitch().Reports.ApplySmartScroll(); }

}  // namespace tw
