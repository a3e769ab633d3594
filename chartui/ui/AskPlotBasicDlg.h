#pragma once
// "Select Basic Plot": which basic lines the active name of the active
// chart shows and how each is drawn. The chart window fills Model's
// copies (PlotSettings, ComparisonName, GridLogoSettings, ApplyToChart),
// calls SelectItem and sets Model.SpecExpanded, runs exec() and, on mrOk,
// applies Model's copies as ApplyToChart would.
#include "chartui/AskPlotBasic.h"
#include "chartui/ui/PlotListDlg.h"

class QComboBox;

namespace tw {

class TLineChoice;
class TNumberEdit;

class TAskPlotBasicDlg : public TPlotListDlg {
  Q_OBJECT
 public:
  explicit TAskPlotBasicDlg(QWidget* owner);

  TAskPlotBasic Model;
  void SelectItem(const std::string& code) { Model.SelectItem(code); }

  TLineChoice* PriceLineBtn() const { return priceLine_; }
  TNumberEdit* AverageEdit() const { return average_; }
  QComboBox* AvePosBox() const { return avePos_; }
  TLineChoice* AveLineBtn() const { return aveLine_; }
  TLineChoice* GridLineBtn() const { return gridLine_; }

 protected:
  int ModelPage() const override { return static_cast<int>(Model.Page()); }
  void PrepareModel() override { Model.Show(); }
  void LoadPages() override;

 private:
  QWidget* PricePage();
  QWidget* AveragePage();
  QWidget* GridPage();

  TLineChoice* priceLine_;
  TNumberEdit* average_;
  QComboBox* avePos_;
  TLineChoice* aveLine_;
  TLineChoice* gridLine_;
};

}  // namespace tw
