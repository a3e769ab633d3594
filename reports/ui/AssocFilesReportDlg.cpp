/*
 * Shows the form's choices as radio buttons and keeps the form in step with them: a button
 * switched on passes its index to the form, and OkClicked lets the form store the choice before
 * the dialog closes.
 */
#include "reports/ui/AssocFilesReportDlg.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/UiPort.h"

namespace tw {
namespace {

constexpr int kDialogHelp = 4603;

}  // namespace

TAssocFilesReportDlg::TAssocFilesReportDlg(int& content, QWidget* parent)
    : TOkCancelDialog(parent), form_(content) {
  CentreWhenShown(OkButton());
  setWindowTitle(QStringLiteral("Specify Associated Files Report"));
  HelpContext = kDialogHelp;
  auto* group = new QGroupBox;
  auto* column = new QVBoxLayout(group);
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    const TAssocFilesContentChoice& choice = TAssocFilesReportForm::Choices()[i];
    choices_[i] = new QRadioButton(QString::fromUtf8(choice.Caption));
    choices_[i]->setToolTip(QString::fromUtf8(choice.Hint));
    column->addWidget(choices_[i]);
    connect(choices_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // The signal also comes for the button going off, which must not change the choice.
      if (on) form_.Check(static_cast<int>(i));
    });
  }
  Body()->addWidget(group);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Needs the buttons made above; the signal it sends only checks the same index again.
  choices_[form_.Checked()]->setChecked(true);
}

void TAssocFilesReportDlg::OkClicked() {
  form_.Ok();
  done(mrOk);
}

}  // namespace tw
