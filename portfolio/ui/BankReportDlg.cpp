/*
 * Asks what the bank transactions report should cover. The form holds the answers, and boxes_
 * builds most of the widgets and ties them to the form's getters and setters, so the dialog itself
 * mostly does layout. The choices are taken by reference, and form_.Ok() runs on OK alone.
 */
#include "portfolio/ui/BankReportDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ReportChoices.h"
#include "base/UiPort.h"
#include "base/ui/EnterKey.h"

namespace tw {

namespace {
constexpr int kSpecifyHelp = 4621;
}

TBankReportDlg::TBankReportDlg(TBankTransactionsChoices& choices, const TBankCategories& categories,
                               QWidget* parent)
    : TOkCancelDialog(parent), form_(choices, categories), boxes_(form_, this, OkButton()) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Bank Transactions Report"));
  HelpContext = kSpecifyHelp;

  using Form = TBankReportForm;
  dates_ = boxes_.DateRange();
  categoryBox_ = boxes_.List(form_.CategoryList(), "Include All Entries or just one category",
                             &Form::CategoryIndex, &Form::SelectCategory);
  auto* scope = new QGroupBox(QStringLiteral("Scope"));
  auto* categoryLabel = new QLabel(QStringLiteral("Cat&egory"));
  categoryLabel->setBuddy(categoryBox_);
  auto* scopeGrid = new QGridLayout(scope);
  scopeGrid->addWidget(categoryLabel, 0, 0);
  scopeGrid->addWidget(categoryBox_, 0, 1);

  totals_ =
      boxes_.Tick("Co&lumn totals", "Show totals at the bottom for the debits and credits columns",
                  &Form::ColumnTotals, &Form::SetColumnTotals);
  reference_ = boxes_.ReferenceTick();
  reset_ = boxes_.Reset("Reset");

  Body()->addWidget(dates_);
  Body()->addWidget(scope);
  Body()->addWidget(TickGroup("Include", {totals_, reference_}));
  Body()->addWidget(reset_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  EnterFocuses(categoryBox_, OkButton());
  // Comes last, once the boxes it has to show have been made.
  boxes_.Show();
}

void TBankReportDlg::OkClicked() {
  // A limit still being typed counts as left.
  dates_->LeaveFocusedLimit();
  // Must follow the leave step above, or a date still being typed would miss the form.
  form_.Ok();
  done(mrOk);
}

// Works on the shared report choices, the same ones the report builder reads, so the result need
// only say whether OK was pressed.
bool TBankSpecifyDialogQt::Execute() {
  TBankReportDlg dialog(BankTransactionsChoices(), categories_, owner_);
  return dialog.exec() == mrOk;
}

}  // namespace tw
