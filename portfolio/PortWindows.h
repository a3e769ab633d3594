#pragma once
// The child windows of the current Portfolio as the Portfolio controller
// sees them. The controller keeps one reference per window tag and trusts
// it only while the service object's window registry says it is an open
// child window with that tag; everything else it asks of the windows goes
// through these interfaces, so the controller runs headless against fakes.
#include <string>

#include "services/MainFormPort.h"

namespace tw {

// An entry window (tags 101 to 107).
class TPortEntryWindow {
 public:
  virtual ~TPortEntryWindow() = default;
  // Hides the grid and the button panel while the window is raised.
  virtual void HideContents() = 0;
  // Shows them again, refreshes the commands and focuses the grid.
  virtual void ShowContents() = 0;
  // Reloads from the in-memory Portfolio: in full while ReloadAll is set,
  // else only when the record count changed.
  virtual void RefreshFromPortfolio() = 0;
  // The title, ": ", the Portfolio file name and its marks.
  virtual void UpdateCaption() = 0;
};

// The Portfolio Update window (101) and its two views: 0 prices, 1 PE
// ratios and yields.
class TPortUpdateWindow : public TPortEntryWindow {
 public:
  virtual int View() const = 0;
  virtual void SwitchView(int view) = 0;
  // Offers to copy the prices changed since the last copy into the
  // Companies files.
  virtual void AskCopyPrices() = 0;
  // Shows every security, or only those held, as the Presentation
  // options now say.
  virtual void ApplyShowAllSecurities() = 0;
};

// The securities window (104).
class TPortSecuritiesWindow : public TPortEntryWindow {
 public:
  // Moves the cursor to the security of that name and code.
  virtual void SelectSecurity(const std::string& name, const std::string& code) = 0;
};

// The associated-files window (107) with its two lists.
class TPortAssocFilesWindow : public TPortEntryWindow {
 public:
  virtual bool ShowsBankList() const = 0;
  // Shows the Bank files (true) or the Portfolio files (false).
  virtual void SelectList(bool bankFiles) = 0;
};

// A Portfolio report window (tags 121 to 130).
class TPortReport {
 public:
  virtual ~TPortReport() = default;
  virtual void RebuildReport() = 0;
  virtual void UpdateCaption() = 0;
  // Prints (empty file name) or saves the report: mode 0 text, RTF or HTML
  // by the file's extension, 1 tab-separated, 2 comma-separated.
  virtual void PrintOrSave(int mode, const std::string& fileName, int copies) = 0;
  // The presentation options again, and a redraw; the smart-scrolling
  // option alone.
  virtual void RefreshPresentation() = 0;
  virtual void ApplySmartScrolling() = 0;
  // The transactions and dividends reports: the report shows the security
  // of that record number (0 all) under that name, and is rebuilt.
  virtual void ShowSecurity(int security, const std::string& name) = 0;
};

// Makes and moves the windows. A tag whose window this program does not
// have yet is not offered, and the controller leaves it alone.
class TPortWindows {
 public:
  virtual ~TPortWindows() = default;
  virtual bool Offers(int tag) const = 0;
  // Makes the window of an offered tag as a child of the main window,
  // carrying the tag and shown; its reference, or 0 when none was made.
  virtual TWindowRef Create(int tag) = 0;
  virtual bool IsMaximised(TWindowRef window) const = 0;
  virtual void Maximise(TWindowRef window) = 0;
  // What the window shows; nullptr when the reference names no open window
  // of that sort.
  virtual TPortEntryWindow* EntryWindow(TWindowRef window) = 0;
  virtual TPortReport* Report(TWindowRef window) = 0;
  // The main window takes no input while a run over many files goes on.
  virtual void EnableMainWindow(bool on) = 0;
};

}  // namespace tw
