#include "controls/ui/NumberEditParts.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "base/ui/Cp1252.h"
#include "base/ui/FocusIfPossible.h"

namespace tw {

namespace {

// The pixels a QLineEdit leaves between its edges and its text.
constexpr int kLineEditMargin = 2;

}  // namespace

char VirtualKeyOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    default:
      return static_cast<char>(event->key() & 0xFF);
  }
}

// --- Frame ------------------------------------------------------------------------

TEditFrame2::TEditFrame2(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
}

void TEditFrame2::mousePressEvent(QMouseEvent*) {
  if (Inner) Inner->setFocus(Qt::MouseFocusReason);
}

// --- Inner edit ---------------------------------------------------------------

TNumEdit2::TNumEdit2(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setTextMargins(0, 0, 0, 0);
}

void TNumEdit2::CommitText() {
  State.Commit(ToCp1252(text()));
  Redisplay();
}

void TNumEdit2::Redisplay() {
  const QFontMetrics metrics(font());
  const TAlignedNumber aligned = AlignNumberText(
      State.DisplayNumber(), State.Digits,
      [&](const std::string& s) { return metrics.horizontalAdvance(FromCp1252(s)); });
  std::string shown = aligned.Text;
  if (State.ShowsTrailingMinus()) shown += '-';
  const QString text = FromCp1252(shown);
  if (EditFrame) PlaceInFrame(aligned.IntegerWidth, metrics.horizontalAdvance(text));
  if (text != this->text()) setText(text);
}

// The end of the integer part falls Digits widths of "8" from the frame's
// left, so a column of edits lines up. A number wider than that moves left
// until it shows whole, but the edit never leaves the inside of the frame.
void TNumEdit2::PlaceInFrame(int integerWidth, int textWidth) {
  const int digitsWidth = State.Digits * fontMetrics().horizontalAdvance(QLatin1Char('8'));
  const int border = EditFrame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int insideLeft = EditFrame->x() + border;
  const int insideRight = EditFrame->x() + EditFrame->width() - EditFrame->SpinWidth - border;
  // QLineEdit keeps a small margin on each side and room for the caret.
  const int needed = textWidth + 2 * kLineEditMargin + 1;
  int left = EditFrame->x() + digitsWidth + 4 - integerWidth;
  left = std::max(std::min(left, insideRight - needed), insideLeft);
  setGeometry(left, y(), std::max(insideRight - left, 0), height());
}

bool TNumEdit2::AcceptsTyped(const QKeyEvent* event) const {
  const std::string typed = ToCp1252(event->text());
  if (typed.size() != 1) return true;
  const QString whole = text();
  const bool wholeSelected =
      hasSelectedText() && (selectedText() == whole || selectedText() == whole.trimmed());
  return State.AcceptsKey(typed[0], ToCp1252(whole), wholeSelected);
}

void TNumEdit2::PressEnter() {
  CommitText();
  if (State.Valid) FocusIfPossible(FocusNext);
}

void TNumEdit2::keyPressEvent(QKeyEvent* event) {
  if (OnKeyPress) OnKeyPress(this, VirtualKeyOf(event));
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      PressEnter();
      // Without a next control the Enter goes on to the form (its default button).
      if (!FocusNext) event->ignore();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (OnArrowStep) {
        OnArrowStep(event->key() == Qt::Key_Up);
        return;
      }
      break;
    default:
      if (!AcceptsTyped(event)) return;
      break;
  }
  QLineEdit::keyPressEvent(event);
}

// Reached by Enter in the field before (the focus set from code), a number
// is replaced as it is typed rather than added to, as Tab already does; a
// click or a return to the window keeps the cursor where it was.
void TNumEdit2::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::OtherFocusReason) selectAll();
}

void TNumEdit2::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  CommitText();
  if (OnCommitted) OnCommitted();
}

// --- Spin -------------------------------------------------------------------------

TUpDownEdit2::TUpDownEdit2(QWidget* parent) : QWidget(parent) {
  auto make = [this](Qt::ArrowType arrow, bool up) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, up] {
      if (OnStep) OnStep(up);
    });
    return button;
  };
  up_ = make(Qt::UpArrow, true);
  down_ = make(Qt::DownArrow, false);
}

void TUpDownEdit2::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace tw
