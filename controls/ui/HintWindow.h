#pragma once
// TShadowedHintWindow: a hint in a tooltip-style window, which the desktop
// gives its drop shadow. The program's ordinary control hints are Qt's own
// tooltips, which are windows of the same kind.
#include <QLabel>

namespace tw {

class TShadowedHintWindow : public QLabel {
  Q_OBJECT

 public:
  explicit TShadowedHintWindow(QWidget* parent = nullptr);
  // Shows the text with its top-left corner at a screen position.
  void ActivateHint(const QPoint& globalPos, const QString& text);
  void ReleaseHint() { hide(); }
};

}  // namespace tw
