#include "shell/CloseQuery.h"

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/PathUtils.h"
#include "services/GenSwitch.h"
#include "settings/SetupFile.h"
#include "shell/MainFormHost.h"

namespace tw {

namespace {

constexpr int kLastAskedKind = fkClub;

// With nobody there to answer (an unattended run) no file is asked about:
// each changed file is dropped as "No" drops it, and the run has said
// which it left so.
bool FilesSavedOrDeclined() {
  if (BatchMode) return true;
  TFileSaver& saver = GenSwitch().Saver;
  bool portfolioDropped = false;
  for (int kind = fkPortfolio; kind <= kLastAskedKind; ++kind) {
    if (!saver.AskSaveModified(kind, portfolioDropped)) return false;
    if (kind == fkPortfolio) portfolioDropped = saver.DeclinedLastSave;
  }
  return true;
}

std::string CannotSaveSetup(const TSettingsFailure& failure) {
  return "Cannot save the Setup file [" + failure.file.filename().string() +
         "] in the folder\r      " + failure.file.parent_path().string() + "\r\r" +
         "Reason: " + failure.status.Describe() + ".";
}

int AskSaveSetup(const TSettingsFailure& failure) {
  const std::string folder = failure.file.parent_path().string();
  const bool removable = IsMissingDrive(folder) || IsRemovableDrive(folder);
  return TaskMsgDlg(
      "Save Setup File",
      CannotSaveSetup(failure) +
          (removable ? std::string("\r\rIf the program is on a removable disc / card you will "
                                   "need to put that back in the computer now to save the "
                                   "Setup file.")
                     : std::string()) +
          "\r\rDo you want to save the Setup files before closing the program?",
      true, MsgKind::Warning, mbYesNoCancel);
}

// True unless the user cancels the close. With nobody there to answer,
// settings that cannot be saved are told, not asked about, and the close
// is refused: the run ends as one that left a change unsaved.
bool SettingsSavedOrDeclined() {
  if (BatchMode) {
    const std::optional<TSettingsFailure> failure = SetupFile().SaveForClose();
    if (failure)
      TaskMsgDlg("Save Setup File", CannotSaveSetup(*failure), true, MsgKind::Warning, mbOK);
    return !failure;
  }
  while (const std::optional<TSettingsFailure> failure = SetupFile().SaveForClose()) {
    const int answer = AskSaveSetup(*failure);
    if (answer == mrNo) return true;
    if (answer != mrYes) return false;
  }
  return true;
}

bool Unsaved(int kind) { return Current(kind).Loaded && !Current(kind).Saved; }

// What the user chose not to save goes. The Portfolio's unsaved Bank
// postings are undone in the files on disc, so the Bank file counts as
// closed first; a Bank document dropped unsaved has its share of them
// go with it. Then the Bank document's drop carries the entries of a
// saved Portfolio it held into its file.
void ForgetUnsavedFiles() {
  TUnsavedPostings* postings = GenSwitch().PortfolioPostings;
  const bool portfolioDropped = Unsaved(fkPortfolio);
  const bool bankDropped = Unsaved(fkBank);
  for (int kind = fkPortfolio; kind <= kLastAskedKind; ++kind)
    if (Unsaved(kind)) ForgetCurrent(kind);
  if (!postings) return;
  if (portfolioDropped && !postings->FilesToChangeBack().empty()) {
    ForgetCurrent(fkBank);
    postings->Dropped(fkPortfolio);
  }
  if (bankDropped) postings->Dropped(fkBank);
}

}  // namespace

bool FormCloseQuery() {
  const bool canClose = FilesSavedOrDeclined() && SettingsSavedOrDeclined();
  if (canClose) ForgetUnsavedFiles();
  GenSwitch().Closing = canClose;
  return canClose;
}

void FormClose(TGenSwitch& gen, const TMainFormHost& host) {
  if (!gen.Quiet() && !host.LongRunGoesOn()) gen.Windows.CloseAllWindows();
}

}  // namespace tw
