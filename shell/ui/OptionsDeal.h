#pragma once
// The Dealing Costs page of the Tax Rates options: the brokers' scales in
// a grid with one blank row for adding, the buttons and popup menu that
// add, edit, delete, sort and move them, and the cost comparison.
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include "shell/OptionsDealRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TDataGrid;
class TDealCostRatesDlg;

class TOptionsDeal : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsDeal(TCostOptionsHost& host);
  ~TOptionsDeal() override;

  TOptionsDealRules& Rules() { return rules_; }
  TDataGrid* MainGrid() const { return grid_; }
  QLabel* CountPanel() const { return count_; }
  QPushButton* Button(const QString& objectName) const;
  QMenu* Popup() const { return popup_; }
  // The rates dialog the page shows; tests answer it.
  TDealCostRatesDlg* RatesDialog() const { return dialog_; }
  // Runs the dialog modally; tests replace it.
  std::function<int(TDealCostRatesDlg&)> RunDialog;

  void AddBtnClick();
  void EditBtnClick();
  void DeleteBtnClick();
  void SortBtnClick();
  void UpBtnClick();
  void DownBtnClick();
  void PopupConfirmDeleteClick();

 protected:
  void Fill() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QPushButton* AddButton(QLayout* bar, const QString& name, const QString& caption,
                         const QString& hint, void (TOptionsDeal::*click)());
  QAction* AddEntry(const QString& caption, const QString& shortcut, void (TOptionsDeal::*click)());
  void LayOutGrid();
  void LoadRows();
  void ShowCurrent();
  void RefreshEnabling();
  void AddOrEdit();
  int ShowDialog(int mode, const TDealCostRec& broker);
  void Scrolled(int top);
  void Sorted(int col);
  std::string Symbol() const;

  TCostOptionsHost& host_;
  TOptionsDealRules rules_;
  TDataGrid* grid_;
  QScrollBar* scrollBar_;
  QLabel* count_;
  QPushButton* compare_;
  QMenu* popup_;
  QAction* confirm_;
  QAction* sortAlpha_;
  QAction* sortManual_;
  std::vector<std::pair<QWidget*, std::function<bool()>>> enabling_;
  std::vector<std::pair<QAction*, std::function<bool()>>> entryEnabling_;
  TDealCostRatesDlg* dialog_;
};

}  // namespace tw
