#pragma once
// "Comparison of dealing costs": every broker with the total dealing
// costs its scale would charge on one net amount. The caller sets
// Compare (brokers, rates, sign, net value, the broker to start on) and
// CloseMode, runs exec() and, on mrOk, reads Compare.ChosenBroker. The
// dialog works on its own copy of everything and changes nothing else.

#include "base/ui/PlacedDialog.h"
#include "portfolio/CompareCosts.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tw {

class TDataGrid;
class TNumberEdit;

class TCompareCostsDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TCompareCostsDlg(QWidget* parent = nullptr);

  TCompareCosts Compare;
  // For the options page: one "Close" button and nothing to choose.
  bool CloseMode = false;

  void reject() override;

  TDataGrid* MainGrid() const { return grid_; }
  QScrollBar* VertScrollBar() const { return scrollBar_; }
  TNumberEdit* NetCostEdit() const { return netCostEdit_; }
  QPushButton* CalculateBtn() const { return calculate_; }
  QPushButton* OKBtn() const { return ok_; }
  QPushButton* CancelBtn() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();
  void LoadRows();
  void NetCostLeft();
  void Scrolled(int top);
  void OkClicked();

  QGroupBox* netCostBox_;
  TNumberEdit* netCostEdit_;
  QLabel* netCurrency_;
  QPushButton* calculate_;
  TDataGrid* grid_;
  QScrollBar* scrollBar_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// The comparison the Tax Rates options open: every broker's costs on a
// purchase of 5000 with the loaded Portfolio's rates (the program's when
// none is loaded), with only a Close button.
void ShowCostsComparisonFromOptions(QWidget* owner);

}  // namespace tw
