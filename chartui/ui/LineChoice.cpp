/*
 * A button with a line sample beside it: the button opens the colour dialog, and an accepted
 * choice updates the sample and is passed to OnPicked.
 */
#include "chartui/ui/LineChoice.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "base/UiPort.h"
#include "chartui/SetColours.h"
#include "chartui/ui/SetColoursDlg.h"
#include "controls/ui/LineLabel.h"

namespace tw {

namespace {

// The colour dialog stands 20 pixels right of the button and 40 above it.
constexpr int kRightOfButton = 20;
constexpr int kAboveButton = 40;

}  // namespace

TLineChoice::TLineChoice(const QString& caption, int styleSet, QWidget* parent)
    : QWidget(parent), styleSet_(styleSet) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  button_ = new QPushButton(caption);
  sample_ = new TLineLabel;
  sample_->setMinimumWidth(64);
  row->addWidget(button_);
  row->addWidget(sample_, 1);
  connect(button_, &QPushButton::clicked, this, &TLineChoice::Ask);
}

// Does not call OnPicked, so owners can use it to show stored values.
void TLineChoice::Show(int32_t colour, TPenStyle style) {
  colour_ = colour;
  style_ = style;
  sample_->SetLineColor(colour);
  sample_->SetLineStyle(style);
}

void TLineChoice::Ask() {
  TSetColoursDlg dialog(window());
  dialog.Model.PickedColour = colour_;
  dialog.Model.PickedStyle = style_;
  dialog.Model.StyleSet = styleSet_;
  // A line with kNoLineStyle has no style to choose, so the dialog then offers none.
  dialog.Model.ShowStyle = ShowStyle && style_ != kNoLineStyle;
  const QPoint corner = button_->mapToGlobal(QPoint(button_->width(), 0));
  // Screen y grows downwards, hence the minus: a corner at (300, 200) puts the dialog at (320,
  // 160).
  dialog.PlaceAt(corner + QPoint(kRightOfButton, -kAboveButton));
  // On cancel the colour, style and sample stay as they were and OnPicked is not called.
  if (dialog.exec() != mrOk) return;
  Show(dialog.Model.PickedColour, dialog.Model.PickedStyle);
  if (OnPicked) OnPicked(colour_, style_);
}

}  // namespace tw
