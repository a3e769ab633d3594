/*
 * Shows the progress of a loop that runs on the GUI thread and calls in between its steps. The
 * loop sets a maximum, which shows the window, then reports texts and steps and polls Cancelled,
 * which also lets Qt handle pending clicks. Position and maximum are kept here, so the bar and the
 * percentage are refreshed together.
 */
#include "controls/ui/CheckGauge.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "base/ui/Cp1252.h"

namespace tw {

TCheckGauge::TCheckGauge(QWidget* owner, const QString& caption, const QString& lead)
    : TPlacedDialog(owner),
      file_(new QLabel(this)),
      itemLead_(new QLabel(tr("Name:"), this)),
      item_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      percent_(new QLabel(QStringLiteral("0%"), this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
  setWindowTitle(caption.isEmpty() ? tr("Checking...") : caption);
  setModal(true);
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(lead.isEmpty() ? tr("Checking:") : lead, this), 0, 0);
  layout->addWidget(file_, 0, 1, 1, 2);
  layout->addWidget(itemLead_, 1, 0);
  layout->addWidget(item_, 1, 1, 1, 2);
  itemLead_->hide();
  item_->hide();
  bar_->setTextVisible(false);
  bar_->setRange(0, maximum_);
  layout->addWidget(bar_, 2, 0, 1, 2);
  layout->addWidget(percent_, 2, 2);
  layout->addWidget(cancel_, 3, 1, Qt::AlignCenter);
  file_->setMinimumWidth(200);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  // Esc and the window's close button reject the dialog without clicking Cancel, so both signals
  // set the same flag. Nothing resets it, so a gauge once cancelled stays cancelled.
  connect(this, &QDialog::rejected, this, [this] { cancelled_ = true; });
}

void TCheckGauge::SetMaximum(int steps) {
  maximum_ = steps;
  // A range of 0 to 0 would turn the bar into a busy indicator, hence at least 1. The position is
  // kept, not restarted.
  bar_->setRange(0, std::max(steps, 1));
  SetProgress(position_);
  if (!isVisible()) show();
}

void TCheckGauge::SetFileName(const std::string& text) { file_->setText(FromCp1252(text)); }

void TCheckGauge::SetItemText(const std::string& text) {
  item_->setText(FromCp1252(text));
  itemLead_->setVisible(!text.empty());
  item_->setVisible(!text.empty());
}

void TCheckGauge::StepProgress() { SetProgress(position_ + 1); }

void TCheckGauge::SetProgress(int position) {
  position_ = position;
  // Only the bar is clamped: with maximum 4 and position 6 it stands at 4, while position_ stays
  // 6.
  bar_->setValue(std::clamp(position, 0, std::max(maximum_, 1)));
  percent_->setText(QString::fromStdString(ProgressPercentText(position, maximum_)));
}

bool TCheckGauge::Cancelled() {
  QApplication::processEvents();
  return cancelled_;
}

QString TCheckGauge::PercentText() const { return percent_->text(); }
QString TCheckGauge::FileNameText() const { return file_->text(); }
// isHidden reports the label's own hidden state, so the text can be read even before the dialog is
// shown.
QString TCheckGauge::ItemText() const { return item_->isHidden() ? QString() : item_->text(); }

}  // namespace tw
