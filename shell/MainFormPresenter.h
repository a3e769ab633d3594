#pragma once
// What the main window shows of the program's state. TGenSwitch's slots,
// the Companies and download controllers' notifications and the window's
// own events each call one operation here; it reads what it needs of the
// program (TMainFormProgram) and tells the view (TMainFormView) what to
// show. The view decides nothing.
#include <array>
#include <string>

#include "shell/CommandStates.h"
#include "shell/MainFormProgram.h"
#include "shell/MainFormView.h"
#include "shell/StatusBarPresenter.h"

namespace tw {

class TMainFormPresenter {
 public:
  TMainFormPresenter(TMainFormView& view, TMainFormProgram& program);

  // Positions, texts, balance and hints of the status bar.
  TStatusBarPresenter Status;

  // Clears the positions and the active name and lays the bar out again.
  void ResetStatusBar();
  void ApplicationHint(const std::string& hint);
  void StatusBarMouseMove(int x);

  // The "+" marks of every file panel after the kind was modified.
  void MarkFileModified(int kind);
  // The kind's file-bar and speed-bar panels; the kind's windows refreshed.
  void ShowFileState(int kind);
  void ShowFileBarEntry(int kind);
  void ShowFileLocked(bool locked, int kind);
  // Enables the items by the loaded files and releases the windows of the
  // kinds no longer loaded.
  void EnableMenusByFiles();
  void EnablePrintItems(bool on);
  void EnableSpecifyItems(bool on, int helpContext);

  // The active name: stored cut at a tab and to 24 characters, shown in
  // panel 5, and the items that act on it enabled.
  void SetActiveName(const std::string& name, const std::string& code, int kind);
  // state 0: no active name; above 0: one.
  void EnableActiveNameItems(int state);
  void ClearActiveName();

  // The file bar's place for a position setting; a repeated position
  // changes nothing.
  void PlaceFileBar(int position);
  // 1 the tabbed speed bar, anything else the single bar.
  void SetToolbarStyle(int style);
  void SetBusyLamp(bool busy);

  // The speed bar's page for a file kind (the P'folio names page stays
  // for a Portfolio); the chart screen kind turns to the Charts page.
  void ShowKindToolbarPage(int kind);
  // The user turned the speed bar's page.
  void SpeedBarPageChanged(int page);
  void SetPageHelpContext(int page);
  int PageHelpContext() const { return pageHelpContext_; }
  // The single-bar Reports button's help for a file kind.
  void SetKindHelpContexts(int kind);

  void ActiveFormChange();
  void EnableWindowItems();

  // The data sources' list buttons and items, and the downloading items.
  void UpdateDownloadListItems();
  void UpdateDownloadItems();

  // The Companies controller's chart notifications. Hints in the order
  // PrevFile, PrevName, NextName, NextFile, Pause, AutoPlot.
  void CheckAutoPlotItem(bool on);
  void CheckPauseItem(bool on);
  void SetChartNavHints(const std::array<std::string, 6>& hints);
  void ShowChartBar();

 private:
  TFileEntry FileEntryOf(int kind) const;
  void ApplyRules();

  TMainFormView& view_;
  TMainFormProgram& program_;
  TRuleInputs inputs_;
  int fileBarPosition_ = -1;  // the position last applied
  int page_ = spPortfolio;
  int pageHelpContext_ = 0;
};

}  // namespace tw
