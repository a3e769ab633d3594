/*
 * Shows a date and an "apply to all files" box for dividends and for bank entries, and passes what
 * the user enters to the rules. AddRow builds and connects both rows; Fill lets the rules prepare
 * and then shows the rows. The dates shown and the enabling come from the rules.
 */
#include "shell/ui/OptionsDele.h"

#include <QGridLayout>

namespace tw {

TOptionsDele::TOptionsDele(TOperOptionsHost& host)
    : TOptionsPage("Options Deletions", "Deletion Dates:"), rules_(host) {
  AddRow(TOptionsDeleRules::Dividends, " Portfolio file ", "OK to delete &dividends entered before",
         "Apply to &all files");
  AddRow(TOptionsDeleRules::BankEntries, " Bank file ", "OK to delete &transactions entered before",
         "Apply to a&ll files");
}

// The handlers capture which, not the row's widgets, and look the row up when they run.
void TOptionsDele::AddRow(TOptionsDeleRules::TWhich which, const QString& group,
                          const QString& label, const QString& same) {
  TRow& row = rows_[which];
  auto* grid = new QGridLayout(AddGroup(group));
  row.label = new QLabel(label);
  row.edit = new TDateEdit;
  row.edit->setObjectName(which == TOptionsDeleRules::Dividends ? "DiviDateEdit" : "BankDateEdit");
  row.edit->SetLoDate("01Jan50");
  row.edit->SetHiDate("31Dec49");
  row.edit->setToolTip("Entries before this date may be deleted automatically if file full");
  row.label->setBuddy(row.edit);
  row.same = new QCheckBox(same);
  grid->addWidget(row.label, 0, 0);
  grid->addWidget(row.edit, 0, 1);
  grid->addWidget(row.same, 1, 0);
  grid->setColumnStretch(2, 1);
  row.edit->OnExit = [this, which] {
    // Setting the date while the page fills must not count as the user's change.
    if (Filling()) return;
    rules_.LeaveDate(which, rows_[which].edit->DateNow());
    Changed();
  };
  // clicked comes from the user and not from setChecked, so Fill doesn't set this off. The row is
  // shown again because the box can change both its date and whether it may be edited.
  connect(row.same, &QCheckBox::clicked, this, [this, which](bool on) {
    rules_.SetSame(which, on);
    ShowRow(which);
    Changed();
  });
}

void TOptionsDele::ShowRow(TOptionsDeleRules::TWhich which) {
  TRow& row = rows_[which];
  const bool enabled = TOptionsDeleRules::Enabled(which);
  row.label->setEnabled(enabled);
  row.edit->setEnabled(enabled);
  row.edit->SetDateNow(TOptionsDeleRules::Shown(which));
}

void TOptionsDele::Fill() {
  rules_.Fill();
  for (auto which : {TOptionsDeleRules::Dividends, TOptionsDeleRules::BankEntries}) {
    ShowRow(which);
    rows_[which].same->setChecked(which == TOptionsDeleRules::Dividends
                                      ? DeletionDates.SameDiviDate
                                      : DeletionDates.SameBankDate);
  }
}

}  // namespace tw
