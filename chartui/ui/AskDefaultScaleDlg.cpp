#include "chartui/ui/AskDefaultScaleDlg.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "charting/ChartColours.h"
#include "chartui/SetColours.h"
#include "chartui/ui/LineChoice.h"
#include "chartui/ui/SinglePage.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

// A box showing a chart colour the page does not store.
TColorComboBox* ShownColour(int index) {
  auto* box = new TColorComboBox(nullptr, kChartColourCount);
  box->setCurrentIndex(index);
  box->setEnabled(false);
  return box;
}

QHBoxLayout* WithPercent(TNumberEdit* edit) {
  auto* row = new QHBoxLayout;
  row->addWidget(edit);
  row->addWidget(new QLabel("%"));
  row->addStretch(1);
  return row;
}

}  // namespace

TAskDefaultScaleDlg::TAskDefaultScaleDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TAskDefaultScaleDlg");
  setWindowTitle("Set Scale Defaults");
  HelpContext = 7036;
  pages_ = new QStackedWidget;
  for (QWidget* page : {BackPage(), ScalesPage(), GridPage(), TextPage(), LogoPage(), LinePage(),
                        TrendPage(), BuySellPage(), TriggerPage()})
    pages_->addWidget(page);
  Body()->addWidget(pages_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QFrame* TAskDefaultScaleDlg::PreviewPanel(QLabel* sample) {
  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setMinimumSize(120, 60);
  panel->setAutoFillBackground(true);
  auto* inside = new QVBoxLayout(panel);
  inside->addWidget(sample, 0, Qt::AlignCenter);
  controls_.OnLoad([this, panel, sample] {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ColorOfBgr(Model.PreviewColour()));
    panel->setPalette(palette);
    QPalette ink = sample->palette();
    ink.setColor(QPalette::WindowText, ColorOfBgr(Model.LogoPreviewColour()));
    sample->setPalette(ink);
    sample->setVisible(Model.DefaultsCopy.ShowLogo && !sample->text().isEmpty());
  });
  return panel;
}

QWidget* TAskDefaultScaleDlg::BackPage() {
  auto* group = new QGroupBox(" Background ");
  auto* form = new QFormLayout(group);
  backColour_ = controls_.ColourBox("BackColorBox", &TOptChartDefaults::BackColor);
  backColour_->setToolTip("Select base colour");
  // The strength is taken at every change, so the preview follows it.
  backPercent_ = new TNumberEdit;
  backPercent_->setObjectName("BackPercentEdit");
  backPercent_->SetIntegerOnly(true);
  backPercent_->SetMinusOK(false);
  backPercent_->SetDigits(3);
  backPercent_->SetMinValue(1);
  backPercent_->SetMaxValue(100);
  backPercent_->SetSpinVisible(true);
  backPercent_->OnChange = [this](TNumEdit2*) {
    if (loading_ || backPercent_->IntAmount() < 1) return;
    Model.SetBackStrength(backPercent_->IntAmount());
    controls_.Load();
  };
  backPercent_->OnSpinClick = [this](TUpDownEdit2*) { backPercent_->OnChange(nullptr); };
  controls_.OnLoad([this] {
    loading_ = true;
    if (!backPercent_->isAncestorOf(focusWidget()))
      backPercent_->SetIntAmount(Model.DefaultsCopy.BackStrength);
    loading_ = false;
  });
  preview_ = PreviewPanel(new QLabel);
  preview_->setObjectName("Preview");
  auto* strengthLabel = new QLabel("&Strength");
  strengthLabel->setBuddy(backPercent_);
  form->addRow("&Colour", backColour_);
  form->addRow(strengthLabel, WithPercent(backPercent_));
  form->addRow(preview_);
  return group;
}

QWidget* TAskDefaultScaleDlg::ScalesPage() {
  auto* group = new QGroupBox(" Scales ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", controls_.ColourBox("ScaleColorBox", &TOptChartDefaults::ScaleColor));
  scalePos_ = controls_.List(
      "ScalePosBox", {"Left", "Right", "Left + Right"},
      [this](int item) { Model.SetScalePosItem(item); }, [this] { return Model.ScalePosItem(); });
  dateStyle_ = controls_.List(
      "DateStyleBox", {"Jan | 2015", "01Jan15"}, [this](int item) { Model.SetDateStyleItem(item); },
      [this] { return Model.DateStyleItem(); });
  form->addRow("&Price scale position", scalePos_);
  form->addRow("&Date scale style", dateStyle_);
  return group;
}

QWidget* TAskDefaultScaleDlg::GridPage() {
  auto* group = new QGroupBox(" Grid ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", controls_.ColourBox("GridColorBox", &TOptChartDefaults::GridColor));
  gridType_ =
      controls_.ItemList("GridTypeBox", {"Dotted", "Dashed"}, &TOptChartDefaults::GridStyle);
  form->addRow("&Style", gridType_);
  gridAlways_ = controls_.Box("GridAlwaysBox", "&Always show grid", &TOptChartDefaults::GridAlways);
  form->addRow(gridAlways_);
  return group;
}

QWidget* TAskDefaultScaleDlg::TextPage() {
  auto* group = new QGroupBox(" Text ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", controls_.ColourBox("TextColorBox", &TOptChartDefaults::TextColor));
  textBack_ = controls_.ItemList("TextBackBox", {"Solid", "Clear"}, &TOptChartDefaults::TextStyle);
  form->addRow("&Background", textBack_);
  textSame_ =
      controls_.Box("TextSameColorBox", "&Same colour as line", &TOptChartDefaults::TextSameColor);
  form->addRow(textSame_);
  return group;
}

QWidget* TAskDefaultScaleDlg::LogoPage() {
  auto* group = new QGroupBox(" Logo ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", controls_.ColourBox("LogoColorBox", &TOptChartDefaults::LogoColor));
  TNumberEdit* strength = controls_.Number(
      "LogoPercentEdit", 1, 100, [this](int percent) { Model.SetLogoStrength(percent); },
      [this] { return Model.DefaultsCopy.LogoStrength; });
  form->addRow("&Strength", WithPercent(strength));
  form->addRow(controls_.Box("ShowLogoBox", "Show &logo", &TOptChartDefaults::ShowLogo));
  logoSample_ = new QLabel("Logo");
  logoPreview_ = PreviewPanel(logoSample_);
  form->addRow(logoPreview_);
  return group;
}

QWidget* TAskDefaultScaleDlg::LinePage() {
  auto* group = new QGroupBox(" Lines ");
  auto* form = new QFormLayout(group);
  form->addRow("&Line", controls_.ColourBox("LineColorBox", &TOptChartDefaults::LineColor));
  const TOptChartDefaults& d = Model.DefaultsCopy;
  const struct {
    const char* label;
    const int* colour;
  } shown[] = {{"Fibonacci", &d.FibColor}, {"Gann", &d.GannColor}, {"Speed lines", &d.SpeedColor}};
  for (const auto& line : shown) {
    TColorComboBox* box = ShownColour(*line.colour);
    controls_.OnLoad([box, colour = line.colour] { box->setCurrentIndex(*colour); });
    form->addRow(line.label, box);
  }
  return group;
}

QWidget* TAskDefaultScaleDlg::TrendPage() {
  auto* group = new QGroupBox(" Trend lines ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", controls_.ColourBox("TrendColorBox", &TOptChartDefaults::TrendColor));
  return group;
}

QWidget* TAskDefaultScaleDlg::BuySellPage() {
  auto* group = new QGroupBox(" Buy / Sell ");
  auto* form = new QFormLayout(group);
  TOptChartDefaults& d = Model.DefaultsCopy;
  form->addRow("&Buy", controls_.Text("BuyTextEdit", &TOptChartDefaults::BuyText));
  form->addRow(controls_.Line(
      "Buy &line", kStylesBuySell,
      [this](int32_t colour, TPenStyle style) { Model.SetBuySellLine(true, colour, style); },
      [&d] { return ChartColours(d.BuyColor); }, [&d] { return PenStyleOfLineStyle(d.BuyStyle); }));
  form->addRow("&Sell", controls_.Text("SellTextEdit", &TOptChartDefaults::SellText));
  form->addRow(controls_.Line(
      "Sell l&ine", kStylesBuySell,
      [this](int32_t colour, TPenStyle style) { Model.SetBuySellLine(false, colour, style); },
      [&d] { return ChartColours(d.SellColor); },
      [&d] { return PenStyleOfLineStyle(d.SellStyle); }));
  return group;
}

QWidget* TAskDefaultScaleDlg::TriggerPage() {
  auto* group = new QGroupBox(" Trigger lines ");
  auto* form = new QFormLayout(group);
  TOptChartDefaults& d = Model.DefaultsCopy;
  form->addRow("&High", controls_.Text("HighTextEdit", &TOptChartDefaults::TrigHighText));
  form->addRow(controls_.Line(
      "High l&ine", kStylesSolidDotted,
      [this](int32_t colour, TPenStyle style) { Model.SetTriggerLine(true, colour, style); },
      [&d] { return ChartColours(d.TrigHighColor); },
      [&d] { return PenStyleOfLineStyle(d.TrigHighStyle); }));
  form->addRow(controls_.Box("UseHighBox", "&Use indicator trigger colour",
                             &TOptChartDefaults::UseHighTrigger));
  form->addRow("&Low", controls_.Text("LowTextEdit", &TOptChartDefaults::TrigLowText));
  form->addRow(controls_.Line(
      "Low li&ne", kStylesSolidDotted,
      [this](int32_t colour, TPenStyle style) { Model.SetTriggerLine(false, colour, style); },
      [&d] { return ChartColours(d.TrigLowColor); },
      [&d] { return PenStyleOfLineStyle(d.TrigLowStyle); }));
  form->addRow(controls_.Box("UseLowBox", "Use indicator trigger c&olour",
                             &TOptChartDefaults::UseLowTrigger));
  return group;
}

void TAskDefaultScaleDlg::showEvent(QShowEvent* event) {
  ShowSinglePage(pages_, ShownPage());
  controls_.Load();
  TOkCancelDialog::showEvent(event);
  OkButton()->setFocus();
}

void TAskDefaultScaleDlg::OkClicked() {
  controls_.TakeNumberIn(focusWidget());
  done(mrOk);
}

}  // namespace tw
