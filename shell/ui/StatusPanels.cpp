#include "shell/ui/StatusPanels.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "base/ui/Cp1252.h"

namespace tw {

namespace {

constexpr int kTextMargin = 3;

Qt::Alignment AlignmentOf(int panel) {
  return panel == 1 || panel == 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TStatusPanels::sizeHint() const { return {400, fontMetrics().height() + 8}; }

int TStatusPanels::LogicalDpi() const { return logicalDpiX(); }

int TStatusPanels::StatusBarWidth() const { return width(); }

int TStatusPanels::WindowWidth() const { return window()->width(); }

QRect TStatusPanels::PanelRect(int panel) const {
  int left = 0;
  for (int i = 0; i < panel; ++i) left += widths_[i];
  // The last panel takes whatever is left of the bar.
  const int width = panel == kStatusPanels - 1 ? std::max(0, this->width() - left) : widths_[panel];
  return {left, 0, width, height()};
}

void TStatusPanels::SetStatusText(int panel, const std::string& text) {
  const QString shown = FromCp1252(text);
  if (texts_.at(panel) == shown) return;
  texts_[panel] = shown;
  const bool widened = WidenToFit(panel);
  // At once: the program may be busy and not return to the event loop. A
  // panel that widened has moved its neighbours, so the whole bar is drawn.
  if (isVisible()) repaint(widened ? rect() : PanelRect(panel));
}

// The position panels are laid out for the counts of a Portfolio; a list
// of thousands of entries would lose its leading digits, so such a text
// takes the room it needs from panel 0.
bool TStatusPanels::WidenToFit(int panel) {
  if (panel != 1 && panel != 2) return false;
  const int needed = fontMetrics().horizontalAdvance(texts_[panel]) + 8;
  const int grow = needed - widths_[panel];
  if (grow <= 0 || grow >= widths_[0]) return false;
  widths_[0] -= grow;
  widths_[panel] += grow;
  PlaceWidgets();
  return true;
}

void TStatusPanels::SetStatusHint(int panel, const std::string& hint) {
  hints_.at(panel) = FromCp1252(hint);
}

void TStatusPanels::SetStatusWidths(const TStatusWidths& widths) {
  widths_ = widths;
  PlaceWidgets();
  update();
}

void TStatusPanels::SetPanelWidget(int panel, QWidget* widget) {
  widgets_.at(panel) = widget;
  widget->setParent(this);
  PlaceWidgets();
}

// The layout keeps panel 3 empty while no chart is shown; the bar, once
// shown, takes the room its buttons need from panel 0, which gets it back
// when the bar is hidden.
void TStatusPanels::ShowChartNavBar(bool visible) {
  QWidget* bar = widgets_[3];
  if (!bar) return;
  const int room = widths_[0] + widths_[3];
  const int wanted = std::max(bar->sizeHint().width(), bar->minimumWidth());
  const int width = visible ? std::clamp(wanted, 0, room) : 0;
  widths_[0] = room - width;
  widths_[3] = width;
  bar->setVisible(visible);
  PlaceWidgets();
  update();
}

void TStatusPanels::PlaceWidgets() {
  for (int panel = 0; panel < kStatusPanels; ++panel)
    if (widgets_[panel]) widgets_[panel]->setGeometry(PanelRect(panel).adjusted(1, 1, -1, -1));
}

bool TStatusPanels::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QString hint = tips_ ? hints_[PanelAt(widths_, help->pos().x())] : QString();
  if (hint.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), hint, this);
  return true;
}

void TStatusPanels::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QPalette& colours = palette();
  for (int panel = 0; panel < kStatusPanels; ++panel) {
    const QRect box = PanelRect(panel);
    if (box.width() <= 0 || !box.intersects(event->rect())) continue;
    const QRect frame = box.adjusted(1, 1, -1, -1);
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    const QRect inside = frame.adjusted(kTextMargin, 0, -kTextMargin, 0);
    QString text = texts_[panel];
    if (panel == 2) text = fontMetrics().elidedText(text, Qt::ElideRight, inside.width());
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(inside, AlignmentOf(panel) | Qt::TextShowMnemonic, text);
  }
}

void TStatusPanels::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(event->position().toPoint().x());
  QWidget::mouseMoveEvent(event);
}

void TStatusPanels::leaveEvent(QEvent* event) {
  if (OnMouseLeave) OnMouseLeave();
  QWidget::leaveEvent(event);
}

void TStatusPanels::resizeEvent(QResizeEvent* event) {
  PlaceWidgets();
  QWidget::resizeEvent(event);
}

}  // namespace tw
