// The report openers, the Specify dialogs and the output of the Portfolio
// reports, and the active-name commands that open them.
#include "base/MessageBox.h"
#include "base/WindowTags.h"
#include "portfolio/PortSwitch.h"

namespace tw {

namespace {

// Whether a call re-runs the Specify dialog of a report that is already
// open and maximised. The current summary is also the window opened after
// loading a file (no sender), and re-specifying it there is wanted.
bool CountsAsButton(int tag, TClickSender sender) {
  // The current summary takes None as well as Button; only a menu call leaves its dialog alone.
  if (tag == wtCurrentSummary) return sender != TClickSender::Menu;
  return sender == TClickSender::Button;
}

// SpecifyReport, OpenReport and SpecifyActiveReport all ask here, so a report that gains a dialog
// must be added to this list. The security types report falls to the default.
bool HasSpecifyDialog(int tag) {
  switch (tag) {
    case wtCurrentSummary:
    case wtHistoricSummary:
    case wtTransactionsReport:
    case wtDividendsReport:
    case wtSecuritiesReport:
    case wtAssociatedFilesReport:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Each call takes just one step: make the window, maximise it, or specify and rebuild it. A button
// press on an open report that is not maximised therefore shows no dialog; the next press does.
void TPortSwitch::OpenReport(int tag, TClickSender sender) {
  if (!MayOpen(tag)) return;
  // A reference into the array, so that the assignment below records the new window. The index is
  // the tag less 100: report 121 is kept at 21.
  TWindowRef& ref = refs_[tag - 100];
  if (!IsOpen(tag)) {
    // A report opens maximised, as every report window does.
    ref = windows_.Create(tag);
    // Create may give 0, so the window is confirmed before it is maximised.
    if (IsOpen(tag)) windows_.Maximise(ref);
    return;
  }
  if (!windows_.IsMaximised(ref)) {
    windows_.Maximise(ref);
    return;
  }
  // Reached only for a report that is open and maximised.
  if (!HasSpecifyDialog(tag) || !CountsAsButton(tag, sender)) return;
  // The report is fetched after the dialog has closed, and a null one is skipped.
  if (SpecifyReport(tag))
    if (TPortReport* report = Report(tag)) report->RebuildReport();
}

void TPortSwitch::OpenCurrentSummary(TClickSender sender) { OpenReport(wtCurrentSummary, sender); }
void TPortSwitch::OpenHistoricSummary(TClickSender sender) {
  OpenReport(wtHistoricSummary, sender);
}
void TPortSwitch::OpenTransactionsReport(TClickSender sender) {
  OpenReport(wtTransactionsReport, sender);
}
void TPortSwitch::OpenDividendsReport(TClickSender sender) {
  OpenReport(wtDividendsReport, sender);
}
void TPortSwitch::OpenSecuritiesReport(TClickSender sender) {
  OpenReport(wtSecuritiesReport, sender);
}
void TPortSwitch::OpenAssocFilesReport(TClickSender sender) {
  OpenReport(wtAssociatedFilesReport, sender);
}

// Limits the report after OpenReport has finished, including any Specify dialog it ran, so the
// security given here is applied last. Record numbers are 1-based: with 12 securities, 0 and 13
// both become 0 and show "All Entries". When the window could not be opened, Report gives null and
// nothing is limited.
void TPortSwitch::OpenReportFor(int tag, TClickSender sender, int security) {
  OpenReport(tag, sender);
  const bool valid = security >= 1 && security <= portfolio_.Securities.Count();
  if (TPortReport* report = Report(tag))
    report->ShowSecurity(valid ? security : 0,
                         valid ? portfolio_.Securities.Rec(security).Name : "All Entries");
}
void TPortSwitch::OpenTransactionsReportFor(TClickSender sender, int security) {
  OpenReportFor(wtTransactionsReport, sender, security);
}
void TPortSwitch::OpenDividendsReportFor(TClickSender sender, int security) {
  OpenReportFor(wtDividendsReport, sender, security);
}

// With no sender an open, maximised current summary still runs its Specify dialog, by
// CountsAsButton; the other reports are only made or maximised.
void TPortSwitch::OpenCurrentSummary() { OpenReport(wtCurrentSummary, TClickSender::None); }
void TPortSwitch::OpenHistoricSummary() { OpenReport(wtHistoricSummary, TClickSender::None); }
void TPortSwitch::OpenTransactionsReport() { OpenReport(wtTransactionsReport, TClickSender::None); }
void TPortSwitch::OpenDividendsReport() { OpenReport(wtDividendsReport, TClickSender::None); }
void TPortSwitch::OpenSecurityTypesReport() {
  OpenReport(wtSecurityTypesReport, TClickSender::None);
}

// The tests run from left to right: an unbound dialog service is never called, and a tag it does
// not offer is never executed. All of these cases read as false, the same as a cancelled dialog,
// so callers do not rebuild.
bool TPortSwitch::SpecifyReport(int tag) {
  return HasSpecifyDialog(tag) && Services.Specify && Services.Specify->Offers(tag) &&
         Services.Specify->Execute(tag);
}

void TPortSwitch::SpecifyActiveReport() {
  if (gen_.Windows.ChildCount() == 0) return;
  const int tag = gen_.Windows.ActiveTag();
  // The active window's tag alone is not enough; IsOpen must also confirm it as the controller's
  // own window.
  if (!HasSpecifyDialog(tag) || !IsOpen(tag)) return;
  if (SpecifyReport(tag))
    if (TPortReport* report = Report(tag)) report->RebuildReport();
}

// Finds the report by comparing window references, not tags. An active window that matches none of
// the seven is left alone.
void TPortSwitch::SaveActiveReport(int mode, const std::string& fileName, int copies) {
  if (!gen_.Windows.ActiveFormIsMDIChild()) return;
  const TWindowRef active = gen_.MainForm->ActiveChild();
  for (int tag : {wtCurrentSummary, wtHistoricSummary, wtTransactionsReport, wtDividendsReport,
                  wtSecuritiesReport, wtSecurityTypesReport, wtAssociatedFilesReport}) {
    if (refs_[tag - 100] != active) continue;
    if (TPortReport* report = Report(tag)) report->PrintOrSave(mode, fileName, copies);
    return;
  }
}

// --- The active name.

int TPortSwitch::FindActiveSecurity() {
  // Returns a 1-based record number in the Portfolio that is loaded when the loop ends, which may
  // be another file than at the start.
  if (!gen_.Files.EnsureFileLoaded(fkPortfolio)) return 0;
  // Both are copied, so each pass of the loop searches for the same security whatever file gets
  // opened.
  const std::string name = gen_.CurrentSecurityName;
  const std::string code = gen_.CurrentSecurityCode;
  int found = IndexOfSecurity(name, code);
  while (found == 0) {
    if (TaskMsgDlg("Security not in Current File",
                   name + " is not in the current Portfolio file." + "\r\r" +
                       "Do you want to open another file?",
                   false, MsgKind::Warning, mbYesNo) != mrYes)
      return 0;
    // A dialog that is cancelled leads back to the same question; the loop ends when the security
    // is found or the user declines.
    gen_.Files.OpenFileDialogQuiet(fkPortfolio);
    found = IndexOfSecurity(name, code);
  }
  return found;
}

void TPortSwitch::ShowActiveSecurityIn(int reportTag) {
  const int found = FindActiveSecurity();
  if (found == 0) return;
  OpenReport(reportTag, TClickSender::None);
  // ShowSecurity gets the record number and the name from the same record, so the two agree.
  if (TPortReport* report = Report(reportTag))
    report->ShowSecurity(found, portfolio_.Securities.Rec(found).Name);
}

void TPortSwitch::ActiveNameTransactions() { ShowActiveSecurityIn(wtTransactionsReport); }
void TPortSwitch::ActiveNameDividends() { ShowActiveSecurityIn(wtDividendsReport); }

void TPortSwitch::ActiveNameSecurities() {
  // Only whether it was found matters here, since the securities window is positioned by name and
  // code, not by record number.
  if (FindActiveSecurity() == 0) return;
  OpenSecurities();
  SelectSecurityInWindow(gen_.CurrentSecurityName, gen_.CurrentSecurityCode);
}

}  // namespace tw
