#pragma once
// "Set Basic Plot Defaults": the defaults of one basic line (the price
// line and the moving averages in this edition's options pages; high,
// low, stop loss, Ichimoku, comparison, candles and price bars reached by
// their codes), edited in the dialog's own copy of the chart defaults.
// The caller sets the caption, calls SelectItem, sets AverageNumber and
// DefaultsCopy, runs exec() and, on mrOk, takes DefaultsCopy back.
#include <QComboBox>

#include "base/ui/OkCancelDialog.h"
#include "chartui/AskDefaultBasic.h"
#include "chartui/ui/DefaultsControls.h"

class QLabel;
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
  QComboBox* BarSchemeBox() const { return barScheme_; }
  QComboBox* CandleSchemeBox() const { return candleScheme_; }
  QLabel* ComparisonLabel() const { return comparison_; }
  // The page shown: the page's number less one (0 price, 1 average ...);
  // -1 none.
  int ShownPage() const { return static_cast<int>(Model.Page()) - 1; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;

 private:
  QWidget* PricePage();
  QWidget* AveragePage();
  QWidget* LevelPage(const QString& caption, const QString& label, int TOptChartDefaults::*period,
                     void (TAskDefaultBasic::*store)(int), int TOptChartDefaults::*colour,
                     int TOptChartDefaults::*style);
  QWidget* IchimokuPage();
  QWidget* ComparisonPage();
  QWidget* CandlePage();
  QWidget* OchlPage();
  QWidget* GridPage();
  QWidget* LogoPage();

  TDefaultsControls controls_{Model.DefaultsCopy};
  QStackedWidget* pages_;
  TColorComboBox* priceColour_;
  QComboBox* priceStyle_;
  TNumberEdit* average_;
  QComboBox* avePos_;
  TColorComboBox* aveColour_;
  QComboBox* aveStyle_;
  QComboBox* barScheme_;
  QComboBox* candleScheme_;
  QLabel* comparison_;
};

}  // namespace tw
