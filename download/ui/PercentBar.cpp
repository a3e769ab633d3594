/*
 * Keeps a progress bar and the label beside it in step: SetPercent writes both together, and the
 * getters read back from the widgets, so no separate copy of the value is held.
 */
#include "download/ui/PercentBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace tw {

namespace {

constexpr int kBarWidth = 220;

}  // namespace

TPercentBar::TPercentBar(QWidget* parent)
    : QWidget(parent), bar_(new QProgressBar), percent_(new QLabel) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  bar_->setMinimumWidth(kBarWidth);
  // Room for "100%" whatever the value, so the bar does not jump.
  percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance("100%"));
  percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  row->addWidget(bar_);
  row->addWidget(percent_);
  SetPercent(0);
}

void TPercentBar::SetPercent(int percent) {
  // QProgressBar ignores a value outside its range, so without the clamp 130 would leave the bar
  // unmoved beside "130%".
  percent = std::clamp(percent, 0, 100);
  bar_->setValue(percent);
  percent_->setText(QString::number(percent) + "%");
}

int TPercentBar::Percent() const { return bar_->value(); }

QString TPercentBar::PercentText() const { return percent_->text(); }

}  // namespace tw
