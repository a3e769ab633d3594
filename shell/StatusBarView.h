#pragma once
// The status bar as its presenter drives it (shell/StatusBarPresenter.h).
// Texts are cp1252 bytes; a panel draws "&&" as one "&". Hints are plain.
#include <string>

#include "shell/StatusBarLayout.h"

namespace tw {

class TStatusBarView {
 public:
  virtual ~TStatusBarView() = default;

  // The screen's logical dots per inch, the status bar's width and the
  // main window's outer width, in pixels.
  virtual int LogicalDpi() const = 0;
  virtual int StatusBarWidth() const = 0;
  virtual int WindowWidth() const = 0;
  // Shows the text at once (also while the program is busy).
  virtual void SetStatusText(int panel, const std::string& text) = 0;
  virtual void SetStatusHint(int panel, const std::string& hint) = 0;
  virtual void SetStatusWidths(const TStatusWidths& widths) = 0;
  // The chart navigation buttons in panel 3.
  virtual void ShowChartNavBar(bool visible) = 0;
  // Hints as pop-up tips at the controls, or none (panel 0 shows them).
  virtual void ShowHintTips(bool on) = 0;
};

}  // namespace tw
