/*
 * Routes the main window's general commands to whoever carries them out: the service object's
 * members, the frame, or the ports and hook bound later. Offers is the gate, testing the bindings
 * that some commands depend on, so callers ask it before they call. Most methods only forward; the
 * help commands first choose a topic, and the tool-bar and file-bar setters also store the new
 * value and mark the Presentation settings as changed.
 */
#include "shell/GenCommander.h"

#include <utility>

#include "services/DialogOpeners.h"
#include "services/DownloadPrompts.h"
#include "services/EditFileDescription.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "settings/OptPresentation.h"
#include "settings/SetupFile.h"

namespace tw {

bool TGenCommander::Offers(TGenCall call) const {
  switch (call) {
    case TGenCall::ShowBackup:
    case TGenCall::ShowRestore:
    case TGenCall::ShowWelcomeWizard:
    case TGenCall::ShowAboutProgram:
    case TGenCall::ShowAboutComputer:
      return Housekeeping != nullptr;
    // The three options dialogs share one opener, so they become available together.
    case TGenCall::ShowCostOptions:
    case TGenCall::ShowOperationOptions:
    case TGenCall::ShowPresentationOptions:
      return Options != nullptr;
    case TGenCall::AskDownloadPrices:
    case TGenCall::ShowDownloadOptions:
      return gen_.DownSwitch != nullptr;
    case TGenCall::ShowNameCheck:
      // The null test comes first because a bound controller is asked in turn whether it has the
      // dialog.
      return gen_.CompSwitch != nullptr && gen_.CompSwitch->OffersNameCheckDialog();
    // Calls without a case above count as available, so a new TGenCall that depends on a binding
    // needs its own case.
    default:
      return true;
  }
}

void TGenCommander::NewFile(int kind) { gen_.Files.NewFile(kind); }
void TGenCommander::OpenFileDialog(int kind) { gen_.Files.OpenFileDialog(kind); }
void TGenCommander::SaveCurrentFile(int kind) { gen_.Saver.SaveCurrentFile(kind); }
void TGenCommander::SaveFileAs(int kind) { gen_.Saver.SaveFileAs(kind); }
bool TGenCommander::RenameFile(int kind) { return gen_.Files.RenameFile(kind); }
bool TGenCommander::DeleteFileOfKind(int kind) { return gen_.Files.DeleteFileOfKind(kind); }
// The tw:: prefix matters: unqualified, the name would find this member and call itself without
// end.
bool TGenCommander::EditFileDescription(int kind) { return tw::EditFileDescription(kind); }
bool TGenCommander::EnsureFileLoaded(int kind) { return gen_.Files.EnsureFileLoaded(kind); }
bool TGenCommander::AskSaveModified(int kind) { return gen_.Saver.AskSaveModified(kind); }

bool TGenCommander::OpenFile(int kind, const std::string& path) {
  return gen_.Files.OpenFile(kind, path);
}

// The options methods test the port themselves, so a call made with no opener bound does nothing.
void TGenCommander::ShowOperationOptions(int page) {
  if (Options) Options->ShowOperationOptions(page);
}

void TGenCommander::ShowPresentationOptions(int page) {
  if (Options) Options->ShowPresentationOptions(page);
}

void TGenCommander::ShowCostOptions(int page) {
  if (Options) Options->ShowCostOptions(page);
}

void TGenCommander::FileModified(int kind) { gen_.FileModified(kind); }
void TGenCommander::ShowCurrentFile(int kind) { gen_.ShowCurrentFile(kind); }
void TGenCommander::RefreshWindowsOfKind(int kind) { gen_.Files.RefreshWindowsOfKind(kind); }
void TGenCommander::UpdateMenus() { gen_.UpdateMenus(); }

void TGenCommander::PrintActiveWindow() { gen_.Reports.PrintActiveWindow(); }
void TGenCommander::PrinterSetup() { gen_.Reports.PrinterSetup(); }
void TGenCommander::SaveReportToFile() { gen_.Reports.SaveReportToFile(); }

// The five Housekeeping calls have no test of their own; they rely on Offers having answered true
// first.
void TGenCommander::ShowBackup() { Housekeeping->ShowBackup(); }
void TGenCommander::ShowRestore() { Housekeeping->ShowRestore(); }
void TGenCommander::ShowWelcomeWizard() { Housekeeping->ShowWelcomeWizard(); }
void TGenCommander::ShowAboutProgram() { Housekeeping->ShowAboutProgram(); }
void TGenCommander::ShowAboutComputer() { Housekeeping->ShowAboutComputer(); }

void TGenCommander::ExitProgram() { frame_.CloseMainWindow(); }

void TGenCommander::AskDownloadPrices() {
  tw::AskDownloadPrices(gen_.DownSwitch, MiscDown.PromptOnDownload, false);
}

void TGenCommander::ShowDownloadOptions(int page) { tw::ShowDownloadOptions(gen_, page); }
void TGenCommander::ShowNameCheck(int page) { tw::ShowNameCheck(gen_, page); }
void TGenCommander::ShowCalculator() { gen_.Launchers.ShowCalculator(); }

void TGenCommander::ShowHelpContents() {
  // 0 stands for no topic, which leads to the contents page here; ShowContextHelp tries the
  // speed-bar page instead.
  const int context = ActiveWindowHelpContext();
  if (context != 0)
    gen_.Help.ShowContext(context);
  else
    gen_.Help.ShowContents();
}

void TGenCommander::ShowHelpIndex() { gen_.Help.ShowIndex(); }

void TGenCommander::ShowContextHelp() {
  int context = ActiveWindowHelpContext();
  // The window's topic wins. The hook is asked only when that is 0 and the hook is bound;
  // otherwise 0 itself goes to ShowContext.
  if (context == 0 && PageHelpContext) context = PageHelpContext();
  gen_.Help.ShowContext(context);
}

void TGenCommander::OpenManual(const std::string& fileName) { gen_.Launchers.OpenManual(fileName); }

void TGenCommander::OpenWebPage(const std::string& address) { gen_.Launchers.OpenWebPage(address); }

int TGenCommander::ActiveWindowHelpContext() const {
  const TMainFormPort* form = gen_.MainForm;
  // The active child is looked up only once a main form with at least one child window is known to
  // exist.
  if (!form || form->ChildWindows().empty()) return 0;
  return form->HelpContextOf(form->ActiveChild());
}

void TGenCommander::CascadeWindows() { frame_.CascadeWindows(); }
void TGenCommander::TileHorizontally() { frame_.TileHorizontally(); }
void TGenCommander::TileVertically() { frame_.TileVertically(); }
void TGenCommander::CloseActiveWindow() { gen_.Windows.CloseActiveWindow(); }
void TGenCommander::CloseAllWindows() { gen_.Windows.CloseAllWindows(); }

void TGenCommander::ArrangeMainWindow(int mode) {
  // The free function computes the place from the mode and the available area; the frame then
  // applies it.
  frame_.PlaceMainWindow(tw::ArrangeMainWindow(mode, frame_.AvailableArea()));
}

void TGenCommander::SetToolBarStyle(int style) {
  // Choosing the current style again returns before the settings are marked as changed.
  if (MiscPres.ToolBar == style) return;
  MiscPres.ToolBar = style;
  gen_.SetToolBarStyle(style);
  SetupFile().PresChanged = true;
}

void TGenCommander::SetFileBarPosition(int position) {
  // There is no equality test here, so choosing the same position again still applies it and marks
  // the settings as changed.
  MiscPres.FileBar = position;
  gen_.SetFileBarStyle(position);
  SetupFile().PresChanged = true;
}

void TGenCommander::ShowAskPopup(TAskPopupKind popup, TScreenPoint at,
                                 std::function<void(int code)> chosen) {
  frame_.ShowAskPopup(popup, at, std::move(chosen));
}

}  // namespace tw
