#include "chartui/ui/AskDefaultScaleDlg.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "base/UiPort.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

constexpr int kChartColourChoices = 16;

}  // namespace

TAskDefaultScaleDlg::TAskDefaultScaleDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TAskDefaultScaleDlg");
  setWindowTitle("Set Scale Defaults");
  HelpContext = 7036;
  pages_ = new QStackedWidget;
  for (QWidget* page : {BackPage(), ScalesPage(), GridPage(), TextPage()}) pages_->addWidget(page);
  Body()->addWidget(pages_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TColorComboBox* TAskDefaultScaleDlg::ColourBox(const char* name, int TOptChartDefaults::*field) {
  auto* box = new TColorComboBox(nullptr, kChartColourChoices);
  box->setObjectName(name);
  connect(box, &QComboBox::currentIndexChanged, this, [this, field](int index) {
    if (loading_ || index < 0) return;
    Model.DefaultsCopy.*field = index;
    Load();
  });
  loaders_.push_back([this, box, field] { box->setCurrentIndex(Model.DefaultsCopy.*field); });
  return box;
}

QComboBox* TAskDefaultScaleDlg::List(const char* name, const QStringList& items,
                                     std::function<void(int)> store) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->addItems(items);
  connect(box, &QComboBox::currentIndexChanged, this, [this, store = std::move(store)](int item) {
    if (loading_ || item < 0) return;
    store(item);
    Load();
  });
  return box;
}

QCheckBox* TAskDefaultScaleDlg::Box(const char* name, const QString& caption,
                                    bool TOptChartDefaults::*field) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
    Model.DefaultsCopy.*field = on;
    Load();
  });
  loaders_.push_back([this, box, field] { box->setChecked(Model.DefaultsCopy.*field); });
  return box;
}

QWidget* TAskDefaultScaleDlg::BackPage() {
  auto* group = new QGroupBox(" Background ");
  auto* form = new QFormLayout(group);
  backColour_ = ColourBox("BackColorBox", &TOptChartDefaults::BackColor);
  backColour_->setToolTip("Select base colour");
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
    Load();
  };
  backPercent_->OnSpinClick = [this](TUpDownEdit2*) { backPercent_->OnChange(nullptr); };
  auto* strength = new QHBoxLayout;
  strength->addWidget(backPercent_);
  strength->addWidget(new QLabel("%"));
  strength->addStretch(1);
  preview_ = new QFrame;
  preview_->setObjectName("Preview");
  preview_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  preview_->setMinimumSize(120, 60);
  preview_->setAutoFillBackground(true);
  form->addRow("&Colour", backColour_);
  auto* strengthLabel = new QLabel("&Strength");
  strengthLabel->setBuddy(backPercent_);
  form->addRow(strengthLabel, strength);
  form->addRow(preview_);
  loaders_.push_back([this] {
    if (!backPercent_->hasFocus()) backPercent_->SetIntAmount(Model.DefaultsCopy.BackStrength);
    QPalette palette = preview_->palette();
    palette.setColor(QPalette::Window, ColorOfBgr(Model.PreviewColour()));
    preview_->setPalette(palette);
  });
  return group;
}

QWidget* TAskDefaultScaleDlg::ScalesPage() {
  auto* group = new QGroupBox(" Scales ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", ColourBox("ScaleColorBox", &TOptChartDefaults::ScaleColor));
  scalePos_ = List("ScalePosBox", {"Left", "Right", "Left + Right"},
                   [this](int item) { Model.SetScalePosItem(item); });
  dateStyle_ = List("DateStyleBox", {"Jan | 2015", "01Jan15"},
                    [this](int item) { Model.SetDateStyleItem(item); });
  form->addRow("&Price scale position", scalePos_);
  form->addRow("&Date scale style", dateStyle_);
  loaders_.push_back([this] {
    scalePos_->setCurrentIndex(Model.ScalePosItem());
    dateStyle_->setCurrentIndex(Model.DateStyleItem());
  });
  return group;
}

QWidget* TAskDefaultScaleDlg::GridPage() {
  auto* group = new QGroupBox(" Grid ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", ColourBox("GridColorBox", &TOptChartDefaults::GridColor));
  gridType_ = List("GridTypeBox", {"Dotted", "Dashed"},
                   [this](int item) { Model.DefaultsCopy.GridStyle = item; });
  form->addRow("&Style", gridType_);
  gridAlways_ = Box("GridAlwaysBox", "&Always show grid", &TOptChartDefaults::GridAlways);
  form->addRow(gridAlways_);
  loaders_.push_back([this] { gridType_->setCurrentIndex(Model.DefaultsCopy.GridStyle); });
  return group;
}

QWidget* TAskDefaultScaleDlg::TextPage() {
  auto* group = new QGroupBox(" Text ");
  auto* form = new QFormLayout(group);
  form->addRow("&Colour", ColourBox("TextColorBox", &TOptChartDefaults::TextColor));
  textBack_ = List("TextBackBox", {"Solid", "Clear"},
                   [this](int item) { Model.DefaultsCopy.TextStyle = item; });
  form->addRow("&Background", textBack_);
  textSame_ = Box("TextSameColorBox", "&Same colour as line", &TOptChartDefaults::TextSameColor);
  form->addRow(textSame_);
  loaders_.push_back([this] { textBack_->setCurrentIndex(Model.DefaultsCopy.TextStyle); });
  return group;
}

void TAskDefaultScaleDlg::Load() {
  loading_ = true;
  for (const auto& load : loaders_) load();
  loading_ = false;
}

void TAskDefaultScaleDlg::showEvent(QShowEvent* event) {
  TOkCancelDialog::showEvent(event);
  const int page = ShownPage();
  pages_->setVisible(page >= 0);
  if (page >= 0) pages_->setCurrentIndex(page);
  Load();
  OkButton()->setFocus();
}

void TAskDefaultScaleDlg::OkClicked() { done(mrOk); }

}  // namespace tw
