#pragma once
// "Select Diagram": a point-and-figure or a Kagi diagram for the active
// name, with its step, reversal, colours and look, and the chart's grid
// and logo. The chart window fills Model's copies (DiagramSettings,
// GridLogoSettings, ApplyToChart, the choice mode), calls
// SelectItemByCode, runs exec() and, on mrOk, applies Model's copies as
// ApplyToChart would.
#include "chartui/AskPlotDiags.h"
#include "chartui/ui/PlotListDlg.h"
#include "chartui/ui/PlotPageControls.h"

class QLabel;
class QRadioButton;

namespace tw {

class TAskPlotDiagsDlg : public TPlotListDlg {
  Q_OBJECT
 public:
  explicit TAskPlotDiagsDlg(QWidget* owner);

  TAskPlotDiags Model;
  void SelectItemByCode(const std::string& code) { Model.SelectItemByCode(code); }

  QRadioButton* ChoiceButton(int choice) const { return choices_[choice]; }
  QLabel* PercentLabel(int diagram) const { return percent_[diagram]; }

 protected:
  int ModelPage() const override { return static_cast<int>(Model.Page()); }
  void PrepareModel() override { Model.Show(); }
  void LoadPages() override { controls_.Load(); }

 private:
  QWidget* ChartChoice();
  // The step, percentage and colour groups both diagrams have.
  QWidget* StepGroup(std::string_view code, int diagram, const QString& caption);
  QWidget* ColourGroup(std::string_view code);
  QWidget* PointFigurePage();
  QWidget* KagiPage();
  QWidget* GridPage();
  QWidget* LogoPage();

  TPlotPageControls controls_{[this] { Changed(); }};
  QRadioButton* choices_[3];
  QLabel* percent_[2];
};

}  // namespace tw
