/*
 * Ties the program's services together in one object and passes their news to the main window. The
 * constructor gives Saver and Windows small functions that look up the ports when called, so
 * services built early reach controllers bound later. RegisterPoints hands the slots and ports to
 * the wiring, which fills them. After that, most operations just fire a slot, while a few also
 * keep state: the current security, the modified mark and the last request for the names dialog.
 * Closing silences the slots, and BatchMode makes saves quiet.
 */
#include "services/GenSwitch.h"

#include "base/Edition.h"
#include "base/Globals.h"
#include "services/RecentFiles.h"

namespace tw {

// The functions in braces fill TFileSaver::TLinks by position, so they must stay in the order its
// members are declared; several have like signatures, and a swap could go unnoticed. Each tests
// its port because it may be unbound: with no PortfolioPostings, for example, the lists are empty
// and the check before a write gives Ok.
TGenSwitch::TGenSwitch()
    : Windows({[this] { return MainForm.get(); }, [this] { return Closing; },
               [this] { return StartingUp; }, [this] { return Quiet(); }}),
      Files(*this),
      Saver({[this] { return Documents.get(); },
             [this](int kind) {
               if (kind == fkPortfolio && PortSwitch) PortSwitch->CheckPricesCopied();
             },
             [this](int kind, const std::string& path, bool addToRecent) {
               if (PortfolioPostings) PortfolioPostings->Saved(kind);
               ShowCurrentFile(kind);
               // The flag is false for a quiet save and for one file of a run, so these leave the
               // recent list alone.
               if (addToRecent) AddRecentFile(kind, path);
             },
             [this] {
               if (CompSwitch) CompSwitch->BuildNameIndex();
             },
             [this](int kind) {
               return kind == fkPortfolio && PortfolioPostings
                          ? PortfolioPostings->FilesToChangeBack()
                          : std::vector<std::string>();
             },
             [this] { return Quiet(); },
             [this](int kind, const std::string& path) {
               return PortfolioPostings ? PortfolioPostings->Saving(kind, path) : TStatus::Ok();
             },
             [this](int kind) {
               return kind == fkBank && PortfolioPostings ? PortfolioPostings->CarriedOnDrop()
                                                          : std::vector<TPostingsInBank>();
             },
             [this](int kind) {
               // A copy: the load forgets the current file first.
               const std::string path = Current(kind).Path;
               Files.LoadFileOfKind(kind, path, true);
             },
             [this] { return !MainForm || MainForm->TakeTypedTexts(); }}) {}

void TGenSwitch::RegisterPoints(TWiring& wiring) {
  // Puts the owner's name in front, so "Splash.MakeSplash" is registered as
  // "GenSwitch.Splash.MakeSplash". The wiring gets references to the members, which this object
  // must therefore outlive.
  const auto add = [&wiring](const char* name, TWiringPoint& point) {
    wiring.Add(std::string("GenSwitch.") + name, point);
  };
  add("OnClearStatus", OnClearStatus);
  add("OnClearPositions", OnClearPositions);
  add("OnFileModified", OnFileModified);
  add("OnPrintEnabled", OnPrintEnabled);
  add("OnSpecifyEnabled", OnSpecifyEnabled);
  add("OnShowCurrentFile", OnShowCurrentFile);
  add("OnReportHelpKind", OnReportHelpKind);
  add("OnShowKindPage", OnShowKindPage);
  add("OnFileBarStyle", OnFileBarStyle);
  add("OnFileLocked", OnFileLocked);
  add("OnUpdateMenus", OnUpdateMenus);
  add("OnBusy", OnBusy);
  add("OnToolBarStyle", OnToolBarStyle);
  add("OnBalanceText", OnBalanceText);
  add("OnStatusText", OnStatusText);
  add("OnCurrentSecurity", OnCurrentSecurity);
  add("OnGridPosition", OnGridPosition);
  add("OnGridPosition2", OnGridPosition2);
  add("MainForm", MainForm);
  add("Documents", Documents);
  add("PortSwitch", PortSwitch);
  add("CompSwitch", CompSwitch);
  add("BankSwitch", BankSwitch);
  add("DownSwitch", DownSwitch);
  add("EnterNamesDlg", EnterNamesDlg);
  add("PortfolioPostings", PortfolioPostings);
  add("Splash.MakeSplash", Splash.MakeSplash);
  add("Launchers.Desktop", Launchers.Desktop);
  add("Launchers.Dialer", Launchers.Dialer);
  add("Help.Desktop", Help.Desktop);
  add("Reports.Dialogs", Reports.Dialogs);
}

void TGenSwitch::ClearStatusBar() {
  // Returns before the names are cleared, so the current security stays as it was once closing is
  // confirmed.
  if (Closing) return;
  Fire(OnClearStatus);
  CurrentSecurityName.clear();
  CurrentSecurityCode.clear();
}

void TGenSwitch::ClearPositions() { Fire(OnClearPositions); }

void TGenSwitch::FileModified(int kind) {
  if (Closing) return;
  // Marked before the slot fires, so a window that reads the current file's state in its handler
  // already finds it modified.
  MarkCurrentModified(kind);
  Fire(OnFileModified, kind);
}

void TGenSwitch::SetPrintEnabled(bool on) { Fire(OnPrintEnabled, on); }

void TGenSwitch::SetSpecifyEnabled(bool on, int helpContext) {
  Fire(OnSpecifyEnabled, on, helpContext);
}

void TGenSwitch::ShowCurrentFile(int kind) { Fire(OnShowCurrentFile, kind); }

void TGenSwitch::SetReportHelpKind(int kind) { Fire(OnReportHelpKind, kind); }

void TGenSwitch::ShowKindPage(int kind) { Fire(OnShowKindPage, kind); }

void TGenSwitch::SetFileBarStyle(int style) { Fire(OnFileBarStyle, style); }

void TGenSwitch::UpdateMenus() { Fire(OnUpdateMenus); }

void TGenSwitch::SetBusy(bool busy) { Fire(OnBusy, busy); }

void TGenSwitch::SetToolBarStyle(int style) { Fire(OnToolBarStyle, style); }

void TGenSwitch::ShowBalanceText(const std::string& text) { Fire(OnBalanceText, text); }

void TGenSwitch::ShowStatusText(const std::string& caption, const std::string& hint) {
  Fire(OnStatusText, caption, hint);
}

void TGenSwitch::SetCurrentSecurity(const std::string& name, const std::string& code, int kind) {
  if (Closing) return;
  // Until the slot returns, CurrentSecurityName and CurrentSecurityCode still hold the security
  // before this one; a handler must use its arguments for the new one.
  Fire(OnCurrentSecurity, name, code, kind);
  CurrentSecurityName = name;
  CurrentSecurityCode = code;
}

void TGenSwitch::ShowGridPosition(int row, int count, int maximum) {
  Fire(OnGridPosition, row, count, maximum);
}

void TGenSwitch::ShowGridPosition2(int row, int count, int maximum) {
  Fire(OnGridPosition2, row, count, maximum);
}

void TGenSwitch::RebuildRecentMenus() {
  // Calls the port directly and not through Fire, so it has to test Closing itself.
  if (!Closing && MainForm) MainForm->RebuildRecentMenus();
}

void TGenSwitch::AddRecentFile(int kind, const std::string& path) {
  // The tw:: is needed: without it the name would find this method and call it again without end.
  // The menus are rebuilt even when the list was left alone.
  if (!Quiet()) tw::AddRecentFile(kind, path);
  RebuildRecentMenus();
}

bool TGenSwitch::Quiet() const { return BatchMode; }

void TGenSwitch::WakeMessageLoop() {
  if (MainForm) MainForm->WakeMessageLoop();
}

// A negative m means the total is unknown: 3 and 10 give "[3:10]" after the short code, 3 and -1
// give "[3]". A negative n ends the progress and puts the plain title back.
void TGenSwitch::ShowTitleProgress(int n, int m) {
  if (!MainForm) return;
  if (n < 0) {
    MainForm->SetApplicationTitle(Edition().DisplayName);
    return;
  }
  std::string counter = std::to_string(n);
  if (m >= 0) counter += ":" + std::to_string(m);
  MainForm->SetApplicationTitle(Edition().ShortCode + "  [" + counter + "]");
}

// The request is recorded even when the dialog cannot be shown now, so that SetRestored can carry
// it out later. HideEnterNamesDlg works the same way.
void TGenSwitch::ShowEnterNamesDlg() {
  if (EnterNamesDlg && !Minimised && !NamesDlgSuspended) EnterNamesDlg->ShowAndRepaint();
  NamesDlgHidden = false;
}

void TGenSwitch::HideEnterNamesDlg() {
  if (EnterNamesDlg && !Minimised && !NamesDlgSuspended) EnterNamesDlg->Hide();
  NamesDlgHidden = true;
}

// Only holds back later requests; the dialog itself is not touched here.
void TGenSwitch::SetMinimised() { NamesDlgSuspended = true; }

// Carries out the last request: if HideEnterNamesDlg was called while minimised, NamesDlgHidden is
// true and the dialog is hidden now. The suspension ends even if no dialog is bound.
void TGenSwitch::SetRestored() {
  NamesDlgSuspended = false;
  if (!EnterNamesDlg) return;
  if (NamesDlgHidden)
    EnterNamesDlg->Hide();
  else
    EnterNamesDlg->ShowAndRepaint();
}

bool TGenSwitch::EnterNamesDlgActive() const { return EnterNamesDlg && EnterNamesDlg->IsActive(); }

// Built at the first call, not at program start, so code that runs during static initialisation
// can already use it.
TGenSwitch& GenSwitch() {
  static TGenSwitch genSwitch;
  return genSwitch;
}

}  // namespace tw
