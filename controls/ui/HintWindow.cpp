/*
 * Dresses a label as a tooltip with Qt's own tooltip palette, and on each activation fits it to
 * the new text before moving it into place and showing it.
 */
#include "controls/ui/HintWindow.h"

#include <QToolTip>

namespace tw {

TShadowedHintWindow::TShadowedHintWindow(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(2);
}

void TShadowedHintWindow::ActivateHint(const QPoint& globalPos, const QString& text) {
  setText(text);
  adjustSize();
  move(globalPos);
  show();
}

}  // namespace tw
