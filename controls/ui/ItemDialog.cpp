#include "controls/ui/ItemDialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <utility>

#include "base/UiPort.h"
#include "base/ui/EnterKey.h"
#include "base/ui/FocusIfPossible.h"

namespace tw {

TItemDialog::TItemDialog(QWidget* parent) : TOkCancelDialog(parent) { CentreWhenShown(); }

void TItemDialog::ShowMode(int mode, const QString& subject, const std::array<int, 3>& helpContexts,
                           QWidget* firstField) {
  setWindowTitle(QString::fromStdString(ItemModeWord(mode)) + subject);
  if (mode >= imAdd && mode <= imDelete) HelpContext = helpContexts[mode];
  OkButton()->setText(mode == imDelete ? QStringLiteral("Delete") : QStringLiteral("&OK"));
  QWidget* focus = mode == imAdd ? firstField : mode == imEdit ? OkButton() : CancelButton();
  FocusField(focus);
}

void TItemDialog::OnLeave(QWidget* field, std::function<bool()> leave) {
  leaves_[field] = std::move(leave);
  field->installEventFilter(this);
}

void TItemDialog::OnEnter(QWidget* field, std::function<void()> action) {
  OnEnterKey(field, [this, action = std::move(action)] {
    entering_ = true;
    action();
    entering_ = false;
  });
}

void TItemDialog::FocusField(QWidget* field) {
  if (field == nullptr) return;
  // A field that cannot take the focus yet (the dialog not shown) gets it
  // when the dialog shows.
  if (!FocusIfPossible(field) && field->isEnabled()) field->setFocus();
}

bool TItemDialog::RunLeave(QObject* field) {
  const auto leave = leaves_.find(field);
  return leave == leaves_.end() || leave->second();
}

void TItemDialog::OkClicked() {
  if (!RunLeave(QApplication::focusWidget()) || std::exchange(okHeldBack_, false)) return;
  const TItemCheck check = Check();
  if (check.Passed()) {
    done(mrOk);
    return;
  }
  FocusField(FieldWidget(check.Field));
  ShowItemCheck(check);
}

void TItemDialog::done(int result) {
  closing_ = true;
  TOkCancelDialog::done(result);
}

void TItemDialog::showEvent(QShowEvent* event) {
  closing_ = false;
  okHeldBack_ = false;
  TOkCancelDialog::showEvent(event);
}

bool TItemDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !entering_ && !closing_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window or a popup taking the focus is no leaving, and
    // neither is Cancel, which throws the edits away.
    const bool elsewhere = reason == Qt::ActiveWindowFocusReason ||
                           reason == Qt::PopupFocusReason ||
                           QApplication::focusWidget() == CancelButton();
    // A field refused as the user clicked OK holds that OK back, so the
    // user sees why before the dialog closes.
    if (!elsewhere) okHeldBack_ = !RunLeave(watched) && QApplication::focusWidget() == OkButton();
  }
  return TOkCancelDialog::eventFilter(watched, event);
}

}  // namespace tw
