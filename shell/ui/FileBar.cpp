/*
 * Lays out one panel per file kind and keeps them in a map by kind, through which callers reach
 * them to set what they show. Arrange applies the height, top margin and parting line for the
 * bar's place, and paintEvent draws that line.
 */
#include "shell/ui/FileBar.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>

#include "base/FileKinds.h"
#include "shell/ui/FilePanel.h"

namespace tw {

namespace {

// The name box's width at 96 dots per inch: the three panels end near 636.
constexpr int kNameWidth = 130;

}  // namespace

TFileBar::TFileBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FileBar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 1, 4, 1);
  row->setSpacing(4);
  const struct {
    int kind;
    const char* title;
  } panels[] = {{fkPortfolio, "P'folio"}, {fkBank, "Bank"}, {fkCompanies, "Comp"}};
  for (const auto& p : panels) {
    auto* panel = new TFilePanel(QString::fromLatin1(p.title), kNameWidth);
    panels_[p.kind] = panel;
    row->addWidget(panel);
  }
  row->addStretch();
}

TFilePanel* TFileBar::Panel(int kind) const {
  // Looked up with find, so an unknown kind gives nullptr.
  const auto panel = panels_.find(kind);
  return panel == panels_.end() ? nullptr : panel->second;
}

void TFileBar::Arrange(const TFileBarPlacement& placement) {
  line_ = placement.Line;
  layout()->setContentsMargins(4, placement.PanelTop, 4, 0);
  setFixedHeight(placement.Height);
  // A new line position needs a repaint even when the height stays the same.
  update();
}

void TFileBar::paintEvent(QPaintEvent*) {
  if (line_ == TFileBarPlacement::NoLine) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));
  // Rows count from 0, so a bar 24 high has its bottom line at y = 23.
  const int y = line_ == TFileBarPlacement::LineAtTop ? 0 : height() - 1;
  painter.drawLine(0, y, width() - 1, y);
}

void TFileBar::contextMenuEvent(QContextMenuEvent* event) {
  if (OnPopup) OnPopup(event->globalPos());
}

}  // namespace tw
