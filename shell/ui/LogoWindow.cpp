/*
 * Builds the splash from child widgets at fixed places, shows it from the constructor and keeps
 * its minimum time in the destructor. A single-shot timer started at construction links the two:
 * if it is still running when the window is freed, a local event loop runs until it fires.
 * Meanwhile SetMax and Step drive the bar, and an event filter on the whole application watches
 * for modal windows.
 */
#include "shell/ui/LogoWindow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>

#include "base/ui/DialogFonts.h"
#include "shell/ui/LogoPicture.h"

namespace tw {

namespace {

// With a logo of 380 by 120 the window is 400 by 200, the rule lies at 144 and the bar runs from
// 180 to 192, 8 pixels above the lower edge.
constexpr int kClientWidth = kLogoWidth + 20;
constexpr int kClientHeight = kLogoHeight + 80;
constexpr int kMargin = 8;
constexpr int kRuleTop = kLogoHeight + 24;
constexpr int kBarTop = kRuleTop + 36;
constexpr int kBarHeight = 12;
constexpr int kBorder = 2;
// The bar's maximum until SetMax gives another.
constexpr int kPresetMax = 50;

QFrame* Panel(QWidget* parent, const QRect& place, const QColor& colour) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(place);
  // Without this the frame would not paint its Window colour. The parent owns the panel.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
  return panel;
}

}  // namespace

TLogoWindow::TLogoWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  SetDialogFont(this);
  setFixedSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("LogoImage_TW6"));
  logo->setPixmap(QPixmap::fromImage(LogoPicture()));
  // Centred across the window and above the rule, at (10, 12).
  logo->setGeometry((kClientWidth - kLogoWidth) / 2, (kRuleTop - kLogoHeight) / 2, kLogoWidth,
                    kLogoHeight);
  Panel(this, QRect(kMargin, kRuleTop, kClientWidth - 20, 2), Qt::red)
      ->setObjectName(QStringLiteral("HorzRedLine"));
  const QColor blue(Qt::blue);
  Panel(this, QRect(0, 0, kClientWidth, kBorder), blue)->setObjectName("BorderTop");
  Panel(this, QRect(0, kClientHeight - kBorder, kClientWidth, kBorder), blue)
      ->setObjectName("BorderBottom");
  Panel(this, QRect(0, 0, kBorder, kClientHeight), blue)->setObjectName("BorderLeft");
  Panel(this, QRect(kClientWidth - kBorder, 0, kBorder, kClientHeight), blue)
      ->setObjectName("BorderRight");

  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("ProgressBar"));
  progressBar_->setGeometry(kMargin, kBarTop, kClientWidth - 2 * kMargin, kBarHeight);
  progressBar_->setTextVisible(false);
  progressBar_->setRange(0, kPresetMax);
  progressBar_->setValue(0);
  progressBar_->setStyleSheet(
      QStringLiteral("QProgressBar { background: red; border: none; }"
                     "QProgressBar::chunk { background: blue; }"));

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
  logoTimer_.setSingleShot(true);
  // MinimumShowMs is read once, here. At 0 the timer never starts and the destructor does not
  // wait.
  if (MinimumShowMs > 0) logoTimer_.start(MinimumShowMs);
  QApplication::instance()->installEventFilter(this);
  show();
  // Paints at once, without waiting for the message loop to be reached.
  Repaint();
}

TLogoWindow::~TLogoWindow() {
  // The child widgets are freed only later, by the base class, so the splash can still paint
  // itself while this loop runs.
  if (logoTimer_.isActive()) {
    QEventLoop loop;
    connect(&logoTimer_, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

// Staying on top, the splash would hide a question asked while it is up,
// only the question's title bar showing: it makes way for it.
bool TLogoWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
    const auto* widget = static_cast<const QWidget*>(watched);
    // A window's modality is set before it is shown, so it can be read here. The event itself is
    // passed on.
    if (widget->isWindow() && widget->isModal()) hide();
  }
  return QWidget::eventFilter(watched, event);
}

void TLogoWindow::SetMax(int n) { progressBar_->setMaximum(n); }

// QProgressBar ignores a value above its maximum, so surplus steps leave the bar full.
void TLogoWindow::Step() { progressBar_->setValue(progressBar_->value() + 1); }

// Kept above the main window even where no window manager honours the
// stay-on-top hint.
void TLogoWindow::Repaint() {
  raise();
  repaint();
}

}  // namespace tw
