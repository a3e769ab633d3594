#pragma once
// Printing and saving the active report or chart. The job goes to whoever
// owns the active window: the name-check dialog when it is the active form,
// else the Portfolio, Bank and Companies controllers, each of which acts
// only for a window of its own. Errors while printing or writing are shown
// by the report or chart itself; nothing here adds a message.
#include <string>

#include "base/Wiring.h"

namespace tw {

class TGenSwitch;

// The system's print dialog and printer set-up; the program installs the
// Qt ones, tests a scripted pair.
class TPrinterDialogs {
 public:
  virtual ~TPrinterDialogs() = default;
  // The print dialog at one copy, collation off. True when confirmed, with
  // the number of copies chosen. Printing to a file is its PDF printer.
  virtual bool AskPrint(int& copies) = 0;
  virtual void PrinterSetup() = 0;
};

// The name-check dialog, whose lists print and save like a report.
class TNameCheckReport {
 public:
  virtual ~TNameCheckReport() = default;
  virtual bool IsActive() const = 0;
  virtual void PrintOrSaveReport(int mode, const std::string& path, int copies) = 0;
};

class TReportOutput {
 public:
  explicit TReportOutput(TGenSwitch& gen) : gen_(gen) {}
  TReportOutput(const TReportOutput&) = delete;
  TReportOutput& operator=(const TReportOutput&) = delete;

  // Bound by the program; nullptr where none is.
  TPort<TPrinterDialogs> Dialogs;
  TNameCheckReport* NameCheck = nullptr;

  // The print dialog, then printing of the chosen copies. Nothing without a
  // report window or when the dialog is cancelled.
  void PrintActiveWindow();
  // Saves the active report or chart to path, or to the name the save
  // dialog gives when path is empty; the export mode follows the extension
  // (ReportExportMode). Returns the name used, empty when cancelled.
  // SavingReportToFile is set only while it runs, whatever way it ends.
  std::string SaveReportToFile(const std::string& path = {},
                               const std::string& defaultExtension = {});
  // The save dialog (title, filters and default extension of
  // ReportSaveDialog) in the Miscellaneous folder, proposing the cleaned
  // ReportCaptionSuffix and asking before an existing file is overwritten.
  // The chosen path, or empty when cancelled or when there is no report
  // window.
  std::string AskReportFileName(const std::string& defaultExtension);
  // Hands the job to the owner of the active window: the name-check dialog
  // alone when it is active, else each controller.
  void PrintOrExport(int mode, const std::string& path, int copies);
  // The proposed file name of the active window (services/ReportFileNames.h).
  std::string ReportCaptionSuffix() const;
  // A child window is open or the name-check dialog is active.
  bool AnyReportWindow() const;
  // The active window is one of the chart windows.
  bool ActiveIsChart() const;
  void PrinterSetup();
  // There is no print preview in this edition.
  void ShowPrintPreview() {}
  // The controllers' open reports take the option again.
  void ApplySmartScroll();
  void ApplyReportFonts();

 private:
  bool NameCheckActive() const;
  bool HasChildWindows() const;
  int ActiveTag() const;

  TGenSwitch& gen_;
};

}  // namespace tw
