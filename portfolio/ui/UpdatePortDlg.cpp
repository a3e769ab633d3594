/*
 * Asks which price source to update a portfolio from and, for the Companies files, whether to stop
 * at a given date. Widget changes only adjust what is shown; OkClicked checks the entries and
 * fills choice_, which RunUpdatePortDlg returns.
 */
#include "portfolio/ui/UpdatePortDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "settings/MasterFiles.h"

namespace tw {

TUpdatePortDlg::TUpdatePortDlg(int offered, QWidget* parent)
    : TOkCancelDialog(parent),
      source_(new QComboBox(this)),
      dateGroup_(new QGroupBox("Date to use", this)),
      latest_(new QRadioButton("&Latest date", dateGroup_)),
      earlier_(new QRadioButton("&Earlier date", dateGroup_)),
      date_(new QLineEdit(dateGroup_)) {
  setWindowTitle("Update portfolio");
  HelpContext = 2093;
  SetDialogFont(this);

  source_->setToolTip("Select source of prices");
  source_->addItem("Companies files");
  // Entry 0 is the Companies files and entry n is master file n, so the index serves directly as
  // the source number.
  for (int n = 1; n <= MasterFiles.Count; ++n)
    source_->addItem(FromCp1252(MasterFiles.Sources[n].Name));
  // An offer out of range falls back to the Companies files: with 3 master files, 3 is kept but 4
  // or -1 gives 0.
  source_->setCurrentIndex(offered >= 0 && offered <= MasterFiles.Count ? offered : 0);
  auto* sourceRow = new QFormLayout;
  sourceRow->addRow("&Source", source_);
  Body()->addLayout(sourceRow);

  latest_->setToolTip("Include entries for all dates");
  earlier_->setToolTip("Only include entries made up to specified date");
  date_->setMaxLength(10);
  latest_->setChecked(true);
  auto* dates = new QFormLayout(dateGroup_);
  dates->addRow(latest_);
  dates->addRow(earlier_, date_);
  Body()->addWidget(dateGroup_);

  connect(source_, &QComboBox::currentIndexChanged, this, [this] { SourceChanged(); });
  connect(earlier_, &QRadioButton::toggled, date_, &QLineEdit::setEnabled);
  // The earlier button has not been toggled yet, so the connection above has not set this.
  date_->setEnabled(false);
  SourceChanged();
  OkButton()->setFocus();
}

// Also stored in choice_, so the preset date is returned when the latest date is used.
void TUpdatePortDlg::SetDate(const std::string& dateText) {
  date_->setText(FromCp1252(dateText));
  choice_.DateText = dateText;
}

void TUpdatePortDlg::SourceChanged() { dateGroup_->setVisible(source_->currentIndex() == 0); }

void TUpdatePortDlg::OkClicked() {
  const bool companies = source_->currentIndex() == 0;
  if (source_->currentIndex() < 0) {
    source_->setFocus();
    ShowStandardWarning(2);
    return;
  }
  if (companies && earlier_->isChecked() && date_->text().trimmed().isEmpty()) {
    date_->setFocus();
    ShowStandardWarning(2);
    return;
  }
  choice_.Source = source_->currentIndex();
  // A master file always counts as latest, even if the now hidden earlier button is still checked.
  choice_.Latest = !companies || latest_->isChecked();
  if (!choice_.Latest) choice_.DateText = ToCp1252(date_->text().trimmed());
  done(mrOk);
}

std::optional<TUpdatePortChoice> RunUpdatePortDlg(QWidget* owner, int offered,
                                                  const std::string& presetDate) {
  TUpdatePortDlg dialog(offered, owner);
  dialog.SetDate(presetDate);
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Choice();
}

}  // namespace tw
