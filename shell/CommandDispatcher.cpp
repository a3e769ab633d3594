/*
 * Turns a row of the command table, or a row made on the spot, into a call on the bound
 * interfaces. Execute tests Pending and the offers; Run tests the offers again and then visits the
 * row's call: Forward passes plain calls straight on, Handle leads to the handlers that take
 * several steps. Offers must name what a call needs before Run starts it, because Forward and the
 * handlers dereference their main target without a test. Popups answer through a callback with a
 * number, which PopupChosen turns back into calls. Besides the targets, the Pause and AutoPlot
 * ticks are the only state kept.
 */
#include "shell/CommandDispatcher.h"

#include <string>

#include "base/Edition.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "data/PortfolioFileNames.h"
#include "data/PriceDataList.h"
#include "settings/OptDownload.h"
#include "shell/CommandTable.h"

namespace tw {

namespace {

using G = TGenCall;
using P = TPortCall;
using C = TCompCall;
using B = TBankCall;
using M = TMainCall;

// Joins the lambdas into one overload set, so that std::visit picks the lambda by the type of call
// the row holds. A type added to TCall without a lambda in each visit does not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// The report popup's codes that open a report in this edition.
struct TReportCode {
  // The hundreds are the file kind that DispatchReport makes sure of, so a new report's code has
  // to start with its kind: 105 / 100 = 1, 301 / 100 = 3.
  int code;
  TCall call;
};
const TReportCode kReportCodes[] = {
    {101, P::OpenCurrentSummary},     {102, P::OpenHistoricSummary},
    {103, P::OpenTransactionsReport}, {104, P::OpenDividendsReport},
    {105, P::OpenAssocFilesReport},   {201, C::OpenCompPricesReport},
    {301, B::OpenTransactionsReport},
};

// The kind whose file the open-and-edit button makes sure of, and the
// window it opens then.
struct TOpenAndEdit {
  int kind;
  TCall call;
};
// Used both by OffersMain and by OpenAndEdit, so the window tested is the window opened. The
// default stands for OpenAndUpdate; a call that is no open-and-edit button would get the same
// answer, so callers pass only those.
TOpenAndEdit OpenAndEditOf(TMainCall call) {
  switch (call) {
    case M::OpenAndTrans:
      return {fkPortfolio, P::OpenTransactions};
    case M::OpenAndDivi:
      return {fkPortfolio, P::OpenDividends};
    case M::OpenAndBank:
      return {fkBank, B::OpenTransactions};
    case M::OpenAndPrices:
      return {fkCompanies, C::OpenCompPricesWindow};
    default:
      return {fkPortfolio, P::OpenPortfolioUpdate};
  }
}

// A row made on the spot for a call that no row of the table makes.
TCommandRow CallRow(TCall call, int arg = 0, TClickSender sender = TClickSender::Menu) {
  // The other fields keep their defaults. Id then names no particular command, which does not
  // matter here: Offers, Run and the handlers read only Call, Arg and Sender.
  TCommandRow row;
  row.Call = call;
  row.Arg = arg;
  row.Sender = sender;
  return row;
}

}  // namespace

bool TCommandDispatcher::Available(TCommandId id) const {
  const TCommandRow& row = CommandRow(id);
  // Pending is looked at here and not in Offers, so a pending row stays unavailable even when its
  // interface is bound and offers the call.
  return !row.Pending && Offers(row);
}

void TCommandDispatcher::Execute(TCommandId id, const TRect& button) {
  if (Available(id)) Run(CommandRow(id), button);
}

void TCommandDispatcher::Run(const TCommandRow& row, const TRect& button) {
  // Tested again although Execute has done so, because OpenAndEdit, the report and chart dispatch
  // and the chart file buttons come here directly. It also guarantees that the target dereferenced
  // below is bound.
  if (!Offers(row)) return;
  // A submenu passes Offers but has nothing to run, hence its empty branch. Only Handle needs the
  // button's rectangle, to place a popup.
  std::visit(Overloaded{
                 [](TSubmenu) {},
                 [&](TGenCall c) { Forward(c, row); },
                 [&](TPortCall c) { Forward(c, row); },
                 [&](TCompCall c) { Forward(c, row); },
                 [&](TBankCall c) { Forward(c, row); },
                 [&](TDownCall c) { Forward(c, row); },
                 [&](TEntryCall c) { Targets.EntryWindow->Run(c); },
                 [&](TMainCall c) { Handle(c, row, button); },
             },
             row.Call);
}

bool TCommandDispatcher::Offers(const TCommandRow& row) const {
  return std::visit(
      Overloaded{
          [](TSubmenu) { return true; },
          [this](TGenCall c) { return OffersGen(c); },
          [this](TPortCall c) { return OffersPort(c); },
          [this](TCompCall c) { return OffersComp(c); },
          [this](TBankCall c) { return OffersBank(c); },
          [this](TDownCall c) { return Targets.Down && Targets.Down->Offers(c); },
          [this](TEntryCall c) { return Targets.EntryWindow && Targets.EntryWindow->Offers(c); },
          [this](TMainCall c) { return OffersMain(c); },
      },
      row.Call);
}

// The binding is tested before the call, so this may be asked at any time. A true answer from this
// or its three siblings also means that the target can be dereferenced.
bool TCommandDispatcher::OffersGen(TGenCall call) const {
  return Targets.Gen && Targets.Gen->Offers(call);
}
bool TCommandDispatcher::OffersPort(TPortCall call) const {
  return Targets.Port && Targets.Port->Offers(call);
}
bool TCommandDispatcher::OffersComp(TCompCall call) const {
  return Targets.Comp && Targets.Comp->Offers(call);
}
bool TCommandDispatcher::OffersBank(TBankCall call) const {
  return Targets.Bank && Targets.Bank->Offers(call);
}

// Has to be kept in step with Handle: a call is offered when the steps its handler cannot do
// without are offered. Steps it can leave out are tested in the handler, as OpenNameCompanies does
// before selecting the name.
bool TCommandDispatcher::OffersMain(TMainCall call) const {
  switch (call) {
    case M::RenameFileOfKind:
      return OffersGen(G::RenameFile);
    case M::DeleteFileOfKind:
      return OffersGen(G::DeleteFileOfKind);
    case M::EditDescriptionOfKind:
      return OffersGen(G::EditFileDescription);
    case M::OpenAndUpdate:
    case M::OpenAndTrans:
    case M::OpenAndDivi:
    case M::OpenAndBank:
    case M::OpenAndPrices:
      // Both halves are needed, the loading and the window. Asking Offers from within Offers ends
      // after one turn, since OpenAndEditOf gives only Portfolio, Companies and Bank calls, never
      // another TMainCall.
      return OffersGen(G::EnsureFileLoaded) && Offers(CallRow(OpenAndEditOf(call).call));
    case M::PopupNewFile:
      return OffersGen(G::ShowAskPopup) && OffersGen(G::NewFile);
    case M::PopupOpenFile:
      return OffersGen(G::ShowAskPopup) && OffersGen(G::OpenFileDialog);
    case M::PopupSaveFile:
      return OffersGen(G::ShowAskPopup) && OffersGen(G::SaveCurrentFile);
    case M::PopupReport:
      return OffersGen(G::ShowAskPopup) && OffersGen(G::EnsureFileLoaded);
    case M::PopupChart:
      return OffersGen(G::ShowAskPopup) && OffersComp(C::PlotAFixedScreen);
    case M::SpecifyReport:
      // One willing controller is enough, because SpecifyReport tests each of them again before
      // calling it.
      return OffersPort(P::SpecifyActiveReport) || OffersBank(B::SpecifyActiveReport) ||
             OffersComp(C::RespecifyActiveReport);
    case M::OpenNameCompanies:
      return OffersGen(G::OpenFile);
    case M::ChartPrevFile:
      return OffersComp(C::PlotPrevFile);
    case M::ChartNextFile:
      return OffersComp(C::PlotNextFile);
    case M::ChartPause:
      // Pause only holds AutoPlot while the chart file buttons step.
      return OffersComp(C::PlotPrevFile) || OffersComp(C::PlotNextFile);
  }
  // Every enumerator returns above. Without a default label the compiler can warn when a new one
  // is left out.
  return false;
}

// Relies on Run having found Targets.Gen bound. What the argument means depends on the call: a
// file kind for one, an options page or a bar style for another; calls without a parameter ignore
// it.
void TCommandDispatcher::Forward(TGenCall call, const TCommandRow& row) {
  TGenCommands& gen = *Targets.Gen;
  const int arg = row.Arg;
  switch (call) {
    case G::NewFile:
      return gen.NewFile(arg);
    case G::OpenFileDialog:
      return gen.OpenFileDialog(arg);
    case G::SaveCurrentFile:
      return gen.SaveCurrentFile(arg);
    case G::SaveFileAs:
      return gen.SaveFileAs(arg);
    case G::ShowBackup:
      return gen.ShowBackup();
    case G::ShowRestore:
      return gen.ShowRestore();
    case G::PrintActiveWindow:
      return gen.PrintActiveWindow();
    case G::PrinterSetup:
      return gen.PrinterSetup();
    case G::SaveReportToFile:
      return gen.SaveReportToFile();
    case G::ExitProgram:
      return gen.ExitProgram();
    case G::AskDownloadPrices:
      return gen.AskDownloadPrices();
    case G::ShowOperationOptions:
      return gen.ShowOperationOptions(arg);
    case G::ShowPresentationOptions:
      return gen.ShowPresentationOptions(arg);
    case G::ShowDownloadOptions:
      return gen.ShowDownloadOptions(arg);
    case G::ShowCostOptions:
      return gen.ShowCostOptions(arg);
    case G::ShowNameCheck:
      return gen.ShowNameCheck(arg);
    case G::ShowCalculator:
      return gen.ShowCalculator();
    case G::ShowWelcomeWizard:
      return gen.ShowWelcomeWizard();
    case G::CascadeWindows:
      return gen.CascadeWindows();
    case G::TileHorizontally:
      return gen.TileHorizontally();
    case G::TileVertically:
      return gen.TileVertically();
    case G::CloseActiveWindow:
      return gen.CloseActiveWindow();
    case G::CloseAllWindows:
      return gen.CloseAllWindows();
    case G::ArrangeMainWindow:
      return gen.ArrangeMainWindow(arg);
    case G::ShowHelpContents:
      return gen.ShowHelpContents();
    case G::ShowHelpIndex:
      return gen.ShowHelpIndex();
    case G::ShowContextHelp:
      return gen.ShowContextHelp();
    case G::OpenManual:
      // Any argument other than kManualUser opens the getting-started manual.
      return gen.OpenManual(arg == kManualUser ? Edition().UserManual
                                               : Edition().GettingStartedManual);
    case G::OpenWebPage:
      return gen.OpenWebPage(Edition().WebSite);
    case G::ShowAboutProgram:
      return gen.ShowAboutProgram();
    case G::ShowAboutComputer:
      return gen.ShowAboutComputer();
    case G::SetToolBarStyle:
      return gen.SetToolBarStyle(arg);
    case G::SetFileBarPosition:
      return gen.SetFileBarPosition(arg);
    // Made only by the handlers below, never by a row of its own.
    case G::RenameFile:
    case G::DeleteFileOfKind:
    case G::EditFileDescription:
    case G::EnsureFileLoaded:
    case G::OpenFile:
    case G::ShowAskPopup:
      // These give back a result or take a callback, which a plain row could not use. A row naming
      // one would do nothing here, even if the interface offers the call.
      return;
  }
}

void TCommandDispatcher::Forward(TPortCall call, const TCommandRow& row) {
  TPortCommands& port = *Targets.Port;
  // Passed on only to the report openers that take a sender; the security types report and
  // SpecifyActiveReport have no use for it.
  const TClickSender sender = row.Sender;
  switch (call) {
    case P::OpenPriceUpdate:
      return port.OpenPriceUpdate(row.Arg);
    case P::OpenPortfolioUpdate:
      return port.OpenPortfolioUpdate();
    case P::OpenTransactions:
      return port.OpenTransactions();
    case P::OpenDividends:
      return port.OpenDividends();
    case P::OpenSecurities:
      return port.OpenSecurities();
    case P::OpenSecurityTypes:
      return port.OpenSecurityTypes();
    case P::SetPortfolioCurrency:
      return port.SetPortfolioCurrency();
    case P::OpenAssocFilesAsShown:
      return port.OpenAssocFilesAsShown();
    case P::OpenAssocPortfolios:
      return port.OpenAssocPortfolios();
    case P::OpenAssocBanks:
      return port.OpenAssocBanks();
    case P::OpenCurrentSummary:
      return port.OpenCurrentSummary(sender);
    case P::OpenHistoricSummary:
      return port.OpenHistoricSummary(sender);
    case P::OpenAssocFilesReport:
      return port.OpenAssocFilesReport(sender);
    case P::OpenTransactionsReport:
      return port.OpenTransactionsReport(sender);
    case P::OpenDividendsReport:
      return port.OpenDividendsReport(sender);
    case P::OpenSecuritiesReport:
      return port.OpenSecuritiesReport(sender);
    case P::OpenSecurityTypesReport:
      return port.OpenSecurityTypesReport();
    case P::SpecifyActiveReport:
      return port.SpecifyActiveReport();
    case P::CheckPortfolioNames:
      return port.CheckPortfolioNames(row.Arg);
    case P::StartPracticePortfolio:
      return port.StartPracticePortfolio();
    case P::ActiveNameSecurities:
      return port.ActiveNameSecurities();
    case P::ActiveNameTransactions:
      return port.ActiveNameTransactions();
    case P::ActiveNameDividends:
      return port.ActiveNameDividends();
  }
}

void TCommandDispatcher::Forward(TCompCall call, const TCommandRow& row) {
  TCompCommands& comp = *Targets.Comp;
  switch (call) {
    case C::OpenCompPricesWindow:
      return comp.OpenCompPricesWindow();
    case C::OpenCompNamesWindow:
      return comp.OpenCompNamesWindow();
    case C::ShowPriceAdjustments:
      return comp.ShowPriceAdjustments();
    case C::OpenCompPricesReport:
      return comp.OpenCompPricesReport(row.Sender);
    case C::OpenCompNamesReport:
      return comp.OpenCompNamesReport();
    case C::ShowCompaniesList:
      return comp.ShowCompaniesList();
    case C::RespecifyActiveReport:
      return comp.RespecifyActiveReport();
    case C::ShowNameCheck:
      return comp.ShowNameCheck(row.Arg);
    case C::EditActiveNameInPrices:
      return comp.EditActiveNameInPrices();
    case C::EditActiveNameInNames:
      return comp.EditActiveNameInNames();
    case C::PlotAFixedScreen:
      return comp.PlotAFixedScreen(row.Arg);
    case C::PlotScreen:
      // For a choice from the chart popup, DispatchChart has already taken off the 300, so code
      // 301 arrives here as 1.
      return comp.PlotScreen(row.Arg);
    case C::PlotPortfolioTotal:
      return comp.PlotPortfolioTotal();
    case C::PlotActiveNameChart:
      return comp.PlotActiveNameChart();
    case C::PlotPrevName:
      return comp.PlotPrevName();
    case C::PlotNextName:
      return comp.PlotNextName();
    case C::PlotPrevFile:
      return comp.PlotPrevFile();
    case C::PlotNextFile:
      return comp.PlotNextFile();
    // Needs the active name: made by OpenNameCompanies only.
    case C::SelectNameInPricesWindow:
      return;
  }
}

void TCommandDispatcher::Forward(TBankCall call, const TCommandRow& row) {
  TBankCommands& bank = *Targets.Bank;
  switch (call) {
    case B::OpenTransactions:
      return bank.OpenTransactions();
    case B::OpenCategories:
      return bank.OpenCategories();
    case B::SetBankCurrency:
      return bank.SetBankCurrency();
    case B::OpenTransactionsReport:
      return bank.OpenTransactionsReport(row.Sender);
    case B::OpenCategoriesReport:
      return bank.OpenCategoriesReport();
    case B::SpecifyActiveReport:
      return bank.SpecifyActiveReport();
  }
}

void TCommandDispatcher::Forward(TDownCall call, const TCommandRow& row) {
  switch (call) {
    case TDownCall::ShowDownloadList:
      return Targets.Down->ShowDownloadList(row.Arg);
    case TDownCall::RunServiceWizard:
      return Targets.Down->RunServiceWizard(row.Arg);
  }
}

// The argument is a file kind for the first three calls and a TPopupAnchor for the popups. The
// open-and-edit buttons ignore it and take their kind from OpenAndEditOf.
void TCommandDispatcher::Handle(TMainCall call, const TCommandRow& row, const TRect& button) {
  switch (call) {
    case M::RenameFileOfKind:
      return RenameFileOfKind(row.Arg);
    case M::DeleteFileOfKind:
      return DeleteFileOfKind(row.Arg);
    case M::EditDescriptionOfKind:
      return EditDescriptionOfKind(row.Arg);
    case M::OpenAndUpdate:
    case M::OpenAndTrans:
    case M::OpenAndDivi:
    case M::OpenAndBank:
    case M::OpenAndPrices:
      return OpenAndEdit(call);
    case M::PopupNewFile:
      return ShowPopup(TAskPopupKind::NewFile, row.Arg, button);
    case M::PopupOpenFile:
      return ShowPopup(TAskPopupKind::OpenFile, row.Arg, button);
    case M::PopupSaveFile:
      return ShowPopup(TAskPopupKind::SaveFile, row.Arg, button);
    case M::PopupReport:
      return ShowPopup(TAskPopupKind::Report, row.Arg, button);
    case M::PopupChart:
      return ShowPopup(TAskPopupKind::PlotChart, row.Arg, button);
    case M::SpecifyReport:
      return SpecifyReport();
    case M::OpenNameCompanies:
      return OpenNameCompanies();
    case M::ChartPrevFile:
      return ChartFileStep(C::PlotPrevFile);
    case M::ChartNextFile:
      return ChartFileStep(C::PlotNextFile);
    case M::ChartPause:
      return ClickPause();
  }
}

// When RenameFile answers false the display stays as it is. Unlike a delete or a new description,
// a rename does not mark the file modified.
void TCommandDispatcher::RenameFileOfKind(int kind) {
  if (Targets.Gen->RenameFile(kind)) Targets.Gen->ShowCurrentFile(kind);
}

void TCommandDispatcher::DeleteFileOfKind(int kind) {
  TGenCommands& gen = *Targets.Gen;
  if (!gen.DeleteFileOfKind(kind)) return;
  gen.FileModified(kind);
  gen.ShowCurrentFile(kind);
  // Rules such as KindLoaded depend on which files are loaded, so the menus are brought up to date
  // after the delete.
  gen.UpdateMenus();
}

void TCommandDispatcher::EditDescriptionOfKind(int kind) {
  TGenCommands& gen = *Targets.Gen;
  if (!gen.EditFileDescription(kind)) return;
  gen.FileModified(kind);
  // The file panels' hints carry the description.
  gen.ShowCurrentFile(kind);
  gen.RefreshWindowsOfKind(kind);
}

void TCommandDispatcher::OpenAndEdit(TMainCall call) {
  const TOpenAndEdit step = OpenAndEditOf(call);
  // The window opens only when a file of the kind is loaded in the end. Going through Run asks the
  // offer again after the loading. For OpenAndBank this is fkBank first, then the Bank
  // transactions window.
  if (Targets.Gen->EnsureFileLoaded(step.kind)) Run(CallRow(step.call));
}

void TCommandDispatcher::ShowPopup(TAskPopupKind popup, int anchor, const TRect& button) {
  // The callback holds this pointer, so the dispatcher must stay alive and in place for as long as
  // the popup can still answer. The anchor comes from the row's argument and must be a
  // TPopupAnchor value.
  Targets.Gen->ShowAskPopup(popup, AskPopupPlace(static_cast<TPopupAnchor>(anchor), button),
                            [this, popup](int code) { PopupChosen(popup, code); });
}

void TCommandDispatcher::PopupChosen(TAskPopupKind popup, int code) {
  switch (popup) {
    case TAskPopupKind::NewFile:
      // For the three file popups the code is the file kind, and zero or less is no choice. These
      // calls bypass Run, so the offer is tested here.
      if (code > 0 && OffersGen(G::NewFile)) Targets.Gen->NewFile(code);
      return;
    case TAskPopupKind::OpenFile:
      if (code > 0 && OffersGen(G::OpenFileDialog)) Targets.Gen->OpenFileDialog(code);
      return;
    case TAskPopupKind::SaveFile:
      if (code > 0 && OffersGen(G::SaveCurrentFile)) Targets.Gen->SaveCurrentFile(code);
      return;
    case TAskPopupKind::Report:
      // A choice of the report chooser is no button: only the current
      // summary re-runs its Specify dialog when it is open and maximised.
      return DispatchReport(code, TClickSender::None);
    case TAskPopupKind::PlotChart:
      return DispatchChart(code);
  }
}

void TCommandDispatcher::DispatchReport(int code, TClickSender sender) {
  for (const TReportCode& report : kReportCodes) {
    if (report.code != code) continue;
    const TCommandRow row = CallRow(report.call, 0, sender);
    // Tested before the file is asked for, so the user is not made to choose a file for a report
    // that could not open afterwards.
    if (!Offers(row) || !OffersGen(G::EnsureFileLoaded)) return;
    // Integer division gives the kind: code 201 makes sure of a file of kind 2, then opens the
    // Company Prices report with the sender given.
    if (Targets.Gen->EnsureFileLoaded(code / 100)) Run(row);
    return;
  }
}

// Code 300 plots fixed screen 300, 301 custom screen 1 and 400 custom screen 100; 0 and 401 return
// without a call. No file is made sure of here, unlike for reports.
void TCommandDispatcher::DispatchChart(int code) {
  TCommandRow row;
  if (code >= 1 && code <= 300)
    row = CallRow(C::PlotAFixedScreen, code);
  else if (code >= 301 && code <= 400)
    row = CallRow(C::PlotScreen, code - 300);
  else
    return;
  Run(row);
}

// Does not stop at the first controller that offers the call. This relies on each of them ignoring
// it when the active window is not its own report, as the Bank interface promises.
void TCommandDispatcher::SpecifyReport() {
  if (OffersPort(P::SpecifyActiveReport)) Targets.Port->SpecifyActiveReport();
  if (OffersBank(B::SpecifyActiveReport)) Targets.Bank->SpecifyActiveReport();
  if (OffersComp(C::RespecifyActiveReport)) Targets.Comp->RespecifyActiveReport();
}

void TCommandDispatcher::OpenNameCompanies() {
  // Copies, so that the name selected at the end is the one looked up here, even if the save
  // question or the opening changes CurrentSecurity.
  const std::string name = CurrentSecurity.Name;
  const std::string code = CurrentSecurity.Code;
  if (name.empty()) return;
  const std::string file = NamesIndex().FileOfCodeOrName(name, code);
  if (file.empty()) {
    // The message names the code only when updating goes by code and there is one; otherwise it
    // names the company.
    const bool byCode = MiscDown.UpdateByCode && !code.empty();
    TaskMsgDlg("Companies File", "Cannot find Companies file for " + (byCode ? code : name), false,
               MsgKind::Warning, mbOK);
    return;
  }
  TGenCommands& gen = *Targets.Gen;
  const std::string path =
      NamedFileInFolder(DataPaths[fkCompanies], file, FileExtension(fkCompanies)).string();
  // The save question comes before the opening, and a refusal there leaves the current Companies
  // file in place. If either step answers false, no name is selected.
  if (!gen.AskSaveModified(fkCompanies) || !gen.OpenFile(fkCompanies, path)) return;
  if (OffersComp(C::SelectNameInPricesWindow)) Targets.Comp->SelectNameInPricesWindow(name, code);
}

// With AutoPlot on and Pause off, the first click sets the pause, the step runs and the second
// click lifts it. A pause the user had already set is left alone. With AutoPlot off both clicks
// leave Pause unticked.
void TCommandDispatcher::ChartFileStep(TCompCall step) {
  if (pause_) return Run(CallRow(step));
  // Stepping pauses AutoPlot while it runs.
  ClickPause();
  Run(CallRow(step));
  ClickPause();
}

// Pause can be ticked only while AutoPlot is; with AutoPlot off a click always ends unticked, even
// from a ticked state. SetPauseTicked does not apply this rule.
void TCommandDispatcher::ClickPause() { pause_ = !pause_ && autoPlot_; }

}  // namespace tw
