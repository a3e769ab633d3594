#pragma once
// TEnterPortPrices: the "Portfolio Update" window (tag 101) in which the
// user types the current prices, PE ratios and yields of the loaded
// Portfolio's securities and moves the price date on; its rules are
// TPortPrices (PortPrices.h). Two views: 0 prices (with each row's mark,
// previous price, change and per-cent change, and the total line), 1 PE
// ratios and yields.
//
// What it needs from outside is bound by the program; a command whose call
// is not bound stays disabled.
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Wiring.h"
#include "controls/ui/WindowCommands.h"
#include "portfolio/PortPrices.h"
#include "portfolio/PortWindows.h"
#include "portfolio/UpdateThesePrices.h"
#include "portfolio/ui/UpdatePortDlg.h"
#include "shell/EntryWindowCommands.h"

class QAction;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace tw {

class TDataGrid;
class TDataGridRows;
class TGridScrollBar;
class TCoverPanel;
class TMdiChildFrame;
class TTitleLabel;
class TPortfolio;
class TUpdateThesePrices;

class TEnterPortPrices : public QWidget,
                         public TPortUpdateWindow,
                         public TEntryWindowCommands,
                         public TOwnPoints {
  Q_OBJECT
 public:
  // update: the program's "Update these prices", which the Upload button
  // runs.
  TEnterPortPrices(TPortfolio& portfolio, TUpdateThesePrices& update, QWidget* parent = nullptr);
  ~TEnterPortPrices() override;

  // --- What the Portfolio controller and the updater ask.
  void HideContents() override { PrepareRaise(); }
  void ShowContents() override { FinishRaise(); }
  void RefreshFromPortfolio() override;
  void UpdateCaption() override;
  int View() const override { return model_.View; }
  // Any view other than 1 shows the prices.
  void SwitchView(int view) override { SetView(view); }
  void AskCopyPrices() override;
  void SetView(int view);

  // The main window's Edit menu: the sorts ("Date" sorts by code here),
  // raise and lower.
  bool Offers(TEntryCall call) const override;
  void Run(TEntryCall call) override;
  bool Ticks(TEntryCall call) const override;
  void PrepareRaise();
  void FinishRaise();
  void ApplyShowAllSecurities() override;

  // --- Commands.
  void UpdatePrices();
  void UpdateCompanies();
  void UpdateTotalValueFile();
  void ToggleShowAll();
  void EnterTypedDate();

  // --- Calls bound by the program.
  // The "Update portfolio" dialog with the offered source and the preset
  // date.
  TUpdateThesePrices::TAsk AskSource = [this](int offered, const std::string& preset) {
    return RunUpdatePortDlg(this, offered, preset);
  };
  THook<void()> OnUpdateCompanies;
  THook<void(bool button)> OnReport;
  THook<void()> OnChart;
  THook<void()> OnPlotTotal;
  // The Operation options at their file-information page.
  THook<void()> OnFileOptions;
  void RegisterPoints(TWiring& wiring, const std::string& owner) override;

  TPortPrices& Model() { return model_; }
  TDataGrid& Grid() const { return *grid_; }
  TDataGrid& TotalGrid() const { return *totals_; }
  QLineEdit* DateBox() const { return date_; }
  // The tool-bar button showing that caption.
  QToolButton* Button(const QString& caption) const;
  QWidget* MarkStrip() const { return marks_; }
  // The record scroll bar beside the grid, and the Prices / PE/Yields bar.
  TGridScrollBar& ScrollBar() const { return *scrollBar_; }
  QToolBar* ViewBar() const { return viewBar_; }
  QMenu* Popup() const { return popup_; }
  // The title above the tool bar.
  QString Title() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBars();
  std::vector<TWindowCommand> ButtonRows();
  void BuildPopup();
  bool CanLower() const;
  void DefineColumns();
  void LayOut();
  void FillRows();
  void FillRow(int row);
  void ShowTotals();
  void UpdateCommands();
  void RowChanged();
  void EditOver(int col, int row);
  void ShowDate();
  void Refill();
  void SetActive(bool active);

  TPortfolio& portfolio_;
  TUpdateThesePrices& update_;
  TPortPrices model_;
  TMdiChildFrame* frame_;
  TTitleLabel* label_;
  QWidget* panel_;
  QToolBar* toolBar_;
  QToolBar* viewBar_;
  QLineEdit* date_;
  TDataGrid* grid_;
  TDataGrid* totals_;
  QWidget* marks_;
  TGridScrollBar* scrollBar_;
  TCoverPanel* cover_;
  QMenu* popup_;
  TWindowCommands* commands_;
  std::unique_ptr<TDataGridRows> rows_;
  QToolButton* showAllButton_ = nullptr;  // "All names" or "Current"
  QAction* pricesView_ = nullptr;
  QAction* ratiosView_ = nullptr;
  // Per view, the record and top row to return to.
  int placeRecord_[2] = {0, 0};
  int placeTop_[2] = {0, 0};
  int ratioCol_ = 2;  // the PE/yields view's column
  bool active_ = false;
};

}  // namespace tw
