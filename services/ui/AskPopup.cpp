/*
 * Builds a popup from the bars that AskPopupBars gives for its kind, one grid row a bar, and
 * reports the outcome through OnChosen. A click stores the item's code in Choice and closes the
 * popup; Esc and the loss of focus close it without setting Choice. Closing and destruction both
 * lead to HandOver, where handedOver_ lets the callback be queued once. OnChosen must be set
 * before the popup closes.
 */
#include "services/ui/AskPopup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "base/ui/Cp1252.h"

namespace tw {

TAskPopup::TAskPopup(TAskPopupKind kind, QWidget* owner)
    : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint), kind_(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  Build();
}

// Covers a popup destroyed without a close, for example together with its owner; after a close
// handedOver_ makes this do nothing.
TAskPopup::~TAskPopup() { HandOver(); }

void TAskPopup::Build() {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(4, 4, 4, 4);
  grid_->setHorizontalSpacing(6);
  grid_->setVerticalSpacing(0);
  int row = 0;
  for (const TAskBar& bar : AskPopupBars(kind_)) {
    if (!bar.label.empty()) {
      auto* label = new QLabel(FromCp1252(std::string(bar.label)));
      label->setEnabled(AskLabelEnabled(kind_, bar.kind));
      grid_->addWidget(label, row, 0);
    }
    auto* items = new QHBoxLayout;
    items->setSpacing(0);
    for (const TAskItem& item : bar.items) {
      auto* button = new QToolButton;
      button->setText(FromCp1252(std::string(item.caption)));
      button->setAutoRaise(true);
      // ItemButton finds the button again by this property.
      button->setProperty("askCode", item.code);
      button->setEnabled(AskItemEnabled(kind_, bar.kind, item.code));
      // File popups are one column of equally wide items; the others keep
      // their items at their own widths from the left.
      button->setSizePolicy(bar.label.empty() ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                            QSizePolicy::Fixed);
      connect(button, &QToolButton::clicked, this, [this, code = item.code] { Click(code); });
      items->addWidget(button);
    }
    items->addStretch();
    // A label, if the bar has one, is already in column 0 of this row, so the row moves on here.
    grid_->addLayout(items, row++, 1);
  }
}

QToolButton* TAskPopup::ItemButton(int code) const {
  for (QToolButton* button : findChildren<QToolButton*>())
    if (button->property("askCode").toInt() == code) return button;
  return nullptr;
}

// The break leaves the inner loop alone, so each bar still gets its first button widened. The
// label column scales with the screen: 80 - 4 = 76 pixels at 96 per inch, 120 - 4 = 116 at 144.
void TAskPopup::SetItemMinimumWidth(int width, bool firstOfEachBarOnly) {
  for (const TAskBar& bar : AskPopupBars(kind_)) {
    for (const TAskItem& item : bar.items) {
      if (QToolButton* button = ItemButton(item.code)) button->setMinimumWidth(width);
      if (firstOfEachBarOnly) break;
    }
  }
  // The label column is as wide as the bars' dock position.
  if (kind_ == TAskPopupKind::Report || kind_ == TAskPopupKind::PlotChart)
    grid_->setColumnMinimumWidth(0, qRound(PixelsPerInch() * 80 / 96.0) - 4);
}

int TAskPopup::PixelsPerInch() const { return logicalDpiX(); }

void TAskPopup::PopupAt(const QPoint& screenPos) {
  // The size must be settled before show(), because showEvent overrides call KeepInsideScreen,
  // which uses width().
  adjustSize();
  move(screenPos);
  show();
}

// Corrects x alone and leaves y. screenAt gives null for a position outside all screens, hence the
// primary one instead.
void TAskPopup::KeepInsideScreen() {
  QScreen* screen = QGuiApplication::screenAt(pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  move(KeepPopupInside(x(), width(), area.left(), area.width()), y());
}

void TAskPopup::Click(int code) {
  // Set before close(), since closeEvent hands over Choice as it stands then.
  Choice = code;
  close();
}

bool TAskPopup::event(QEvent* e) {
  // Losing the focus to another window ends the popup with nothing chosen.
  if (e->type() == QEvent::WindowDeactivate && Choice == 0 && isVisible()) close();
  return QFrame::event(e);
}

void TAskPopup::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QFrame::keyPressEvent(e);
}

void TAskPopup::closeEvent(QCloseEvent* e) {
  QFrame::closeEvent(e);
  HandOver();
}

// The queued call holds copies of OnChosen and Choice and has qApp as its context, because the
// popup may be deleted before the timer fires; with the popup as context the call would be lost
// with it.
void TAskPopup::HandOver() {
  if (handedOver_) return;
  handedOver_ = true;
  if (!OnChosen) return;
  // Run after the popup has gone: the command may show modal dialogs.
  QTimer::singleShot(0, qApp, [chosen = OnChosen, code = Choice] { chosen(code); });
}

}  // namespace tw
