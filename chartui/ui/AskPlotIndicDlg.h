#pragma once
// "Select Indicator": which indicators the active name shows and how, and
// the chart's grid and logo. The chart window fills Model's copies
// (IndicatorSettings, GridLogoSettings, ApplyToChart, the choice mode),
// calls SelectItemByCode, runs exec() and, on mrOk, applies Model's copies
// as ApplyToChart would.
#include "chartui/AskPlotIndic.h"
#include "chartui/ui/PlotListDlg.h"
#include "chartui/ui/PlotPageControls.h"

class QRadioButton;

namespace tw {

class TAskPlotIndicDlg : public TPlotListDlg {
  Q_OBJECT
 public:
  explicit TAskPlotIndicDlg(QWidget* owner);

  TAskPlotIndic Model;
  void SelectItemByCode(const std::string& code) { Model.SelectItemByCode(code); }

  QRadioButton* ChoiceButton(int choice) const { return choices_[choice]; }

 protected:
  int ModelPage() const override { return static_cast<int>(Model.Page()); }
  void PrepareModel() override { Model.Show(); }
  void LoadPages() override;

 private:
  QWidget* ChartChoice();
  // The period box of an item's parameter n.
  QWidget* Param(std::string_view code, int n, int from, int to);
  QWidget* Line(const QString& caption, std::string_view code, int n);
  QWidget* Position(std::string_view code);
  // The " Triggers " group: high and low levels in Params[high] and
  // Params[high + 1], their boxes and lines.
  QWidget* Triggers(std::string_view code, int high);
  QWidget* RocPage();
  QWidget* MomentumPage();
  QWidget* MacdPage();
  QWidget* MoneyFlowPage();
  QWidget* ForceIndexPage();
  QWidget* VolumePage();
  QWidget* GridPage();
  QWidget* LogoPage();

  TPlotPageControls controls_{[this] { Changed(); }};
  QRadioButton* choices_[3];
};

}  // namespace tw
