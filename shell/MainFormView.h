#pragma once
// The main window as its presenter (shell/MainFormPresenter.h) drives it:
// the file panels, the bars, and the state of the command table's items.
// Texts are cp1252 bytes; captions mark their access key with "&".
#include <string>

#include "shell/CommandId.h"
#include "shell/CommandStates.h"
#include "shell/FileBarPlacement.h"
#include "shell/StatusBarView.h"

namespace tw {

// The current file of a kind as a file panel shows it.
struct TFileEntry {
  std::string Text;  // " " + name, or " -" with no file
  std::string Hint;
  bool Modified = false;  // the "+" mark
  bool Locked = false;    // the "L" mark

  bool operator==(const TFileEntry&) const = default;
};

// The file bar, and the file-name panel of the speed bar (Portfolio,
// Companies and Bank).
enum class TFilePanels { FileBar, SpeedBar };
enum class TFileMark { Modified, Locked };

// The speed bar's pages, in their order.
enum TSpeedBarPageIndex {
  spPortfolio,
  spPortfolioNames,
  spBank,
  spCompanies,
  spCharts,
  spDownload,
};

class TMainFormView : public TStatusBarView {
 public:
  // The height of the file bar's name boxes, in pixels.
  virtual int FileBoxHeight() const = 0;

  virtual void ShowFileEntry(TFilePanels panels, int kind, const TFileEntry& entry) = 0;
  virtual void ShowFileMark(TFilePanels panels, int kind, TFileMark mark, bool on) = 0;
  virtual void PlaceFileBar(const TFileBarPlacement& placement) = 0;
  virtual void ShowFileBar(bool visible) = 0;
  virtual void ShowSpeedBar(bool visible) = 0;
  virtual void ShowSingleBar(bool visible) = 0;
  // Shows the page without reporting it back as the user's choice.
  virtual void ShowSpeedBarPage(int page) = 0;
  virtual void SetBusyLamp(bool busy) = 0;

  // The rows the program's state allows; the window enables those whose
  // service is bound as well.
  virtual void ApplyEnabled(const TCommandSet& allowed) = 0;
  // The current child window's own menus join the menu bar and its Edit
  // commands reach it.
  virtual void FollowActiveForm() = 0;
  virtual void SetCommandVisible(TCommandId id, bool visible) = 0;
  virtual void SetCommandCaption(TCommandId id, const std::string& caption) = 0;
  virtual void SetCommandHint(TCommandId id, const std::string& hint) = 0;
  virtual void SetCommandHelpContext(TCommandId id, int helpContext) = 0;
  virtual void SetCommandChecked(TCommandId id, bool checked) = 0;
  // AutoPlot has no item in this edition; its tick still decides whether
  // Pause stays ticked.
  virtual void SetAutoPlotTicked(bool ticked) = 0;
};

}  // namespace tw
