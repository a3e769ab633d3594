/*
 * Collects the terms of a capital change in form_, which checks them and rewrites the price table.
 * Boxes copy into form_ when they are left, and Check() copies them again on OK, so the rules see
 * what is on screen. The kind chosen decides which rows show, through LayOutKind(). After a stored
 * adjustment Check() still returns a silent result instead of a pass, and closeTimer_ ends the
 * dialog later.
 */
#include "companies/ui/AdjustmentsDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "controls/ui/DateEdit.h"
#include "controls/ui/NumberEdit.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

using F = TAdjustments::TField;

// Field number of the OK button: the focus stays there while the dialog
// waits to close, and after a price too large for the name.
constexpr int kOkButton = 99;
constexpr int kCloseAfterMs = 2000;

struct TKindDef {
  const char* text;
  const char* hint;
};
// In the order of TAdjustKind: BuildKinds() casts the index to the kind and KindButton() casts it
// back, so entry 1, "&Rights issue", must be kind 1.
const TKindDef kKinds[] = {
    {"&Scrip issue", "Issue of new shares at no cost"},
    {"&Rights issue", "Issue of new shares normally at a reduced cost"},
    {"&Part payment", "Extra payment after initial payment"},
    {"&Consolidation", "Replacement issue of fewer new shares"},
    {"&Multiplier", "Just multiply prices by a number"},
};

// The member function of the same name hides this one inside the class, so BuildDetails() calls it
// as ::tw::NumberBox.
TNumberEdit* NumberBox(int decimals) {
  auto* box = new TNumberEdit;
  box->SetDecimals(decimals);
  box->SetDigits(12);
  box->SetMinusOK(false);
  box->SetTrailMinus(false);
  box->SetFractOK(false);
  box->SetSpinVisible(false);
  return box;
}

}  // namespace

TAdjustmentsDlg::TAdjustmentsDlg(TDatePrices& table, const std::string& currentName,
                                 QWidget* parent)
    : TItemDialog(parent),
      form_(table, currentName),
      name_(new QComboBox),
      details_(new QGroupBox),
      date_(new TDateEdit),
      dateLabel_(new QLabel),
      progress_(new QGroupBox(QStringLiteral(" Adjusting "))),
      progressDate_(new QLineEdit),
      closeTimer_(new QTimer(this)) {
  setWindowTitle(QStringLiteral("Adjust Company Prices"));
  BuildKinds();

  auto* select = new QGroupBox(QStringLiteral(" Select "));
  auto* nameLabel = new QLabel(QStringLiteral("Company &name"));
  nameLabel->setBuddy(name_);
  name_->setToolTip(QStringLiteral("Select name whose prices are to be adjusted"));
  // Added in the order of form_.Names(), so that a list index and form_.NameItem are the same
  // number.
  for (const std::string& name : form_.Names()) name_->addItem(FromCp1252(name));
  name_->setCurrentIndex(form_.NameItem);
  auto* selectRow = new QGridLayout(select);
  selectRow->addWidget(nameLabel, 0, 0);
  selectRow->addWidget(name_, 0, 1);
  Body()->addWidget(select);
  // Connected after the list is filled: the first addItem() on an empty list selects item 0, and
  // that signal would overwrite the NameItem worked out from currentName.
  connect(name_, &QComboBox::currentIndexChanged, this,
          [this](int item) { form_.NameItem = item; });

  BuildDetails();

  progressDate_->setReadOnly(true);
  progressDate_->setFocusPolicy(Qt::NoFocus);
  (new QVBoxLayout(progress_))->addWidget(progressDate_);
  progress_->hide();
  Body()->addWidget(progress_);
  // The window keeps to its size hint, so it grows and shrinks as rows and the progress group show
  // or hide.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  closeTimer_->setSingleShot(true);
  closeTimer_->setInterval(kCloseAfterMs);
  // Ends the dialog directly, since by now the adjustment is stored and Check() must not run it
  // again.
  connect(closeTimer_, &QTimer::timeout, this, [this] { done(mrOk); });
  // Needs the rows that BuildDetails() makes. The first button was checked before its signal was
  // connected, so form_.Kind has its starting value here, and that must be the first kind for
  // button and rows to agree.
  LayOutKind();
}

TAdjustmentsDlg::~TAdjustmentsDlg() = default;

void TAdjustmentsDlg::BuildKinds() {
  auto* group = new QGroupBox(QStringLiteral(" Adjust for "));
  auto* column = new QVBoxLayout(group);
  for (int k = 0; k < 5; ++k) {
    auto* button = new QRadioButton(QString::fromLatin1(kKinds[k].text));
    button->setToolTip(QString::fromLatin1(kKinds[k].hint));
    column->addWidget(button);
    kinds_[k] = button;
    // The first kind is chosen before the details exist to be laid out.
    button->setChecked(k == 0);
    // A change of kind fires twice, for the button going off and for the one going on; acting on
    // the second alone lays the rows out once.
    connect(button, &QRadioButton::toggled, this, [this, k](bool on) {
      if (!on) return;
      form_.Kind = static_cast<TAdjustKind>(k);
      LayOutKind();
    });
  }
  Body()->addWidget(group);
}

void TAdjustmentsDlg::BuildDetails() {
  struct TRowDef {
    int field;
    const char* label;
    int decimals;
  };
  const TRowDef rows[] = {
      {F::afRightsPrice, "Rights &issue price", 3},
      {F::afNewShares, "N&umber of new shares issued", 3},
      {F::afOldShares, "For how many &old shares", 3},
      {F::afPayment, "&Amount of payment", 4},
      {F::afMultiplier, "M&ultiply by", 4},
  };
  auto* grid = new QGridLayout(details_);
  int row = 0;
  for (const TRowDef& def : rows) {
    TNumberEdit* box = ::tw::NumberBox(def.decimals);
    auto* label = new QLabel(QString::fromLatin1(def.label));
    label->setBuddy(box->InnerEdit());
    grid->addWidget(label, row, 0);
    // The increment comes with the second widget, so label and box share a row. After five rows
    // the count is 5, which is the row of the date below.
    grid->addWidget(box, row++, 1);
    labels_[def.field] = label;
    numbers_[def.field] = box;
    // Leaving one box reads all five, which keeps form_ complete without a handler for each field.
    box->OnExit = [this] { ReadBoxes(); };
  }
  date_->SetLoDate("01Jan50");
  date_->SetHiDate("31Dec49");
  date_->setToolTip(QStringLiteral("All prices will be adjusted before this date"));
  dateLabel_->setToolTip(date_->toolTip());
  dateLabel_->setBuddy(date_);
  grid->addWidget(dateLabel_, row, 0);
  grid->addWidget(date_, row, 1);
  // The date has a label slot but no slot in numbers_, which ends just before afDate; its box is
  // date_.
  labels_[F::afDate] = dateLabel_;
  date_->OnExit = [this] { form_.Date = date_->DateNow(); };
  Body()->addWidget(details_);
}

// Null for a number outside the range, which also keeps the index within numbers_.
TNumberEdit* TAdjustmentsDlg::NumberBox(int field) const {
  return field >= F::afRightsPrice && field <= F::afOldShares ? numbers_[field] : nullptr;
}

// Rows that do not belong to the kind are hidden but not cleared: their amounts stay, come back
// with the kind, and are still copied by ReadBoxes().
void TAdjustmentsDlg::LayOutKind() {
  const TAdjustLayout& layout = TAdjustments::LayoutOf(form_.Kind);
  details_->setTitle(QString::fromStdString(layout.Title));
  HelpContext = layout.HelpContext;
  const auto show = [this](int field, bool on) {
    labels_[field]->setVisible(on);
    numbers_[field]->setVisible(on);
  };
  show(F::afRightsPrice, layout.RightsPrice);
  show(F::afNewShares, layout.Shares);
  show(F::afOldShares, layout.Shares);
  show(F::afPayment, layout.Payment);
  show(F::afMultiplier, layout.Multiplier);
  for (auto [field, hint] :
       {std::pair{F::afNewShares, layout.NewHint}, {F::afOldShares, layout.OldHint}}) {
    labels_[field]->setToolTip(QString::fromStdString(hint));
    numbers_[field]->setToolTip(QString::fromStdString(hint));
  }
  dateLabel_->setText(QString::fromStdString(layout.DateLabel));
  adjustSize();
}

void TAdjustmentsDlg::ReadBoxes() {
  form_.RightsPrice = numbers_[F::afRightsPrice]->Amount();
  form_.NewShares = numbers_[F::afNewShares]->Amount();
  form_.OldShares = numbers_[F::afOldShares]->Amount();
  form_.Payment = numbers_[F::afPayment]->Amount();
  form_.Multiplier = numbers_[F::afMultiplier]->Amount();
}

// The order matters: copy the widgets, turn away a repeated OK, validate, and only then change
// prices.
TItemCheck TAdjustmentsDlg::Check() {
  // OK pressed from the keyboard may not have taken the focus from a box.
  ReadBoxes();
  form_.Date = date_->DateNow();
  form_.NameItem = name_->currentIndex();
  // A second OK during the wait must not adjust again: with a multiplier of 0.5 a price of 100
  // would go to 50 and then to 25.
  if (closeTimer_->isActive()) return TItemCheck::Silent(kOkButton);
  const TItemCheck check = form_.Validate();
  if (!check.Passed()) return check;
  progress_->setTitle(QStringLiteral(" Adjusting "));
  progress_->show();
  const TAdjustments::TResult result = form_.Adjust();
  // Nothing was stored, so the dialog stays open with its boxes enabled for other values, and
  // OnAdjusted is not called.
  if (!result.Stored) {
    progress_->hide();
    return TItemCheck::Silent(kOkButton);
  }
  progressDate_->setText(FromCp1252(result.LastDate));
  progress_->setTitle(QStringLiteral(" Done "));
  // Called before the wait starts, so the other windows can follow while " Done " is still
  // showing.
  if (OnAdjusted) OnAdjusted();
  // One adjustment per dialog: the boxes are done with while it waits.
  for (QWidget* part : {static_cast<QWidget*>(details_), static_cast<QWidget*>(name_)})
    part->setEnabled(false);
  for (QRadioButton* button : kinds_) button->setEnabled(false);
  OkButton()->setEnabled(false);
  closeTimer_->start();
  return TItemCheck::Silent(kOkButton);
}

// Turns the field number of a check into the widget concerned. kOkButton has its own test because
// it is not a box of the form; an unknown number gives null.
QWidget* TAdjustmentsDlg::FieldWidget(int field) const {
  if (field == F::afName) return name_;
  if (field == F::afDate) return date_;
  if (field == kOkButton) return OkButton();
  if (field >= F::afRightsPrice && field <= F::afOldShares) return numbers_[field];
  return nullptr;
}

// Needs a loaded Companies file, as its price table is dereferenced here. The table is handed over
// by reference, so adjustments go straight into the loaded data.
void ShowAdjustmentsDlg(QWidget* owner, std::function<void()> adjusted) {
  // Index values are only read.
  if (IsIndexCompaniesFile(Current(fkCompanies).Name)) return;
  TAdjustmentsDlg dialog(*Companies().Prices, GenSwitch().CurrentSecurityName, owner);
  dialog.OnAdjusted = std::move(adjusted);
  dialog.exec();
}

}  // namespace tw
