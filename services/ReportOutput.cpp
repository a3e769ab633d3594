/*
 * Takes a print or save request to the owner of the active window. Printing and saving share one
 * hand-off: a print passes mode 0, an empty path and the copies chosen, a save passes a path, the
 * mode its extension gives and one copy. The name-check dialog is tested before the child windows
 * wherever the active window matters, so that a window behind it is not taken for the target. The
 * controllers are looked up through the shared TGenSwitch at each call, and each may be null.
 */
#include "services/ReportOutput.h"

#include <filesystem>

#include "base/CurrentFile.h"
#include "base/DiscNames.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/WindowTags.h"
#include "services/GenSwitch.h"
#include "services/ReportFileNames.h"

namespace tw {

namespace {

constexpr int kSaveReportHelpContext = 1065;

// Set for the life of a save, cleared however the save ends.
class TSavingFlag {
 public:
  explicit TSavingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  // Runs on an early return and on an exception as well, so no exit from a save has to clear the
  // flag itself.
  ~TSavingFlag() { flag_ = false; }
  // A copy would clear the flag at its own end while the first object still needs it set.
  TSavingFlag(const TSavingFlag&) = delete;
  TSavingFlag& operator=(const TSavingFlag&) = delete;

 private:
  bool& flag_;
};

std::string MiscellaneousFolder() {
  const std::string& folder = DataPaths[fkMiscellaneous];
  return folder.empty() ? MiscDataPath() : folder;
}

bool MayWrite(const std::string& title, const std::string& path) {
  std::error_code error;
  // This overload reports trouble through error instead of throwing; it then answers false and no
  // question is asked.
  if (!std::filesystem::exists(path, error)) return true;
  return TaskMsgDlg(title,
                    ShownDiscName(path) + "\r\r" + "This file already exists. " +
                        "Do you want to overwrite it?",
                    false, MsgKind::Warning, mbYesNo) == mrYes;
}

}  // namespace

void TReportOutput::PrintActiveWindow() {
  if (!AnyReportWindow() || !Dialogs) return;
  int copies = 1;
  if (!Dialogs->AskPrint(copies)) return;
  PrintOrExport(0, {}, copies);
}

std::string TReportOutput::SaveReportToFile(const std::string& path,
                                            const std::string& defaultExtension) {
  // Raised before the dialog opens, so the flag is already set while the name is being asked for.
  TSavingFlag saving(gen_.SavingReportToFile);
  // A path given by the caller skips the dialog, and with it the overwrite question of MayWrite.
  const std::string name = path.empty() ? AskReportFileName(defaultExtension) : path;
  if (name.empty()) return {};
  PrintOrExport(ReportExportMode(name), name, 1);
  // PrintOrExport reports nothing back, so a returned name says which file was used, not that the
  // writing succeeded.
  return name;
}

std::string TReportOutput::AskReportFileName(const std::string& defaultExtension) {
  if (!AnyReportWindow()) return {};
  const TReportSaveDialog dialog = ReportSaveDialog(ActiveIsChart(), defaultExtension);
  FileNameRequest request;
  request.question = FileQuestion::SaveAs;
  request.helpContext = kSaveReportHelpContext;
  request.title = dialog.Title;
  request.filter = dialog.Filter;
  request.defaultExtension = dialog.DefaultExtension;
  request.folder = MiscellaneousFolder();
  // Cleaning comes before DiscNameOf, so it works on the model's own cp1252 bytes, for which its
  // tests are written.
  request.fileName = DiscNameOf(CleanProposedFileName(ReportCaptionSuffix()));
  // The lambda holds dialog by reference, so request must not be used after this function returns.
  request.accept = [&dialog](const FileNameAnswer& answer) {
    return MayWrite(dialog.Title, answer.name);
  };
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return {};
  return answer.name;
}

void TReportOutput::PrintOrExport(int mode, const std::string& path, int copies) {
  // The dialog is modal over the report windows: they are not what the
  // user asked to print.
  if (NameCheckActive()) {
    NameCheck->PrintOrSaveReport(mode, path, copies);
    return;
  }
  if (!HasChildWindows()) return;
  // Not an else chain: each controller present gets the job and decides for itself whether the
  // active window is its own.
  if (gen_.PortSwitch) gen_.PortSwitch->SaveActiveReport(mode, path, copies);
  if (gen_.BankSwitch) gen_.BankSwitch->SaveActiveReport(mode, path, copies);
  if (gen_.CompSwitch) gen_.CompSwitch->PrintOrSaveActive(mode, path, copies);
}

std::string TReportOutput::ReportCaptionSuffix() const {
  if (NameCheckActive()) return "*";
  TReportNameSources sources;
  sources.Portfolio = Current(fkPortfolio).Name;
  sources.Companies = Current(fkCompanies).Name;
  sources.Bank = Current(fkBank).Name;
  sources.SecurityCode = gen_.CurrentSecurityCode;
  sources.SecurityName = gen_.CurrentSecurityName;
  // Without this controller the name code stays empty, and so does the name proposed for a chart
  // tag.
  if (gen_.CompSwitch) sources.ChartNameCode = gen_.CompSwitch->ActiveChartNameCode();
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // arguments.
  return tw::ReportCaptionSuffix(ActiveTag(), sources);
}

bool TReportOutput::AnyReportWindow() const { return HasChildWindows() || NameCheckActive(); }

bool TReportOutput::ActiveIsChart() const {
  // Tag 0 replaces the real one while the name-check dialog is active, so that a chart behind it
  // does not bring up the chart title and filters.
  const int tag = NameCheckActive() ? 0 : ActiveTag();
  return IsChartTag(tag);
}

void TReportOutput::PrinterSetup() {
  if (Dialogs) Dialogs->PrinterSetup();
}

void TReportOutput::ApplySmartScroll() {
  if (gen_.PortSwitch) gen_.PortSwitch->ApplySmartScroll();
  if (gen_.BankSwitch) gen_.BankSwitch->ApplySmartScroll();
  if (gen_.CompSwitch) gen_.CompSwitch->ApplySmartScroll();
}

void TReportOutput::ApplyReportFonts() {
  if (gen_.PortSwitch) gen_.PortSwitch->ApplyReportFonts();
  if (gen_.BankSwitch) gen_.BankSwitch->ApplyReportFonts();
  if (gen_.CompSwitch) gen_.CompSwitch->ApplyReportFonts();
}

bool TReportOutput::NameCheckActive() const { return NameCheck && NameCheck->IsActive(); }

bool TReportOutput::HasChildWindows() const {
  return gen_.MainForm && !gen_.MainForm->ChildWindows().empty();
}

int TReportOutput::ActiveTag() const {
  if (!gen_.MainForm) return 0;
  return gen_.MainForm->TagOf(gen_.MainForm->ActiveChild());
}

}  // namespace tw
