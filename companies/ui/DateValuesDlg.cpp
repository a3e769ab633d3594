/*
 * Shows one date and asks whether to delete it; the caller does the deleting once exec() returns
 * mrOk. ShowDate must run before exec(), or the box is empty.
 */
#include "companies/ui/DateValuesDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "base/UiPort.h"
#include "base/ui/Cp1252.h"

namespace tw {

TDateValuesDlg::TDateValuesDlg(QWidget* parent) : TOkCancelDialog(parent), date_(new QLineEdit) {
  CentreWhenShown(CancelButton());
  setWindowTitle(QStringLiteral("Delete Date and Prices"));
  HelpContext = 3213;
  OkButton()->setText(QStringLiteral("Delete"));
  date_->setReadOnly(true);
  auto* entry = new QGroupBox(QStringLiteral(" Entry "));
  (new QFormLayout(entry))->addRow(QStringLiteral("&Date"), date_);
  Body()->addWidget(entry);
}

void TDateValuesDlg::ShowDate(const std::string& date) { date_->setText(FromCp1252(date)); }

// Nothing needs checking, since the date cannot be edited.
void TDateValuesDlg::OkClicked() { done(mrOk); }

}  // namespace tw
