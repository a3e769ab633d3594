#pragma once
// What the status bar shows: the grid positions in panels 1 and 2 (or a
// status text in panel 1), the active name or a bank balance in panel 5,
// hints in panel 0, and the panels' widths. The view only applies it.
#include <array>
#include <string>

#include "shell/StatusBarView.h"

namespace tw {

class TStatusBarPresenter {
 public:
  // Gives panel 0 its own hint.
  explicit TStatusBarPresenter(TStatusBarView& view);

  // The widths of every panel from the dpi; hides the chart buttons.
  void LayoutStatusBar();
  // After the main window was resized.
  void ResizeStatusBar();
  const TStatusWidths& Widths() const { return widths_; }

  // Panel 1: "row:count", with "[maximum]" when the maximum is above 0; a
  // negative row shows as 0.
  void ShowRowPosition(int row, int count, int maximum);
  // Panel 2 likewise, unclamped; maximum kTransDiviCounts shows the numbers
  // of transactions and dividends as "first:second".
  void ShowSecondPosition(int first, int second, int maximum);
  void ClearCountPanels();
  void ShowStatusText(const std::string& caption, const std::string& hint);
  // Panel 5, cut to 24 characters.
  void ShowBalance(const std::string& text);
  // Panel 5 as the active name shows it (text already doubled).
  void ShowActiveName(const std::string& text, const std::string& hint);

  // The application's current hint: as pop-up tips, with panel 0 cleared,
  // or in panel 0. An empty hint (the pointer left the item) gives panel 0
  // back the text it had before.
  void ApplicationHint(const std::string& hint, bool hintsAsTips);
  // With hints not shown as tips, panel 0 shows the hint of the panel
  // under the mouse, until the mouse leaves the bar.
  void MouseMove(int x, bool hintsAsTips);
  void MouseLeave();

  static constexpr int kTransDiviCounts = -9999;

 private:
  void SetPanel(int panel, const std::string& text, const std::string& hint);

  TStatusBarView& view_;
  TStatusWidths widths_{};
  std::array<std::string, kStatusPanels> hints_;
  std::string panel0_;  // panel 0's text apart from the application's hints
};

}  // namespace tw
