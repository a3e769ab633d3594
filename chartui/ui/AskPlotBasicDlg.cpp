#include "chartui/ui/AskPlotBasicDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "chartui/SetColours.h"
#include "chartui/ui/LineChoice.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

TAskPlotBasicDlg::TAskPlotBasicDlg(QWidget* owner)
    : TPlotListDlg(owner, Model, "Select Basic Plot", 5210) {
  setObjectName("TAskPlotBasicDlg");
  AddPage(PricePage());
  AddPage(AveragePage());
  AddPage(GridPage());
}

QWidget* TAskPlotBasicDlg::PricePage() {
  auto* group = new QGroupBox(" Price ");
  auto* form = new QFormLayout(group);
  priceLine_ = new TLineChoice("&Line", kStylesSolidDotted);
  priceLine_->setObjectName("PriceLineBtn");
  priceLine_->OnPicked = [this](int32_t colour, TPenStyle style) {
    Model.SetPriceLine(colour, style);
    Changed();
  };
  form->addRow(priceLine_);
  return group;
}

QWidget* TAskPlotBasicDlg::AveragePage() {
  auto* group = new QGroupBox(" Moving average ");
  auto* form = new QFormLayout(group);
  average_ = new TNumberEdit;
  average_->setObjectName("AverageEdit");
  average_->setToolTip("Enter period of average");
  average_->SetIntegerOnly(true);
  average_->SetMinusOK(false);
  average_->SetDigits(3);
  average_->SetMinValue(2);
  average_->SetMaxValue(999);
  average_->SetSpinVisible(true);
  average_->OnChange = [this](TNumEdit2*) {
    const int period = average_->IntAmount();
    if (loading_ || period < average_->MinValue() || period > average_->MaxValue()) return;
    Model.SetAveragePeriod(period);
    Changed();
  };
  average_->OnSpinClick = [this](TUpDownEdit2*) { average_->OnChange(nullptr); };
  avePos_ = new QComboBox;
  avePos_->setObjectName("AvePosBox");
  avePos_->addItems({"Lagging", "Centred"});
  connect(avePos_, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (loading_ || item < 0) return;
    Model.SetAveragePositionItem(item);
    Changed();
  });
  aveLine_ = new TLineChoice("L&ine", kStylesSolidDotted);
  aveLine_->setObjectName("AveLineBtn");
  aveLine_->OnPicked = [this](int32_t colour, TPenStyle style) {
    Model.SetAverageLine(colour, style);
    Changed();
  };
  form->addRow("&Average of", average_);
  form->addRow("&Position", avePos_);
  form->addRow(aveLine_);
  return group;
}

QWidget* TAskPlotBasicDlg::GridPage() {
  auto* group = new QGroupBox(" Grid ");
  auto* form = new QFormLayout(group);
  gridLine_ = new TLineChoice("&Lines", kStylesGrid);
  gridLine_->setObjectName("GridLineBtn");
  gridLine_->OnPicked = [this](int32_t colour, TPenStyle style) {
    Model.SetGridLine(colour, style);
    Changed();
  };
  form->addRow(gridLine_);
  return group;
}

void TAskPlotBasicDlg::LoadPages() {
  const TNameItemsRecord& items = Model.PlotSettings.Items;
  priceLine_->Show(items.Price.Colours[kItemLine], items.Price.Styles[kItemLine]);
  const TAverageData& average = Model.PlotSettings.Averages[Model.Average()];
  // The period being typed stays as the user types it.
  if (!average_->isAncestorOf(focusWidget())) average_->SetIntAmount(average.Period);
  avePos_->setCurrentIndex(Model.AveragePositionItem());
  aveLine_->Show(average.Colour, average.Style);
  gridLine_->Show(Model.GridLogoSettings.GridLineColour, Model.GridLogoSettings.GridLineStyle);
}

}  // namespace tw
