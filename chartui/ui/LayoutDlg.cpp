/*
 * Lets the user set a chart screen's scales, line thickness and background through the copy in
 * Model. The controls are filled when the dialog is shown, not when it is built, because the
 * caller sets up Model between the two. Changes go to Model at once, except the strength, which is
 * stored when its box is left or OK is pressed, and the Apply button follows Model.ApplyEnabled.
 */
#include "chartui/ui/LayoutDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/UiPort.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

TLayoutDlg::TLayoutDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TLayoutDlg");
  setWindowTitle("Screen Layout");
  HelpContext = 5300;
  Body()->addWidget(ScalesGroup());
  Body()->addWidget(BackgroundGroup());
  // The button is created after both groups although their handlers use apply_, so nothing may
  // trigger a handler while the groups are being built. That is why the lists are filled before
  // Connect and the strength limits set before OnChange.
  apply_ = findChild<QDialogButtonBox*>()->addButton("Apply", QDialogButtonBox::ApplyRole);
  apply_->setObjectName("ApplyBtn");
  connect(apply_, &QPushButton::clicked, this, [this] {
    Model.Apply();
    apply_->setEnabled(Model.ApplyEnabled);
  });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// One handler serves the four combo boxes; store names the TLayout setter that takes the item, so
// a box needs no lambda of its own.
void TLayoutDlg::Connect(QComboBox* box, void (TLayout::*store)(int)) {
  connect(box, &QComboBox::currentIndexChanged, this, [this, store](int item) {
    if (loading_ || item < 0) return;
    (Model.*store)(item);
    apply_->setEnabled(Model.ApplyEnabled);
  });
}

QWidget* TLayoutDlg::ScalesGroup() {
  auto* group = new QGroupBox(" Scales / Headers ");
  auto* form = new QFormLayout(group);
  scalePos_ = new QComboBox;
  scalePos_->setObjectName("ScalePosBox");
  scalePos_->addItems({"Left", "Right", "Left & Right"});
  dateStyle_ = new QComboBox;
  dateStyle_->setObjectName("DateStyleBox");
  dateStyle_->addItems({"Jan | 2015", "01Jan15"});
  scaleColour_ = new TColorComboBox(nullptr, kChartColourCount);
  scaleColour_->setObjectName("ScaleColourBox");
  thick_ = new QCheckBox("Dra&w chart with thick lines");
  thick_->setObjectName("ThickLinesBox");
  form->addRow("&Price scale position", scalePos_);
  form->addRow("&Date scale style", dateStyle_);
  form->addRow("Sc&ale colour", scaleColour_);
  form->addRow(thick_);
  Connect(scalePos_, &TLayout::SetScalePositionItem);
  Connect(dateStyle_, &TLayout::SetDateStyleItem);
  Connect(scaleColour_, &TLayout::SetScaleColour);
  connect(thick_, &QCheckBox::clicked, this, [this](bool on) {
    Model.SetThickLines(on);
    apply_->setEnabled(Model.ApplyEnabled);
  });
  return group;
}

QWidget* TLayoutDlg::BackgroundGroup() {
  auto* group = new QGroupBox(" Background ");
  auto* form = new QFormLayout(group);
  backColour_ = new TColorComboBox(nullptr, kChartColourCount);
  backColour_->setObjectName("BackColourBox");
  strength_ = new TNumberEdit;
  strength_->setObjectName("StrengthEdit");
  strength_->SetIntegerOnly(true);
  strength_->SetMinusOK(false);
  strength_->SetDigits(3);
  strength_->SetMinValue(1);
  strength_->SetMaxValue(100);
  strength_->SetSpinVisible(true);
  // Typing only tells the model that the strength is changing, which lets Apply follow at once;
  // the number is stored in OnExit, so half-typed values such as the 5 of 55 are not.
  strength_->OnChange = [this](TNumEdit2*) {
    if (loading_) return;
    Model.StrengthTyped();
    apply_->setEnabled(Model.ApplyEnabled);
  };
  strength_->OnExit = [this] {
    if (!loading_) Model.SetBackStrength(strength_->IntAmount());
  };
  auto* strength = new QHBoxLayout;
  strength->addWidget(strength_);
  strength->addWidget(new QLabel("%"));
  strength->addStretch(1);
  auto* strengthLabel = new QLabel("&Strength");
  // The row's field is a layout, not a widget, so the form sets no buddy itself and Alt+S would
  // lead nowhere without this call.
  strengthLabel->setBuddy(strength_);
  form->addRow("&Colour", backColour_);
  form->addRow(strengthLabel, strength);
  Connect(backColour_, &TLayout::SetBackColour);
  return group;
}

void TLayoutDlg::Load() {
  // Setting the combo boxes and the strength would otherwise run their handlers and store the
  // values being shown as the user's changes.
  loading_ = true;
  const TScreenSettings& s = Model.Screen.Settings();
  scalePos_->setCurrentIndex(Model.ScalePositionItem());
  dateStyle_->setCurrentIndex(Model.DateStyleItem());
  scaleColour_->setCurrentIndex(s.ScaleColour);
  thick_->setChecked(Model.ThickLines());
  backColour_->setCurrentIndex(s.BackColour);
  strength_->SetIntAmount(s.BackStrength);
  apply_->setEnabled(Model.ApplyEnabled);
  loading_ = false;
}

void TLayoutDlg::showEvent(QShowEvent* event) {
  // Activate() comes before Load() so that the controls show the model as it stands after
  // activation.
  Model.Activate();
  Load();
  TOkCancelDialog::showEvent(event);
  OkButton()->setFocus();
}

void TLayoutDlg::OkClicked() {
  // A strength typed and not yet left is taken with OK.
  if (strength_->isAncestorOf(focusWidget())) strength_->OnExit();
  done(mrOk);
}

}  // namespace tw
