/*
 * Joins a bordered frame, a borderless edit and a pair of spin buttons into one numeric control.
 * The number and its display options live in the inner edit's State; the number setters change
 * State first and then call Redisplay, which rebuilds the text and moves the edit within the
 * frame. LayOut places the three children and hands the frame the spin's width, which Redisplay
 * needs.
 */
#include "controls/ui/NumberEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>

namespace tw {

TNumberEdit::TNumberEdit(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  resize(88, 22);
  frame_ = new TEditFrame2(this);
  inner_ = new TNumEdit2(this);
  spin_ = new TUpDownEdit2(this);
  frame_->Inner = inner_;
  inner_->EditFrame = frame_;
  setFocusProxy(inner_);
  inner_->raise();
  spin_->raise();

  connect(inner_, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange(inner_);
  });
  inner_->OnKeyPress = [this](TNumEdit2* sender, char key) {
    if (OnKeyPress) OnKeyPress(sender, key);
  };
  // The inner edit commits whenever it loses the focus; OnExit is held back while the focus is
  // still on a child of this control.
  inner_->OnCommitted = [this] {
    if (OnExit && !isAncestorOf(QApplication::focusWidget())) OnExit();
  };
  spin_->OnStep = [this](bool up) { SpinStep(up); };
  LayOut();
}

TNumberEdit::~TNumberEdit() = default;

void TNumberEdit::SpinStep(bool up) {
  inner_->setFocus();
  // The spin buttons take no focus, so typed text may still be unread. Reading it first makes a 5
  // typed over a 3 step from 5.
  inner_->CommitText();
  inner_->State.Step(up);
  inner_->Redisplay();
  if (OnSpinClick) OnSpinClick(spin_);
}

void TNumberEdit::SetAmount(double value) {
  inner_->State.SetAmount(value);
  inner_->Redisplay();
}

void TNumberEdit::SetIntAmount(int value) {
  inner_->State.SetIntAmount(value);
  inner_->Redisplay();
}

void TNumberEdit::SetDecimals(int decimals) {
  inner_->State.SetDecimals(decimals);
  inner_->Redisplay();
}

void TNumberEdit::SetDigits(int digits) {
  inner_->State.Digits = digits;
  inner_->Redisplay();
}

void TNumberEdit::SetMinusOK(bool value) {
  inner_->State.SetMinusOK(value);
  inner_->Redisplay();
}

void TNumberEdit::SetTrailMinus(bool value) {
  inner_->State.SetTrailMinus(value);
  inner_->Redisplay();
}

void TNumberEdit::SetIntegerOnly(bool value) {
  inner_->State.SetIntegerOnly(value);
  inner_->Redisplay();
}

void TNumberEdit::SetShowDecmlZero(bool value) {
  inner_->State.SetShowDecmlZero(value);
  inner_->Redisplay();
}

void TNumberEdit::SetShowZeroValue(bool value) {
  inner_->State.SetShowZeroValue(value);
  inner_->Redisplay();
}

void TNumberEdit::SetSpinVisible(bool value) {
  spinVisible_ = value;
  LayOut();
}

void TNumberEdit::SetSpinWidth(int width) {
  spinWidth_ = width;
  LayOut();
}

void TNumberEdit::LayOut() {
  const int reserved = spinVisible_ ? spinWidth_ : 0;
  frame_->SpinWidth = reserved;
  frame_->setGeometry(0, 0, width(), height());
  const int innerHeight = QFontMetrics(inner_->font()).height() + 1;
  // Only y and the height are settled here; x and the width stay as they are until Redisplay below
  // places the edit by its decimal point.
  inner_->setGeometry(inner_->x(), (height() - innerHeight) / 2, inner_->width(), innerHeight);
  // At 88 by 22 with a 15-pixel spin this gives x 72 and height 20, which leaves one pixel of
  // frame around the buttons.
  spin_->setGeometry(frame_->x() + frame_->width() - reserved - 1, frame_->y() + 1, reserved,
                     frame_->height() - 2);
  spin_->setVisible(spinVisible_);
  // With an empty function the Up and Down keys fall through to QLineEdit.
  inner_->OnArrowStep = spinVisible_ ? std::function<void(bool)>([this](bool up) { SpinStep(up); })
                                     : std::function<void(bool)>();
  inner_->Redisplay();
}

void TNumberEdit::resizeEvent(QResizeEvent*) { LayOut(); }

void TNumberEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    QPalette palette = inner_->palette();
    palette.setColor(QPalette::Text, isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
    inner_->setPalette(palette);
  }
  QWidget::changeEvent(event);
}

}  // namespace tw
