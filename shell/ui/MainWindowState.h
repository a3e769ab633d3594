#pragma once
// The main window and the program's state as its presenter
// (shell/MainFormPresenter.h) sees them: the view side applies what the
// presenter decides to the window's bars, panels and actions; the program
// side reads the current files, the settings and the active name.
#include "shell/MainFormProgram.h"
#include "shell/MainFormView.h"

namespace tw {

class MainWindow;

class TMainWindowState : public TMainFormView, public TMainFormProgram {
 public:
  explicit TMainWindowState(MainWindow& window) : window_(window) {}

  // TStatusBarView.
  int LogicalDpi() const override;
  int StatusBarWidth() const override;
  int WindowWidth() const override;
  void SetStatusText(int panel, const std::string& text) override;
  void SetStatusHint(int panel, const std::string& hint) override;
  void SetStatusWidths(const TStatusWidths& widths) override;
  void ShowChartNavBar(bool visible) override;
  void ShowHintTips(bool on) override;

  // TMainFormView.
  int FileBoxHeight() const override;
  void ShowFileEntry(TFilePanels panels, int kind, const TFileEntry& entry) override;
  void ShowFileMark(TFilePanels panels, int kind, TFileMark mark, bool on) override;
  void PlaceFileBar(const TFileBarPlacement& placement) override;
  void ShowFileBar(bool visible) override;
  void ShowSpeedBar(bool visible) override;
  void ShowSingleBar(bool visible) override;
  void ShowSpeedBarPage(int page) override;
  void SetBusyLamp(bool busy) override;
  void ApplyEnabled(const TCommandSet& allowed) override;
  void FollowActiveForm() override;
  void SetCommandVisible(TCommandId id, bool visible) override;
  void SetCommandCaption(TCommandId id, const std::string& caption) override;
  void SetCommandHint(TCommandId id, const std::string& hint) override;
  void SetCommandHelpContext(TCommandId id, int helpContext) override;
  void SetCommandChecked(TCommandId id, bool checked) override;
  void SetAutoPlotTicked(bool ticked) override;

  // TMainFormProgram.
  TFileFacts File(int kind) const override;
  bool PortfolioKeepsTotal() const override;
  int ChildWindowCount() const override;
  bool Closing() const override;
  TSourceFacts Sources() const override;
  int FileBarSetting() const override;
  bool HintsAsTips() const override;
  TActiveName ActiveName() const override;
  void SetActiveName(const TActiveName& name) override;
  void RefreshCaptions(int kind) override;
  void RefreshWindowsOfKind(int kind) override;
  void ReleaseWindowsOfKind(int kind) override;
  void NoteActiveWindow() override;

 private:
  MainWindow& window_;
};

}  // namespace tw
