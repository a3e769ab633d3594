/*
 * Drives a run from the Qt loop and shows how it goes. The first show queues Begin, which starts
 * the run and the tick; ticks and log lines then ask for a Check through CheckSoon. Check accepts
 * the dialog once the run has finished, or calls Stopped a single time if it has stopped. Run and
 * log are held by reference and must outlive the dialog.
 */
#include "download/ui/RunDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"

namespace tw {

namespace {

constexpr int kTickMs = 1000;
constexpr int kLabelWidth = 220;

}  // namespace

TRunDialog::TRunDialog(TRun& run, TRunLog& log, const QString& caption, QWidget* parent)
    : TPlacedDialog(parent), run_(run), log_(log) {
  setWindowTitle(caption);
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  // Makes the dialog follow its size hint, so it grows and shrinks as the event list is shown or
  // hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  labels_ = new QFormLayout;
  layout->addLayout(labels_);
  auto* foot = new QHBoxLayout;
  showLog_ = new QCheckBox("Show &event log");
  showLog_->setToolTip("Display record of events during connection and downloading");
  cancel_ = new QPushButton("Cancel");
  cancel_->setObjectName("CancelBtn");
  foot->addWidget(showLog_);
  foot->addStretch(1);
  foot->addWidget(cancel_);
  layout->addLayout(foot);
  events_ = new QListWidget;
  events_->setObjectName("EventList");
  events_->setMinimumSize(460, 200);
  events_->hide();
  layout->addWidget(events_);

  tick_ = new QTimer(this);
  tick_->setInterval(kTickMs);
  connect(tick_, &QTimer::timeout, this, [this] {
    run_.Tick();
    CheckSoon();
  });
  connect(showLog_, &QCheckBox::toggled, this, [this](bool on) { ShowLog(on); });
  connect(cancel_, &QPushButton::clicked, this, &TRunDialog::reject);
  log_.OnLine = [this](const std::string& line) {
    events_->addItem(FromCp1252(line));
    events_->scrollToBottom();
    CheckSoon();
  };
}

TRunDialog::~TRunDialog() { log_.OnLine = nullptr; }

QLabel* TRunDialog::AddRow(const QString& caption, const QString& objectName) {
  auto* label = new QLabel("-");
  label->setObjectName(objectName);
  label->setMinimumWidth(kLabelWidth);
  labels_->addRow(caption, label);
  return label;
}

void TRunDialog::ShowLog(bool shown) {
  // setChecked emits toggled, which calls ShowLog again; that inner call finds the box already in
  // step, so it goes no deeper.
  if (showLog_->isChecked() != shown) showLog_->setChecked(shown);
  events_->setVisible(shown);
  // A hidden list could not follow its newest line.
  if (shown) events_->scrollToBottom();
}

void TRunDialog::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore after minimising, and must
  // not begin the run again.
  if (begun_ || event->spontaneous()) return;
  begun_ = true;
  // The run begins once the dialog is up, so what it asks stands over it.
  QTimer::singleShot(0, this, &TRunDialog::Begin);
}

void TRunDialog::Begin() {
  run_.Begin();
  tick_->start();
  CheckSoon();
}

void TRunDialog::CheckSoon() {
  // Ten log lines in one pass of the loop lead to one Check. Queuing it also keeps accept() from
  // running inside the run's own callback.
  if (checkPending_) return;
  checkPending_ = true;
  QTimer::singleShot(0, this, [this] {
    checkPending_ = false;
    Check();
  });
}

void TRunDialog::Check() {
  if (run_.Finished()) {
    tick_->stop();
    // A check may still be queued when reject() closes the dialog; without this test accept()
    // would overwrite the rejected result.
    if (isVisible()) accept();
    return;
  }
  if (run_.Stopped() && !stoppedShown_) {
    stoppedShown_ = true;
    Stopped();
  }
}

void TRunDialog::reject() {
  tick_->stop();
  if (begun_ && !run_.Finished()) run_.Cancel();
  TPlacedDialog::reject();
}

}  // namespace tw
