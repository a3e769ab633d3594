#pragma once
// The frame of the chart dialogs with a check list over pages of item
// settings (basic plots, indicators, diagrams, lines and text): the
// " Select " list with its Specify button, the pages under it with their
// tabs hidden, and OK, Cancel, Apply and Help. The dialog keeps no state
// of its own: the list, the pages and Apply show the model, and every
// edit goes to the model first.
#include <QString>

#include "base/ui/OkCancelDialog.h"
#include "chartui/PlotListModel.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace tw {

class TPlotListDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  QListWidget* List() const { return list_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* SpecifyButton() const { return specify_; }
  QStackedWidget* Pages() const { return pages_; }

  // Opens or closes the settings pages, as the Specify button does.
  void ToggleSettings();

 protected:
  TPlotListDlg(QWidget* owner, TPlotListModel& model, const QString& caption, int helpContext);

  // Adds a page to the settings part.
  void AddPage(QWidget* page);
  // Adds a control beside the list (the chart choice of the indicator and
  // diagram dialogs).
  void AddBesideList(QWidget* widget);
  // Something was edited: the pages, the list and Apply show the model
  // again.
  void Changed();

  // The page the model shows (an index of AddPage's order); -1 none.
  virtual int ModelPage() const = 0;
  // The model's own preparation for showing.
  virtual void PrepareModel() = 0;
  // Fills the pages' controls from the model's copies.
  virtual void LoadPages() = 0;
  // A click on a row, after the model took it.
  virtual void RowClicked(int row) {}
  // After the settings pages opened: the dialog moves up until it ends
  // clear of the screen's bottom, or reaches the top.
  void FitOpened();

  void showEvent(QShowEvent* event) override;
  void OkClicked() override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Set while the dialog fills its controls, so that their change
  // signals are not taken as edits.
  bool loading_ = false;

 private:
  void FillList();
  void ShowSettings();

  TPlotListModel& model_;
  QGroupBox* select_;
  QListWidget* list_;
  QPushButton* specify_;
  QStackedWidget* pages_;
  QPushButton* apply_;
  int savedTop_ = 0;
};

}  // namespace tw
