#pragma once
// The main window's status bar: seven panels side by side, each with a
// text and a hint, as the status-bar presenter sets them. A panel draws
// "&&" as "&". The hint of the panel under the mouse shows as a pop-up tip
// while tips are on; moves and the mouse leaving are reported to the
// presenter through the two callbacks. Panels 3 and 4 can host a widget
// (the chart buttons, the active-name menu button).
#include <QWidget>
#include <array>
#include <functional>

#include "shell/StatusBarView.h"

namespace tw {

class TStatusPanels : public QWidget, public TStatusBarView {
  Q_OBJECT
 public:
  explicit TStatusPanels(QWidget* parent = nullptr);

  std::function<void(int x)> OnMouseMove;
  std::function<void()> OnMouseLeave;

  // The widget covers the panel and follows its place.
  void SetPanelWidget(int panel, QWidget* widget);
  QRect PanelRect(int panel) const;
  QString PanelText(int panel) const { return texts_.at(panel); }
  QString PanelHint(int panel) const { return hints_.at(panel); }

  int LogicalDpi() const override;
  int StatusBarWidth() const override;
  int WindowWidth() const override;
  void SetStatusText(int panel, const std::string& text) override;
  void SetStatusHint(int panel, const std::string& hint) override;
  void SetStatusWidths(const TStatusWidths& widths) override;
  void ShowChartNavBar(bool visible) override;
  void ShowHintTips(bool on) override { tips_ = on; }

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceWidgets();
  bool WidenToFit(int panel);

  std::array<QString, kStatusPanels> texts_;
  std::array<QString, kStatusPanels> hints_;
  TStatusWidths widths_{};
  std::array<QWidget*, kStatusPanels> widgets_{};
  bool tips_ = true;
};

}  // namespace tw
