#pragma once
// The Companies windows and dialogs as the Companies controller sees them.
// The controller keeps one reference per window tag and trusts it only
// while the service object's window registry confirms an open child window
// with that tag; everything else goes through these interfaces, so the
// controller runs headless against fakes. A window or dialog the program
// does not have yet is not offered, and its commands stay disabled.
#include <string>

#include "services/MainFormPort.h"

namespace tw {

// Enter Company Prices (201) and Enter Company Names (202).
class TCompEntryWindow {
 public:
  virtual ~TCompEntryWindow() = default;
  // Hides the grid while the window is raised.
  virtual void HideContents() = 0;
  // Shows it again, filled from the loaded Companies file.
  virtual void ShowContents() = 0;
  // Reloads from the loaded file: in full while ReloadAll is set.
  virtual void ReloadFromFile() = 0;
  // The title, ": ", the Companies file name and its marks.
  virtual void UpdateCaption() = 0;
  // Moves the cursor to the name (by code first when prices go by code).
  virtual void SelectName(const std::string& name, const std::string& code) = 0;
};

// Company Prices Report (221) and Company Names Report (222).
class TCompReport {
 public:
  virtual ~TCompReport() = default;
  virtual void RebuildReport() = 0;
  virtual void UpdateCaption() = 0;
  virtual void ApplyReportOptions() = 0;
  // Puts the smart-scrolling option in force.
  virtual void ApplySmartScroll() = 0;
  // Prints (empty file name) or saves the report as the Portfolio reports do.
  virtual void PrintOrSave(int mode, const std::string& fileName, int copies) = 0;
};

// Makes and moves the windows of tags 201, 202, 221 and 222.
class TCompWindows {
 public:
  virtual ~TCompWindows() = default;
  virtual bool Offers(int tag) const = 0;
  // Makes the window of an offered tag as a child of the main window,
  // carrying the tag and shown; its reference, or 0 when none was made.
  virtual TWindowRef Create(int tag) = 0;
  virtual bool IsMaximised(TWindowRef window) const = 0;
  virtual void Maximise(TWindowRef window) = 0;
  // nullptr when the reference names no open window of that sort.
  virtual TCompEntryWindow* EntryWindow(TWindowRef window) = 0;
  virtual TCompReport* Report(TWindowRef window) = 0;
};

// The modal dialogs the controller runs for one use each.
enum class TCompDialog {
  SpecifyPricesReport,
  CompaniesList,
  NameCheck,
  PriceAdjustments,
  CheckNames,
};

class TCompDialogs {
 public:
  virtual ~TCompDialogs() = default;
  virtual bool Offers(TCompDialog dialog) const = 0;
  // "Specify Company Prices Report"; true on OK.
  virtual bool SpecifyPricesReport() = 0;
  virtual void ShowCompaniesList() = 0;
  // "Check Names" set to the check (1 no codes .. 5 no prices).
  virtual void ShowNameCheck(int check) = 0;
  virtual void ShowPriceAdjustments() = 0;
  // "Name Check" over every check, at page 1 (Portfolio files) or 2
  // (Companies files), or the page chosen last for 0.
  virtual void ShowCheckNames(int page) {}
};

}  // namespace tw
