#include "companies/CompSwitch.h"

#include <array>

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/TextCompare.h"
#include "base/WindowTags.h"
#include "data/NamedFiles.h"
#include "data/PriceDataList.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

constexpr bool IsCompaniesTag(int tag) { return tag >= 200 && tag <= 299; }

void Warn(std::string_view heading, std::string_view text) {
  TaskMsgDlg(heading, text, true, MsgKind::Warning, mbOK);
}

}  // namespace

TCompSwitch::TCompSwitch(TGenSwitch& gen, TCompanies& companies, TCompWindows& windows,
                         TCompServices services)
    : Services(services), gen_(gen), companies_(companies), windows_(windows) {}

bool TCompSwitch::IsOpen(int tag) const {
  return IsCompaniesTag(tag) && gen_.Windows.IsWindowOpen(refs_[tag - 200], tag);
}

TCompEntryWindow* TCompSwitch::Entry(int tag) {
  return IsOpen(tag) ? windows_.EntryWindow(refs_[tag - 200]) : nullptr;
}

TCompReport* TCompSwitch::Report(int tag) {
  return IsOpen(tag) ? windows_.Report(refs_[tag - 200]) : nullptr;
}

bool TCompSwitch::MayOpen(int tag) {
  return !gen_.Closing && windows_.Offers(tag) && gen_.Windows.CheckWindowLimit();
}

bool TCompSwitch::DialogOffered(TCompDialog dialog) const {
  return Services.Dialogs != nullptr && Services.Dialogs->Offers(dialog);
}

// --- Openers.

void TCompSwitch::OpenEntryWindow(int tag) {
  if (!MayOpen(tag)) return;
  TWindowRef& ref = refs_[tag - 200];
  if (IsOpen(tag)) {
    if (TCompEntryWindow* window = Entry(tag); window && !windows_.IsMaximised(ref))
      window->HideContents();
  } else {
    ref = windows_.Create(tag);
    if (!IsOpen(tag)) return;
  }
  windows_.Maximise(ref);
  if (TCompEntryWindow* window = Entry(tag)) window->ShowContents();
}

void TCompSwitch::OpenCompPricesWindow() { OpenEntryWindow(wtEnterCompanyPrices); }
void TCompSwitch::OpenCompNamesWindow() { OpenEntryWindow(wtEnterCompanyNames); }

void TCompSwitch::OpenCompPricesReport(TClickSender sender) {
  constexpr int tag = wtCompanyPricesReport;
  if (!MayOpen(tag)) return;
  TWindowRef& ref = refs_[tag - 200];
  if (!IsOpen(tag)) {
    if (SpecifyPricesReport()) ref = windows_.Create(tag);
    return;
  }
  if (!windows_.IsMaximised(ref)) {
    windows_.Maximise(ref);
  } else if (sender == TClickSender::Button && SpecifyPricesReport()) {
    if (TCompReport* report = Report(tag)) report->RebuildReport();
  }
}

void TCompSwitch::OpenCompNamesReport() {
  constexpr int tag = wtCompanyNamesReport;
  if (!MayOpen(tag)) return;
  if (IsOpen(tag)) {
    windows_.Maximise(refs_[tag - 200]);
  } else {
    refs_[tag - 200] = windows_.Create(tag);
  }
}

bool TCompSwitch::SpecifyPricesReport() {
  return DialogOffered(TCompDialog::SpecifyPricesReport) && Services.Dialogs->SpecifyPricesReport();
}

void TCompSwitch::RespecifyActiveReport() {
  constexpr int tag = wtCompanyPricesReport;
  if (!IsOpen(tag) || gen_.MainForm->ActiveChild() != refs_[tag - 200]) return;
  if (SpecifyPricesReport())
    if (TCompReport* report = Report(tag)) report->RebuildReport();
}

void TCompSwitch::ShowCompaniesList() {
  if (DialogOffered(TCompDialog::CompaniesList)) Services.Dialogs->ShowCompaniesList();
}

void TCompSwitch::ShowNameCheck(int check) {
  if (DialogOffered(TCompDialog::NameCheck)) Services.Dialogs->ShowNameCheck(check);
}

void TCompSwitch::ShowNameCheckDialog(int page) {
  if (DialogOffered(TCompDialog::CheckNames)) Services.Dialogs->ShowCheckNames(page);
}

void TCompSwitch::ShowPriceAdjustments() {
  if (DialogOffered(TCompDialog::PriceAdjustments)) Services.Dialogs->ShowPriceAdjustments();
}

void TCompSwitch::RunReportCode(int code, TClickSender sender) {
  // The performance and results reports (202, 203) are not part of this
  // program.
  if (code == 201) OpenCompPricesReport(sender);
}

void TCompSwitch::RunChartCode(int code) {
  if (code >= 1 && code <= 300) {
    PlotAFixedScreen(code);
  } else if (code >= 301 && code <= 400) {
    PlotScreen(code - 300);
  }
}

// --- Refreshing.

void TCompSwitch::RefreshWindows() {
  for (int tag : {wtEnterCompanyPrices, wtEnterCompanyNames})
    if (TCompEntryWindow* window = Entry(tag)) window->UpdateCaption();
  for (int tag : {wtCompanyPricesReport, wtCompanyNamesReport})
    if (TCompReport* report = Report(tag)) report->UpdateCaption();
}

void TCompSwitch::ReloadEntryWindows() {
  for (int tag : {wtEnterCompanyPrices, wtEnterCompanyNames})
    if (TCompEntryWindow* window = Entry(tag)) window->ReloadFromFile();
}

void TCompSwitch::RefreshReports(bool closePricesReport) {
  if (IsOpen(wtCompanyPricesReport)) {
    if (closePricesReport) {
      gen_.MainForm->ReleaseWindow(refs_[wtCompanyPricesReport - 200]);
    } else if (TCompReport* report = Report(wtCompanyPricesReport)) {
      report->RebuildReport();
    }
  }
  if (TCompReport* report = Report(wtCompanyNamesReport)) report->RebuildReport();
}

void TCompSwitch::RefreshCharts() {
  for (int slot = 1; slot <= kChartSlots; ++slot)
    if (TChartWindow* chart = Chart(slot)) chart->ReloadPrices();
}

void TCompSwitch::CompaniesFileUpdated(bool closePricesReport) {
  if (Current(fkCompanies).Loaded) {
    ReloadEntryWindows();
    RefreshReports(closePricesReport);
    RefreshCharts();
  } else {
    gen_.Windows.ReleaseWindowsOfKind(fkCompanies);
  }
  ReloadAll = false;
}

void TCompSwitch::ApplyReportOptions() {
  for (int tag : {wtCompanyPricesReport, wtCompanyNamesReport})
    if (TCompReport* report = Report(tag)) report->ApplyReportOptions();
}

void TCompSwitch::ApplySmartScroll() {
  for (int tag : {wtCompanyPricesReport, wtCompanyNamesReport})
    if (TCompReport* report = Report(tag)) report->ApplySmartScroll();
}

void TCompSwitch::PrintOrSaveActive(int mode, const std::string& fileName, int copies) {
  if (gen_.MainForm == nullptr) return;
  const TWindowRef active = gen_.MainForm->ActiveChild();
  for (int tag : {wtCompanyPricesReport, wtCompanyNamesReport})
    if (IsOpen(tag) && refs_[tag - 200] == active)
      if (TCompReport* report = Report(tag)) return report->PrintOrSave(mode, fileName, copies);
  if (TChartWindow* chart = Chart(ActiveChartSlot())) chart->PrintOrSave(mode, fileName, copies);
}

void TCompSwitch::UpdatePortTotalItems(bool on) {
  for (int slot = 1; slot <= kChartSlots; ++slot)
    if (TChartWindow* chart = Chart(slot)) chart->EnablePortfolioTotalItem(on);
}

void TCompSwitch::ApplyChartOptions() {
  for (int slot = 1; slot <= kChartSlots; ++slot)
    if (TChartWindow* chart = Chart(slot)) chart->ApplyChartOptions();
}

void TCompSwitch::SelectNameInPricesWindow(const std::string& name, const std::string& code) {
  if (TCompEntryWindow* window = Entry(wtEnterCompanyPrices)) window->SelectName(name, code);
}

void TCompSwitch::SelectNameInNamesWindow(const std::string& name, const std::string& code) {
  if (TCompEntryWindow* window = Entry(wtEnterCompanyNames)) window->SelectName(name, code);
}

// --- The current security.

bool TCompSwitch::LoadCompaniesFile(const std::string& file) {
  const std::filesystem::path path = NamedFilePath(fkCompanies, file);
  if (path.empty()) return false;
  return gen_.Files.LoadFileOfKind(fkCompanies, path.string(), false);
}

bool TCompSwitch::OpenFileOfCurrentSecurity() {
  const TCurrentSecurityID& security = CurrentSecurity;
  const std::string file = NamesIndex().FileOfCodeOrName(security.Name, security.Code);
  if (file.empty()) {
    const bool byCode = MiscDown.UpdateByCode && !security.Code.empty();
    Warn("Cannot Find Companies File",
         "Cannot find Companies file for " + (byCode ? security.Code : security.Name));
    return false;
  }
  if (IsOpenFile(fkCompanies, file)) return true;
  if (!gen_.Saver.AskSaveModified(fkCompanies)) return false;
  return LoadCompaniesFile(file);
}

void TCompSwitch::EditActiveNameInPrices() {
  if (!OpenFileOfCurrentSecurity()) return;
  OpenCompPricesWindow();
  SelectNameInPricesWindow(CurrentSecurity.Name, CurrentSecurity.Code);
}

void TCompSwitch::EditActiveNameInNames() {
  if (!OpenFileOfCurrentSecurity()) return;
  OpenCompNamesWindow();
  SelectNameInNamesWindow(CurrentSecurity.Name, CurrentSecurity.Code);
}

// --- What the main window may call.

bool TCompSwitch::Offers(TCompCall call) const {
  switch (call) {
    case TCompCall::OpenCompPricesWindow:
    case TCompCall::SelectNameInPricesWindow:
    case TCompCall::EditActiveNameInPrices:
      return windows_.Offers(wtEnterCompanyPrices);
    case TCompCall::OpenCompNamesWindow:
    case TCompCall::EditActiveNameInNames:
      return windows_.Offers(wtEnterCompanyNames);
    case TCompCall::OpenCompPricesReport:
    case TCompCall::RespecifyActiveReport:
      return windows_.Offers(wtCompanyPricesReport) &&
             DialogOffered(TCompDialog::SpecifyPricesReport);
    case TCompCall::OpenCompNamesReport:
      return windows_.Offers(wtCompanyNamesReport);
    case TCompCall::ShowCompaniesList:
      return DialogOffered(TCompDialog::CompaniesList);
    case TCompCall::ShowNameCheck:
      return DialogOffered(TCompDialog::NameCheck);
    case TCompCall::ShowPriceAdjustments:
      return DialogOffered(TCompDialog::PriceAdjustments);
    case TCompCall::PlotAFixedScreen:
    case TCompCall::PlotScreen:
    case TCompCall::PlotPortfolioTotal:
    case TCompCall::PlotActiveNameChart:
    case TCompCall::PlotPrevName:
    case TCompCall::PlotNextName:
    case TCompCall::PlotPrevFile:
    case TCompCall::PlotNextFile:
      return CanPlotCharts();
  }
  return false;
}

}  // namespace tw
