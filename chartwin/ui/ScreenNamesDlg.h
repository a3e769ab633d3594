#pragma once
// "Screen Names": the names of a chart screen over their model
// (chartwin/ScreenNamesModel.h): the names list with its row labels "1:"
// to "5:", the comparison list, and Add, Delete, Up and Down acting on the
// list that has the focus. Add opens the chart-name dialog beside this one.
#include <QList>

#include "base/ui/OkCancelDialog.h"
#include "chartwin/ScreenNamesModel.h"

class QAction;
class QLabel;
class QListWidget;

namespace tw {

class TChartNameDlg;

class TScreenNamesDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // nameDialog: the program's chart-name dialog, placed beside this one
  // when Add opens it; may be missing.
  TScreenNamesDlg(TScreenNamesModel& model, TChartNameDlg* nameDialog, QWidget* parent);

  QListWidget* NameBox() const { return nameBox_; }
  QListWidget* ComparisonBox() const { return comparisonBox_; }
  QAction* AddItem() const { return add_; }
  QAction* DeleteItem() const { return delete_; }
  QAction* UpItem() const { return up_; }
  QAction* DownItem() const { return down_; }

 protected:
  void OkClicked() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run(void (TScreenNamesModel::*action)());
  void ShowNames();

  TScreenNamesModel& model_;
  TChartNameDlg* nameDialog_;
  QListWidget* nameBox_;
  QListWidget* comparisonBox_;
  QList<QLabel*> rowLabels_;
  QAction* add_;
  QAction* delete_;
  QAction* up_;
  QAction* down_;
  int rowHeight_ = 0;
  bool activated_ = false;
  bool showing_ = false;
};

}  // namespace tw
