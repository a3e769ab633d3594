/*
 * Asks for a user name and password and packs the outcome into a TPromptAnswer. OK, or Enter in
 * the password box, accepts; Cancel and the timer both reject, and timedOut_ tells them apart. The
 * timer starts when the dialog is shown. Answer reads the result code and the boxes, so it must be
 * called after the dialog closes and before it is destroyed.
 */
#include "download/ui/RasPasswordDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/EnterKey.h"

namespace tw {

namespace {

constexpr int kMinuteMs = 60'000;

}  // namespace

TRasPasswordDlg::TRasPasswordDlg(const TPromptRequest& request, QWidget* anchor)
    : TPlacedDialog(anchor), offset_(request.OffsetX, request.OffsetY) {
  setObjectName("RasPasswordDlg");
  setWindowTitle("Enter Name and Password");
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* target = new QLabel(FromCp1252(request.Target));
  target->setObjectName("TargetLabel");
  form->addRow(FromCp1252(request.TargetLabel), target);
  user_ = new QLineEdit(FromCp1252(request.User));
  password_ = new QLineEdit;
  password_->setEchoMode(QLineEdit::Password);
  form->addRow("User name:", user_);
  form->addRow("&Password:", password_);
  layout->addLayout(form);
  save_ = new QCheckBox("&Save password");
  layout->addWidget(save_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  EnterFocuses(user_, password_);
  OnEnterKey(password_, [this] { accept(); });

  timeOut_ = new QTimer(this);
  timeOut_->setSingleShot(true);
  // Two minutes give 120,000 ms; zero gives an interval of 0, which showEvent takes as no
  // time-out.
  timeOut_->setInterval(request.TimeoutMinutes * kMinuteMs);
  connect(timeOut_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    reject();
  });
  // Without a time-out the filter must stay off: eventFilter starts the timer unconditionally, and
  // with an interval of 0 the first key would close the dialog.
  if (request.TimeoutMinutes > 0) {
    user_->installEventFilter(this);
    password_->installEventFilter(this);
  }
}

void TRasPasswordDlg::Place() {
  if (QWidget* anchor = parentWidget()) move(anchor->geometry().topLeft() + offset_);
}

void TRasPasswordDlg::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  (user_->text().isEmpty() ? user_ : password_)->setFocus();
  if (timeOut_->interval() > 0) timeOut_->start();
}

// Each key in either box starts the time-out again.
bool TRasPasswordDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) timeOut_->start();
  return TPlacedDialog::eventFilter(watched, event);
}

TPromptAnswer TRasPasswordDlg::Answer() const {
  using O = TPromptAnswer::Outcome;
  // Acceptance is tested before timedOut_. The texts are returned whatever the outcome, so a
  // caller has to look at the outcome before using them.
  const O given = result() == QDialog::Accepted ? O::Ok : timedOut_ ? O::TimedOut : O::Cancelled;
  return {given, ToCp1252(user_->text()), ToCp1252(password_->text()), save_->isChecked()};
}

}  // namespace tw
