/*
 * Lays out an empty body above OK, Cancel and Help buttons and ties each button to its action.
 * Placing and focusing on show happen only after CentreWhenShown has been called.
 */
#include "base/ui/OkCancelDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/UiPort.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"

namespace tw {

TOkCancelDialog::TOkCancelDialog(QWidget* parent) : TPlacedDialog(parent) {
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  body_ = new QVBoxLayout;
  layout->addLayout(body_);
  buttons_ = new QDialogButtonBox;
  ok_ = buttons_->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  cancel_ = buttons_->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  AddHelpButton(buttons_, &HelpContext);
  layout->addWidget(buttons_);
  connect(ok_, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancel_, &QPushButton::clicked, this, &TOkCancelDialog::reject);
}

// Escape and the window's close button also end here, so they give the same result as Cancel.
void TOkCancelDialog::reject() { done(mrCancel); }

// Only records the wish, so it must be called before the dialog is shown.
void TOkCancelDialog::CentreWhenShown(QWidget* focus) {
  centred_ = true;
  showFocus_ = focus;
}

void TOkCancelDialog::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  if (!centred_) return;
  // Applied again at each such show, replacing a font set since the constructor ran.
  SetDialogFont(this);
  if (showFocus_) showFocus_->setFocus();
}

void TOkCancelDialog::Place() {
  if (centred_) TPlacedDialog::Place();
}

}  // namespace tw
