/*
 * Shows how far a run has got while that run keeps the event loop waiting. Show sets the number of
 * files and clears an earlier cancel, and Step then writes the file name and the percentage. A
 * press of Cancel merely sets a flag, which the run learns of by polling CancelPressed.
 */
#include "download/ui/AddCodesGauge.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "base/ui/DialogFonts.h"
#include "base/ui/PathText.h"
#include "download/ui/PercentBar.h"

namespace tw {

namespace {

constexpr int kFileWidth = 220;

}  // namespace

TAddCodesGauge::TAddCodesGauge(QWidget* owner)
    : TPlacedDialog(owner),
      file_(new QLabel),
      bar_(new TPercentBar),
      cancel_(new QPushButton("Cancel")) {
  setObjectName("AddCodesGauge");
  // The run goes on inside the dialog's click: nothing else may start.
  setModal(true);
  SetDialogFont(this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("File:"), 0, 0);
  file_->setMinimumWidth(kFileWidth);
  grid->addWidget(file_, 0, 1);
  grid->addWidget(bar_, 1, 0, 1, 2);
  grid->addWidget(cancel_, 2, 0, 1, 2, Qt::AlignCenter);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TAddCodesGauge::Show(const std::string& caption, int files) {
  setWindowTitle(QString::fromStdString(caption));
  files_ = files;
  cancelled_ = false;
  file_->clear();
  bar_->SetPercent(0);
  show();
}

void TAddCodesGauge::Step(const std::string& fileName, int position) {
  file_->setText(PathText(fileName));
  // Rounded to the nearest percent: file 2 of 3 gives 66.67, shown as 67. With no files the bar
  // stays at 0 instead of dividing by zero.
  bar_->SetPercent(files_ > 0 ? static_cast<int>(std::lround(100.0 * position / files_)) : 0);
}

bool TAddCodesGauge::CancelPressed() {
  QApplication::processEvents();
  return cancelled_;
}

void TAddCodesGauge::ClearCancel() {
  cancelled_ = false;
  // Brings back a hidden window, so that a run which goes on can be seen and cancelled.
  if (!isVisible()) show();
}

void TAddCodesGauge::Hide() { hide(); }

// QDialog's own reject would hide the window at once. Setting just the flag keeps it up until the
// run calls Hide, for Escape too.
void TAddCodesGauge::reject() { cancelled_ = true; }

QString TAddCodesGauge::FileText() const { return file_->text(); }

}  // namespace tw
