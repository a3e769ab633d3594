/*
 * Builds a row of title, name box and two marks, and shows only what its setters are given. The
 * name box starts as " -" until ShowEntry replaces it, and both marks start hidden.
 */
#include "shell/ui/FilePanel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "base/DpiScale.h"

namespace tw {

namespace {

// Makes a hidden mark at least as wide as a "W", with its hint on both the tooltip and the status
// bar.
QLabel* Mark(const QString& text, const QString& hint) {
  auto* mark = new QLabel(text);
  mark->setToolTip(hint);
  mark->setStatusTip(hint);
  mark->setAlignment(Qt::AlignCenter);
  mark->setMinimumWidth(mark->fontMetrics().horizontalAdvance(QStringLiteral("W")));
  // Its room stays when it is hidden, so the panels never shift.
  QSizePolicy keep = mark->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  mark->setSizePolicy(keep);
  // Hidden explicitly, so that showing the panel does not bring the mark up with it.
  mark->hide();
  return mark;
}

}  // namespace

TFilePanel::TFilePanel(const QString& title, int nameWidth, QWidget* parent)
    : QWidget(parent),
      name_(new QLabel(QStringLiteral(" -"))),
      modified_(
          Mark(QStringLiteral("+"), QStringLiteral("File has been modified since last saved"))),
      locked_(
          Mark(QStringLiteral("L"), QStringLiteral("File is locked [no automatic data entry]"))) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto* titleLabel = new QLabel(title);
  // Every title takes the room of the longest, so the name boxes line up.
  titleLabel->setMinimumWidth(
      titleLabel->fontMetrics().horizontalAdvance(QStringLiteral("P'folio")));
  row->addWidget(titleLabel);
  name_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Scaled from 96 dots per inch: a width of 130 becomes 260 at 192.
  name_->setFixedWidth(ScaleToDpi(nameWidth, logicalDpiX()));
  row->addWidget(name_);
  row->addWidget(modified_);
  row->addWidget(locked_);
}

void TFilePanel::ShowEntry(const QString& text, const QString& hint) {
  name_->setText(text);
  name_->setToolTip(hint);
  name_->setStatusTip(hint);
}

void TFilePanel::ShowModified(bool on) { modified_->setVisible(on); }

void TFilePanel::ShowLocked(bool on) { locked_->setVisible(on); }

}  // namespace tw
