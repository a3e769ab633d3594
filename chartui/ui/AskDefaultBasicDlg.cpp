#include "chartui/ui/AskDefaultBasicDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>

#include "base/UiPort.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

constexpr int kChartColourChoices = 16;

}  // namespace

QComboBox* LineStyleBox() {
  auto* box = new QComboBox;
  box->addItems({"Solid", "Dotted"});
  return box;
}

TAskDefaultBasicDlg::TAskDefaultBasicDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TAskDefaultBasicDlg");
  setWindowTitle("Set Basic Plot Defaults");
  HelpContext = 7033;
  pages_ = new QStackedWidget;
  pages_->addWidget(PricePage());
  pages_->addWidget(AveragePage());
  Body()->addWidget(pages_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TAskDefaultBasicDlg::PricePage() {
  auto* group = new QGroupBox(" Price ");
  auto* form = new QFormLayout(group);
  priceColour_ = new TColorComboBox(nullptr, kChartColourChoices);
  priceColour_->setObjectName("PriceColorBox");
  priceStyle_ = LineStyleBox();
  priceStyle_->setObjectName("PriceTypeBox");
  form->addRow("&Colour", priceColour_);
  form->addRow("&Style", priceStyle_);
  Connect(priceColour_, [this](int index) { Model.SetPriceColour(index); });
  Connect(priceStyle_, [this](int item) { Model.SetPriceStyle(item); });
  return group;
}

QWidget* TAskDefaultBasicDlg::AveragePage() {
  auto* group = new QGroupBox(" Moving average ");
  auto* form = new QFormLayout(group);
  average_ = new TNumberEdit;
  average_->setObjectName("AverageEdit");
  average_->SetIntegerOnly(true);
  average_->SetMinusOK(false);
  average_->SetDigits(3);
  average_->SetMinValue(2);
  average_->SetMaxValue(999);
  average_->SetSpinVisible(true);
  average_->OnExit = [this] {
    if (loading_) return;
    Model.SetAveragePeriod(average_->IntAmount());
    Load();
  };
  avePos_ = new QComboBox;
  avePos_->setObjectName("AvePosBox");
  avePos_->addItems({"Lagging", "Centred"});
  aveColour_ = new TColorComboBox(nullptr, kChartColourChoices);
  aveColour_->setObjectName("AveColorBox");
  aveStyle_ = LineStyleBox();
  aveStyle_->setObjectName("AveStyleBox");
  form->addRow("&Average of", average_);
  form->addRow("&Position", avePos_);
  form->addRow("&Colour", aveColour_);
  form->addRow("&Style", aveStyle_);
  Connect(avePos_, [this](int item) { Model.SetAveragePositionItem(item); });
  Connect(aveColour_, [this](int index) { Model.SetAverageColour(index); });
  Connect(aveStyle_, [this](int item) { Model.SetAverageStyle(item); });
  return group;
}

void TAskDefaultBasicDlg::Connect(QComboBox* box, std::function<void(int)> store) {
  connect(box, &QComboBox::currentIndexChanged, this, [this, store = std::move(store)](int item) {
    if (loading_ || item < 0) return;
    store(item);
    Load();
  });
}

int TAskDefaultBasicDlg::ShownPage() const {
  switch (Model.Page()) {
    case TAskDefaultBasic::bpPrice:
      return 0;
    case TAskDefaultBasic::bpAverage:
      return 1;
    default:
      return -1;
  }
}

void TAskDefaultBasicDlg::Load() {
  loading_ = true;
  const TOptChartDefaults& d = Model.DefaultsCopy;
  priceColour_->setCurrentIndex(d.PriceColor);
  priceStyle_->setCurrentIndex(d.PriceStyle);
  average_->SetIntAmount(Model.AveragePeriod());
  avePos_->setCurrentIndex(Model.AveragePositionItem());
  aveColour_->setCurrentIndex(Model.AverageColour());
  aveStyle_->setCurrentIndex(Model.AverageStyle());
  loading_ = false;
}

void TAskDefaultBasicDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  const int page = ShownPage();
  pages_->setVisible(page >= 0);
  if (page >= 0) pages_->setCurrentIndex(page);
  Load();
  OkButton()->setFocus();
}

void TAskDefaultBasicDlg::OkClicked() {
  // A period typed and not yet left is taken with OK.
  if (average_->isAncestorOf(focusWidget())) average_->OnExit();
  done(mrOk);
}

}  // namespace tw
