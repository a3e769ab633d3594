#pragma once
// "Set Basic Plot Defaults": the defaults of the price line and of one
// moving average, edited in the dialog's own copy of the chart defaults.
// The caller sets the caption, calls SelectItem, sets AverageNumber and
// DefaultsCopy, runs exec() and, on mrOk, takes DefaultsCopy back.
#include <QComboBox>

#include "base/ui/OkCancelDialog.h"
#include "chartui/AskDefaultBasic.h"

class QStackedWidget;

namespace tw {

class TColorComboBox;
class TNumberEdit;

class TAskDefaultBasicDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TAskDefaultBasicDlg(QWidget* owner);

  TAskDefaultBasic Model;
  TOptChartDefaults& DefaultsCopy = Model.DefaultsCopy;
  int& AverageNumber = Model.AverageNumber;
  void SelectItem(const std::string& code) { Model.SelectItem(code); }

  TColorComboBox* PriceColorBox() const { return priceColour_; }
  QComboBox* PriceTypeBox() const { return priceStyle_; }
  TNumberEdit* AverageEdit() const { return average_; }
  QComboBox* AvePosBox() const { return avePos_; }
  TColorComboBox* AveColorBox() const { return aveColour_; }
  QComboBox* AveStyleBox() const { return aveStyle_; }
  // The page shown: 0 price, 1 average, -1 none.
  int ShownPage() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;

 private:
  QWidget* PricePage();
  QWidget* AveragePage();
  void Load();
  // Each control stores its field and the page shows the copy again.
  void Connect(QComboBox* box, std::function<void(int)> store);

  QStackedWidget* pages_;
  TColorComboBox* priceColour_;
  QComboBox* priceStyle_;
  TNumberEdit* average_;
  QComboBox* avePos_;
  TColorComboBox* aveColour_;
  QComboBox* aveStyle_;
  bool loading_ = false;
};

// The "Solid"/"Dotted" list of the default dialogs.
QComboBox* LineStyleBox();

}  // namespace tw
