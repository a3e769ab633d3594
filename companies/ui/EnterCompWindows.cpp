/*
 * Builds the Companies entry windows by tag and connects them to the services behind their
 * commands. MakeCompEntryWindow picks the prices or the names window; each maker creates the
 * window, gives it a popup menu, and binds its hooks to the switches, dialogs and download
 * controller. Report, chart, copy and similar hooks are bound only where the service is there when
 * the window is built. The hooks hold references and pointers to those objects, which must
 * therefore outlive the window.
 */
#include "companies/ui/EnterCompWindows.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "companies/CompSwitch.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/ui/ChartEntryDlg.h"
#include "companies/ui/EnterCompNames.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/UpdateCompPricesRuns.h"
#include "controls/NextPrevFileChoice.h"
#include "controls/ui/NextPrevFileDlg.h"
#include "data/Companies.h"
#include "portfolio/PortSwitch.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "shell/ui/FilePopupItems.h"
#include "shell/ui/GeneralPopupMenu.h"

namespace tw {
namespace {

// Report items of the Companies popup's "&Reports" submenu.
constexpr int kPricesReportItem = 0;
constexpr int kNamesReportItem = 1;

TClickSender SenderOf(bool button) { return button ? TClickSender::Button : TClickSender::Menu; }

std::optional<std::string> ChooseNextFile(QWidget* owner, const std::string& preset) {
  TNextPrevFileDlg chooser(owner);
  chooser.SetFileKind(fkCompanies);
  chooser.SetNext(true);
  const std::string extension = "." + std::string(FileExtension(fkCompanies));
  chooser.CurrentFileName = Current(fkCompanies).Name + extension;
  // An empty preset stays empty, as adding the extension would make a file name of the extension
  // alone.
  chooser.ChosenFileName = preset.empty() ? std::string() : preset + extension;
  // An accepted dialog without a file name counts as no choice, the same as Cancel.
  if (chooser.exec() != QDialog::Accepted || chooser.ChosenFileName.empty()) return std::nullopt;
  return chooser.ChosenFileName;
}

// The price history of one of the file's names (the highlighted one first)
// into the loaded Companies file, which the window then shows again.
void DownloadPriceHistory(TEnterCompPrices& window, TDownController& down) {
  const TCompPricesModel& prices = window.Prices();
  const TDatePrices& table = prices.Table();
  std::vector<std::string> names;
  // Lists the names by the table's order 1 rather than by record number. Both the order and the
  // records count from 1.
  for (int i = 1; i <= table.NameCount; ++i) names.push_back(table.Names[table.Order[1][i]].Name);
  // The cursor may stand where there is no record, as on the header row. A number outside 1 to
  // NameCount then gives an empty name instead of reading past the table.
  const int record = prices.RecordAt(prices.Row());
  const std::string name =
      record >= 1 && record <= table.NameCount ? table.Names[record].Name : std::string();
  // A failed download leaves the window as it was. The names were copied out beforehand, and
  // nothing reads the table's reference after the reload below.
  if (down.DownloadPriceHistory(names, name, Current(fkCompanies).Name).Failed) return;
  window.ReloadFromFile();
  window.UpdateCaption();
}

QWidget* MakePricesWindow(TCompSwitch& compSwitch, TPortSwitch& portSwitch,
                          TUpdateCompPrices& updater, TSelectedList& lists,
                          TCommandDispatcher& dispatcher, QWidget* owner) {
  // Created without a parent, so the caller has to place or delete it; owner serves the dialogs
  // and the update bindings.
  auto* window = new TEnterCompPrices(Companies());
  window->Prices().Hooks.RefreshKind = [&compSwitch] { compSwitch.CompaniesFileChanged(); };
  auto* popup = new TCompPopupMenu(window, dispatcher);
  popup->SetReportShortCut(kPricesReportItem, QStringLiteral("Ctrl+R"));
  // OnReport is looked up at the click, not now, so it can be bound further down. Where it stays
  // unbound, the item does nothing.
  popup->SetReportClick(kPricesReportItem, [window] {
    if (window->OnReport) window->OnReport(false);
  });
  window->SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  window->AddFileItems(dispatcher);
  // Tested once, while the window is built: a service that turns up later doesn't bind the hook.
  if (compSwitch.Offers(TCompCall::OpenCompPricesReport))
    window->OnReport = [&compSwitch, window](bool button) {
      // The report starts from the highlighted name, none on a header row.
      const TCompPricesModel& prices = window->Prices();
      ChooseCompanyName(CompanyPricesChoices(), prices.Table(), prices.RecordAt(prices.Row()));
      compSwitch.OpenCompPricesReport(SenderOf(button));
    };
  if (compSwitch.CanPlotCharts())
    window->OnChart = [&compSwitch] { compSwitch.PlotCurrentSecurity(); };
  if (compSwitch.Offers(TCompCall::ShowPriceAdjustments))
    window->OnPriceAdjustments = [&compSwitch] { compSwitch.ShowPriceAdjustments(); };
  if (TCopyPricesDialog* copy = compSwitch.Services.CopyPrices)
    window->OnCopy = [window, copy] {
      if (!copy->CopyCompanyPrices()) return;
      // The copy marks the file modified itself when it changed it; an OK
      // that copied nothing leaves the file as saved.
      window->ReloadFromFile();
      window->UpdateCaption();
    };
  if (GenSwitch().DownSwitch)
    window->OnDownloadPrices = [window] {
      // Fetched again at each click instead of being captured, so a controller removed or replaced
      // since the window was built isn't reached through an old pointer.
      if (TDownController* down = GenSwitch().DownSwitch.get())
        DownloadPriceHistory(*window, *down);
    };
  // The date that the window passes is not used by this chooser; only the preset name is.
  window->ChooseNextFile = [owner](const std::string& preset, const std::string&) {
    return ChooseNextFile(owner, preset);
  };
  BindPricesWindowUpdates(*window, owner, portSwitch, updater, lists);
  return window;
}

QWidget* MakeNamesWindow(TCompSwitch& compSwitch, TPortSwitch& portSwitch, TSelectedList& lists,
                         TCommandDispatcher& dispatcher, QWidget* owner) {
  auto* window = new TEnterCompNames(Companies(), lists);
  TCompNamesModel& names = window->Names();
  // The source a name was last picked from, OK or Cancel, is where the
  // next picker and the price update dialogs start.
  names.Dialog = [owner](TItemMode mode, const TDatePricesName& record, int n) {
    auto edited =
        RunChartEntryDlg(owner, mode, record, n, MasterFiles.ChosenSource, *Companies().Prices);
    MasterFiles.ChosenSource = edited.Source;
    return edited.Record;
  };
  names.Hooks.RefreshKind = [&compSwitch] { compSwitch.CompaniesFileChanged(); };
  names.OpenSecurities = [&portSwitch] { portSwitch.OpenSecurities(); };
  auto* popup = new TCompPopupMenu(window, dispatcher);
  popup->SetReportShortCut(kNamesReportItem, QStringLiteral("Ctrl+R"));
  popup->SetReportClick(kNamesReportItem, [window] {
    if (window->OnReport) window->OnReport(false);
  });
  window->SetKindMenus(popup->EntriesMenu(), popup->ReportsMenu());
  // Added after the entries and reports menus, directly to the window's popup; the prices window
  // does this through its own AddFileItems.
  AddFilePopupItems(window->Popup(), window, dispatcher, fkCompanies);
  if (compSwitch.Offers(TCompCall::OpenCompNamesReport))
    window->OnReport = [&compSwitch](bool) { compSwitch.OpenCompNamesReport(); };
  if (compSwitch.CanPlotCharts())
    window->OnChart = [&compSwitch] { compSwitch.PlotActiveNameChart(); };
  if (TCopyNamesDialog* copy = compSwitch.Services.CopyNames)
    window->OnCopy = [window, copy] {
      // A copy that reports false skips everything below, so the file isn't marked as changed.
      if (!copy->CopyCompanyNames()) return;
      window->Names().LayOut(true);
      window->Names().FillVisibleRows();
      // The names copy is marked as changed here, whereas the prices copy marks the file itself.
      // The commands are renewed after it, so that they see the new state.
      window->Names().MarkChanged();
      window->UpdateCommands();
    };
  return window;
}

}  // namespace

// Gives null for a tag other than these two, so the caller must check the result. The updater is
// used for the prices window only.
QWidget* MakeCompEntryWindow(int tag, TCompSwitch& compSwitch, TPortSwitch& portSwitch,
                             TUpdateCompPrices& updater, TSelectedList& lists,
                             TCommandDispatcher& dispatcher, QWidget* owner) {
  switch (tag) {
    case wtEnterCompanyPrices:
      return MakePricesWindow(compSwitch, portSwitch, updater, lists, dispatcher, owner);
    case wtEnterCompanyNames:
      return MakeNamesWindow(compSwitch, portSwitch, lists, dispatcher, owner);
  }
  return nullptr;
}

}  // namespace tw
