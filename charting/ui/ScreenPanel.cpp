/*
 * Connects a Qt widget to a chart screen and its mouse tools. Handled input goes to the tools, and
 * AfterEvent then brings the cursor, the text edit and the display into line with their new state.
 * Painting goes through ShownPicture, which has the screen redraw the stored bitmap only when it
 * is stale and puts the overlay on a copy. The flags painted_ and painting_ tie the surface calls
 * ResizeBitmap and DisplayBitmap to that cycle.
 */
#include "charting/ui/ScreenPanel.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "charting/ScreenOverlay.h"
#include "charting/ui/PrintOrSavePicture.h"

namespace tw {

namespace {

Qt::CursorShape ShapeOf(TScreenCursor cursor) {
  switch (cursor) {
    case TScreenCursor::Cross:
      return Qt::CrossCursor;
    case TScreenCursor::IBeam:
      return Qt::IBeamCursor;
    case TScreenCursor::HSplit:
      return Qt::SplitHCursor;
    case TScreenCursor::VSplit:
      return Qt::SplitVCursor;
    case TScreenCursor::Default:
      break;
  }
  return Qt::ArrowCursor;
}

TMouseKeys KeysOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
}

// Buttons other than right and middle, extra side buttons included, count as left.
TMouseButton ButtonOf(Qt::MouseButton button) {
  if (button == Qt::RightButton) return TMouseButton::Right;
  if (button == Qt::MiddleButton) return TMouseButton::Middle;
  return TMouseButton::Left;
}

}  // namespace

// Members are built in the order the class declares them, so bitmap_ must stay ahead of canvas_
// and screen_ ahead of tools_, which take them as arguments.
TScreenPanel::TScreenPanel(QWidget* parent)
    : QWidget(parent),
      bitmap_(TScreenData::kMinimumWidth, TScreenData::kMinimumHeight, QImage::Format_RGB32),
      canvas_(bitmap_, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()),
      screen_(std::make_unique<TScreenData>(this)),
      tools_(std::make_unique<TScreenTools>(*screen_)) {
  // A QImage made from a size has undefined pixels until it is filled.
  bitmap_.fill(Qt::white);
  screen_->OnPrintOrSavePicture = PrintOrSavePicture;
  setMinimumSize(TScreenData::kMinimumWidth, TScreenData::kMinimumHeight);
  // Without tracking, Qt sends move events only while a button is held, and the tools could not
  // follow a hovering mouse.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // Qt no longer erases the background first, so paintEvent has to cover the exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  edit_ = new QLineEdit(this);
  KeepToFileText(edit_);
  edit_->setFrame(true);
  edit_->hide();
  // The filter sees Escape before the edit does.
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::returnPressed, this, [this] {
    tools_->FinishText(ToCp1252(edit_->text()));
    AfterEvent();
  });
}

TScreenPanel::~TScreenPanel() = default;

// Gives 0 when the widget has no screen.
int TScreenPanel::DisplayWidth() const {
  const QScreen* shown = screen();
  return shown ? shown->geometry().width() : 0;
}

// A call with the present size keeps both the pixels and painted_.
ICanvas& TScreenPanel::ResizeBitmap(int width, int height) {
  if (bitmap_.width() != width || bitmap_.height() != height) {
    bitmap_ = QImage(width, height, QImage::Format_RGB32);
    // A new picture holds nothing yet: the next paint draws the screen.
    painted_ = false;
  }
  return canvas_;
}

// During PaintIfStale the caller is about to use the picture anyway, so update() would only queue
// a needless second repaint.
void TScreenPanel::DisplayBitmap() {
  painted_ = true;
  if (!painting_) update();
}

// Copies the bitmap as last drawn, without the overlay and without a staleness check. Format_RGB32
// stores one QRgb per pixel, which becomes three bytes in the order red, green, blue.
TPicture TScreenPanel::Picture() const {
  TPicture picture(bitmap_.width(), bitmap_.height());
  for (int y = 0; y < bitmap_.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(bitmap_.constScanLine(y));
    std::uint8_t* out = picture.Row(y);
    for (int x = 0; x < bitmap_.width(); ++x, out += 3) {
      out[0] = static_cast<std::uint8_t>(qRed(row[x]));
      out[1] = static_cast<std::uint8_t>(qGreen(row[x]));
      out[2] = static_cast<std::uint8_t>(qBlue(row[x]));
    }
  }
  return picture;
}

// The widget size is raised to the minimum before it is compared with the laid-out size, so a
// smaller widget is treated as having the minimum size.
void TScreenPanel::PaintIfStale() {
  const int w = std::max(width(), TScreenData::kMinimumWidth);
  const int h = std::max(height(), TScreenData::kMinimumHeight);
  if (painted_ && w == screen_->LaidOutWidth && h == screen_->LaidOutHeight) return;
  painting_ = true;
  screen_->Paint();
  painting_ = false;
}

QImage TScreenPanel::ShownPicture() {
  // Must precede the copy: painting may replace bitmap_, and a copy taken earlier would show the
  // old drawing.
  PaintIfStale();
  // Shares the bitmap's pixels until the overlay draws on them.
  QImage shown = bitmap_;
  const TOverlay overlay = tools_->Overlay();
  if (!overlay.Empty()) {
    TImageCanvas canvas(shown);
    DrawOverlay(canvas, overlay);
  }
  return shown;
}

void TScreenPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // While painting is disabled the bitmap is left alone and only the background colour appears.
  if (!screen_->PaintingEnabled) {
    painter.fillRect(rect(), QColor(TImageCanvas::ToRgb(screen_->BackgroundColour())));
    return;
  }
  painter.drawImage(0, 0, ShownPicture());
}

void TScreenPanel::AfterEvent() {
  setCursor(ShapeOf(tools_->Cursor()));
  const TTextEditRequest& request = tools_->TextEdit();
  // The edit is filled only on the change from hidden to shown; doing it after each event would
  // overwrite what the user is typing.
  if (request.Shown && !edit_->isVisible()) {
    QFont font = canvas_.Font();
    // Converts points to pixels at 96 per inch: 12 points give 16 pixels, 10 give 13. Qt needs a
    // pixel size above zero, hence the lower bound.
    font.setPixelSize(std::max(1, request.FontSize * 96 / 72));
    edit_->setFont(font);
    edit_->setText(FromCp1252(request.Text));
    edit_->setGeometry(request.X, request.Y, request.Width, std::max(request.Height, 16));
    edit_->show();
    edit_->setFocus();
  } else if (!request.Shown && edit_->isVisible()) {
    edit_->hide();
    edit_->clear();
    // Returns the focus to the panel so that the arrow keys reach keyPressEvent again.
    setFocus();
  }
  update();
}

void TScreenPanel::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  tools_->MouseDown(ButtonOf(event->button()), KeysOf(event->modifiers()), at.x(), at.y());
  AfterEvent();
}

void TScreenPanel::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  tools_->MouseMove(at.x(), at.y());
  AfterEvent();
}

void TScreenPanel::mouseReleaseEvent(QMouseEvent* event) {
  tools_->MouseUp();
  // The click is reported after MouseUp, and for the left button only.
  if (event->button() == Qt::LeftButton) tools_->Click();
  AfterEvent();
}

// Qt sends this event in place of the second press, so MouseDown is passed on here to pair with
// the release that follows.
void TScreenPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  tools_->DoubleClick();
  tools_->MouseDown(ButtonOf(event->button()), KeysOf(event->modifiers()), at.x(), at.y());
  AfterEvent();
}

void TScreenPanel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      tools_->CrossHairKey(TArrowKey::Left);
      break;
    case Qt::Key_Right:
      tools_->CrossHairKey(TArrowKey::Right);
      break;
    case Qt::Key_Up:
      tools_->CrossHairKey(TArrowKey::Up);
      break;
    case Qt::Key_Down:
      tools_->CrossHairKey(TArrowKey::Down);
      break;
    default:
      // The base class ignores keys it does not use, which lets them travel on to the parent
      // widget.
      QWidget::keyPressEvent(event);
      return;
  }
  AfterEvent();
}

bool TScreenPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    tools_->CancelText();
    AfterEvent();
    // Returning true consumes the key, so the edit never handles this Escape.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tw
