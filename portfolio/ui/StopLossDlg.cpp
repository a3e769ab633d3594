/*
 * Edits one stop loss setting held in form_. Load only stores the setting, and showEvent copies it
 * to the widgets, so a dialog kept between uses starts afresh from whatever was loaded last.
 * Choosing a method goes to the form, which decides what rows of the details box are visible. The
 * amounts return to the setting as their edits are left, and Check has the final say before the
 * dialog closes.
 */
#include "portfolio/ui/StopLossDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "base/ui/Cp1252.h"
#include "controls/ui/NumberEdit.h"

namespace tw {

namespace {

constexpr int kPriceDecimals = 3;
constexpr int kPercentDecimals = 2;

// The amount of an edit being left: its text is read first, since the
// dialog hears of the leave before the edit does.
double Committed(TNumberEdit* edit) {
  edit->InnerEdit()->CommitText();
  return edit->Amount();
}

}  // namespace

TStopLossDlg::TStopLossDlg(QWidget* parent) : TItemDialog(parent) {
  setWindowTitle(QStringLiteral("Stop loss details"));
  name_ = new QLabel;
  name_->setObjectName("SecurityName");
  Body()->addWidget(name_);

  method_ = new QComboBox;
  method_->setObjectName("MethodBox");
  for (const std::string& name : TStopLossForm::MethodNames()) method_->addItem(FromCp1252(name));
  const QString methodHint = QStringLiteral("Stop loss method (None; Fixed value; % below max)");
  method_->setToolTip(methodHint);
  auto* methodLabel = new QLabel(QStringLiteral("&Method"));
  methodLabel->setBuddy(method_);
  methodLabel->setToolTip(methodHint);
  auto* methodRow = new QFormLayout;
  methodRow->addRow(methodLabel, method_);
  Body()->addLayout(methodRow);

  details_ = new QGroupBox;
  // Made with the box as its parent, the grid becomes the box's layout. AddAmount and ShowSetting
  // fetch it from there, so it has to exist before the first row is added.
  new QGridLayout(details_);
  Body()->addWidget(details_);
  fixed_ = AddAmount(0, QStringLiteral("&Fixed value"),
                     QStringLiteral("Warning if price falls below this price"), kPriceDecimals);
  percent_ =
      AddAmount(1, QStringLiteral("&Percent below maximum"),
                QStringLiteral("Warning if price falls this percentage below max price reached"),
                kPercentDecimals);
  maximum_ =
      AddAmount(2, QStringLiteral("&Current maximum"),
                QStringLiteral("Current maximum price on which percentage fall will be based"),
                kPriceDecimals);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(method_, &QComboBox::currentIndexChanged, this, [this](int method) {
    // showEvent sets the index itself while loading_ is true, and that must not count as the user
    // choosing a method. A negative index means nothing is selected.
    if (loading_ || method < 0) return;
    form_.ChooseMethod(method);
    ShowSetting();
  });
  // The form names the next field for the chosen method, and FieldWidget turns the answer into a
  // widget, which can also be the OK button.
  OnEnter(method_, [this] { FocusField(FieldWidget(form_.FieldAfterMethod())); });
  const std::pair<TNumberEdit*, double TStopLossSetting::*> amounts[] = {
      {fixed_, &TStopLossSetting::FixedValue},
      {percent_, &TStopLossSetting::Percent},
      {maximum_, &TStopLossSetting::CurrentMaximum}};
  for (const auto& [edit, field] : amounts) {
    // The copies named in the capture are needed because a C++17 lambda cannot capture structured
    // bindings directly. They also keep each handler tied to its own edit and member after the
    // loop ends.
    OnLeave(edit->InnerEdit(), [this, edit = edit, field = field] {
      form_.Setting.*field = Committed(edit);
      return true;
    });
  }
}

TNumberEdit* TStopLossDlg::AddAmount(int row, const QString& label, const QString& hint,
                                     int decimals) {
  auto* edit = new TNumberEdit;
  edit->SetDecimals(decimals);
  edit->SetMinusOK(false);
  edit->setToolTip(hint);
  auto* caption = new QLabel(label);
  caption->setBuddy(edit);
  caption->setToolTip(hint);
  auto* grid = static_cast<QGridLayout*>(details_->layout());
  grid->addWidget(caption, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

void TStopLossDlg::Load(const TStopLossSetting& setting) {
  form_.Setting = setting;
  // The name is cut to kNameChars characters, and a shorter or empty one is kept whole.
  form_.Setting.SecurityName = setting.SecurityName.substr(0, TStopLossSetting::kNameChars);
}

void TStopLossDlg::showEvent(QShowEvent* event) {
  TItemDialog::showEvent(event);
  loading_ = true;
  method_->setCurrentIndex(form_.Setting.Method);
  loading_ = false;
  name_->setText(FromCp1252(form_.Setting.SecurityName));
  // Called directly because setCurrentIndex emits nothing when the method is the same as last
  // time, and the handler ignores the signal during loading anyway.
  ShowSetting();
  FocusField(OkButton());
}

void TStopLossDlg::ShowSetting() {
  const TStopLossSetting& s = form_.Setting;
  fixed_->SetAmount(s.FixedValue);
  percent_->SetAmount(s.Percent);
  maximum_->SetAmount(s.CurrentMaximum);
  details_->setEnabled(form_.DetailsEnabled());
  // Each edit stands in its row with its label.
  auto* grid = static_cast<QGridLayout*>(details_->layout());
  // One flag for each row in the order the constructor added them: fixed value, percent, maximum.
  // The last two share a flag because the percentage is taken from the maximum, so they appear and
  // vanish together.
  const bool shown[] = {form_.ShowsFixed(), form_.ShowsPercent(), form_.ShowsPercent()};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column)
      grid->itemAtPosition(row, column)->widget()->setVisible(shown[row]);
}

// A setting that passes closes the dialog, holding only its method's values.
TItemCheck TStopLossDlg::Check() {
  const TItemCheck check = form_.Validate();
  // The values of the other methods are dropped only after a pass, so a failed check does not
  // discard them here while the dialog stays open.
  if (check.Passed()) form_.KeepOnlyTheMethodsValues();
  return check;
}

QWidget* TStopLossDlg::FieldWidget(int field) const {
  switch (field) {
    case TStopLossForm::sfFixed:
      return fixed_;
    case TStopLossForm::sfPercent:
      return percent_;
    case TStopLossForm::sfMaximum:
      return maximum_;
    case TStopLossForm::sfOk:
      return OkButton();
    default:
      return nullptr;
  }
}

}  // namespace tw
