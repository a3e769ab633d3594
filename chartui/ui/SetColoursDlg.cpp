/*
 * Shows the colour and style held in Model and writes the user's picks straight back to it. The
 * caller sets Model before the dialog is shown, because showEvent fills the boxes from it. OK has
 * nothing left to store and only ends the dialog with mrOk.
 */
#include "chartui/ui/SetColoursDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "base/UiPort.h"
#include "base/ui/DialogPlacement.h"
#include "controls/ColorComboBoxColours.h"
#include "controls/ui/ColorComboBox.h"

namespace tw {

TSetColoursDlg::TSetColoursDlg(QWidget* owner) : TOkCancelDialog(owner) {
  CentreWhenShown();
  setObjectName("TSetColoursDlg");
  setWindowTitle("Set Colour / Line");
  HelpContext = 7017;
  auto* grid = new QGridLayout;
  colour_ = new TColorComboBox(nullptr, kChartColourCount);
  colour_->setObjectName("ColourBox");
  colourLabel_ = new QLabel("&Colour");
  colourLabel_->setBuddy(colour_);
  style_ = new QComboBox;
  style_->setObjectName("StyleBox");
  styleLabel_ = new QLabel("&Style");
  styleLabel_->setBuddy(style_);
  grid->addWidget(colourLabel_, 0, 0);
  grid->addWidget(colour_, 0, 1);
  grid->addWidget(styleLabel_, 1, 0);
  grid->addWidget(style_, 1, 1);
  Body()->addLayout(grid);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // activated comes only from a user's choice, so setting the index in showEvent does not reach
  // the model.
  connect(colour_, &QComboBox::activated, this, [this](int item) { Model.PickColour(item); });
  connect(style_, &QComboBox::activated, this, [this](int item) { Model.PickStyle(item); });
}

void TSetColoursDlg::showEvent(QShowEvent* event) {
  // The styles are listed anew at each showing, because StyleSet may have changed since the last
  // one.
  style_->clear();
  for (const TStyleItem& item : TSetColours::StyleItems(Model.StyleSet))
    style_->addItem(QString::fromStdString(item.Caption));
  const QString hint = QString::fromStdString(TSetColours::StyleHint(Model.StyleSet));
  style_->setToolTip(hint);
  styleLabel_->setToolTip(hint);
  colour_->setCurrentIndex(Model.ColourItem());
  style_->setCurrentIndex(Model.StyleItem());
  colourLabel_->setVisible(Model.ShowColour);
  colour_->setVisible(Model.ShowColour);
  styleLabel_->setVisible(Model.ShowStyle);
  style_->setVisible(Model.ShowStyle);
  TOkCancelDialog::showEvent(event);
}

void TSetColoursDlg::OkClicked() { done(mrOk); }

void TSetColoursDlg::Place() {
  if (!place_) {
    TOkCancelDialog::Place();
    return;
  }
  // A place once set also holds for later showings. The move comes first, so that KeepOnScreen has
  // the wanted position to correct.
  move(*place_);
  KeepOnScreen(this);
}

}  // namespace tw
