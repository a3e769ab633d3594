#pragma once
// The chart window: a form framed by the main window's document area,
// holding one chart screen surrounded by nine tool bars, with a context
// menu, a tool-bar menu and the "&Specify" items it lends the main
// window's "&Charts" menu while it is the active child window. The window
// stays under a cover until its opener shows it. Its behaviour is the
// model's (chartwin/PlotChartModel.h); the form shows the screen and the
// items' states and hands it commands, keys and its own life cycle.
#include <QMainWindow>
#include <array>

#include "base/ui/MenuMerger.h"
#include "charting/ui/ScreenPanel.h"
#include "chartwin/ChartCommandTable.h"
#include "chartwin/PlotChartModel.h"
#include "companies/ChartPorts.h"

class QMenu;
class QToolBar;

namespace tw {

class TCommandActions;
class TCoverPanel;
class TMdiChildFrame;

class TPlotChart4 : public QMainWindow, public TChartWindow, public TMergingForm {
  Q_OBJECT
 public:
  // loader: how the screen's names are loaded again from their files.
  TPlotChart4(INameLoader& loader, QWidget* parent = nullptr);
  ~TPlotChart4() override;

  TPlotChartModel& Model() { return *model_; }
  TScreenPanel& Panel() { return *panel_; }
  QToolBar* Toolbar(TToolbar bar) const { return bars_[static_cast<int>(bar)]; }
  QAction* Action(TChartCommand id) const;
  QMenu* SpecifyMenu() const { return specifyMenu_; }
  QMenu* ContextMenu() const { return popup_; }
  bool Covered() const;
  // The caption: the model's text.
  void SetCaption(const std::string& caption);
  // Reads every item's state into its actions and the tool bars' places
  // into the tool bars.
  void RefreshItems();
  void ApplyToolbars();

  // --- TChartWindow ---
  void HideGrids() override;
  void ShowGrids() override;
  void SetScreenKind(int slot) override;
  void SetScreenName(const TNameRecord& name) override;
  TNameRecord ComparatorName() const override;
  void SetComparatorName(const TNameRecord& name) override;
  void PlotBasicChart(int kind) override;
  void PlotIndicatorChart(TUpperChart upper, int indicator) override;
  void PlotDiagramChart(int kind) override;
  void SetFixedName(const TNameRecord& name) override;
  bool LoadScreenFile(const std::string& path) override;
  void SetScreenFile(const std::string& fileName, const std::string& title,
                     const std::string& storedName) override;
  std::string NameCode() const override;
  void ReloadPrices() override;
  void EnablePortfolioTotalItem(bool on) override;
  void ScrollDates(int position) override;
  void ReplotNames() override;
  void PrintOrSave(int mode, const std::string& fileName, int copies) override;
  void ApplyChartOptions() override;

  QList<QAction*> MergedMenuItems() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QMenu* createPopupMenu() override;

 private:
  void BuildActions();
  void BuildToolbars();
  void BindModel();
  void Run(TChartCommand id);
  // The model hears when the window becomes the active child window, when
  // it stops being it, and when it closes.
  void BindFrame();
  void ToolbarMoved(TToolbar bar);
  void ApplyLooks(TToolbar bar);
  void EnforceMinimumSize();

  TScreenPanel* panel_ = nullptr;
  TCoverPanel* cover_ = nullptr;
  TMdiChildFrame* frame_ = nullptr;
  std::unique_ptr<TPlotChartModel> model_;
  TCommandActions* actions_ = nullptr;
  std::array<QToolBar*, kToolbarCount> bars_{};
  QMenu* specifyMenu_ = nullptr;
  QMenu* popup_ = nullptr;
  bool placingToolbars_ = false;
};

}  // namespace tw
