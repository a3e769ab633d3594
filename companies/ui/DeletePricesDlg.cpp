/*
 * Lets the user pick a limit date and days of the week, then deletes the matching prices from the
 * table. The settings live in form_: a click on a box changes the form first, and the boxes are
 * then redrawn from it. Check() does the whole job when Delete is pressed, from validation through
 * the question to the deletion, so by the time exec() returns mrOk the table has already changed.
 */
#include "companies/ui/DeletePricesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/ui/DateEdit.h"

namespace tw {

namespace {

// Field number of the Delete button itself: a No to the question leaves
// the focus there.
constexpr int kDeleteButton = 99;

}  // namespace

TDeletePricesDlg::TDeletePricesDlg(TDatePrices& table, QWidget* parent)
    : TItemDialog(parent), form_(table), date_(new TDateEdit) {
  setWindowTitle(QStringLiteral("Delete daily prices"));
  HelpContext = 3217;
  OkButton()->setText(QStringLiteral("Delete"));

  date_->SetLoDate("01Jan50");
  date_->SetHiDate("31Dec49");
  date_->SetDateNow(form_.LimitDate);
  date_->setToolTip(QStringLiteral("Prices of the ticked days dated before this are deleted"));
  auto* label = new QLabel(QStringLiteral("Delete prices &before"));
  label->setBuddy(date_);
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(label);
  dateRow->addWidget(date_);
  dateRow->addStretch();
  Body()->addLayout(dateRow);

  // The seven days down the left in the form's order, the two shortcuts
  // beside them.
  struct TBoxDef {
    int box;
    const char* text;
  };
  const TBoxDef defs[] = {
      {TDeletePrices::kMonday, "&Monday"},
      {3, "&Tuesday"},
      {4, "&Wednesday"},
      {5, "Thu&rsday"},
      {TDeletePrices::kFriday, "Fr&iday"},
      {TDeletePrices::kSaturday, "&Saturday"},
      {TDeletePrices::kSunday, "Su&nday"},
      {TDeletePrices::kEveryDay, "&Every day"},
      {TDeletePrices::kExceptFriday, "E&xcept Friday"},
  };
  auto* days = new QGroupBox(QStringLiteral(" Days "));
  auto* grid = new QGridLayout(days);
  int row = 0;
  for (const TBoxDef& def : defs) {
    auto* box = new QCheckBox(QString::fromLatin1(def.text));
    boxes_[def.box] = box;
    const bool shortcut = def.box >= TDeletePrices::kEveryDay;
    // The shortcuts go in column 1 by their distance from kEveryDay: box 8 gives row 0 and box 9
    // row 1. The row counter moves on for a day only, so the days fill column 0 without gaps.
    grid->addWidget(box, shortcut ? def.box - TDeletePrices::kEveryDay : row++, shortcut ? 1 : 0);
    // The signal is clicked and not toggled because ShowBoxes calls setChecked, which would send
    // toggled and come back here.
    connect(box, &QCheckBox::clicked, this, [this, n = def.box](bool on) {
      form_.SetBox(n, on);
      ShowBoxes();
    });
  }
  Body()->addWidget(days);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  date_->OnExit = [this] { form_.LimitDate = date_->DateNow(); };
}

void TDeletePricesDlg::ShowBoxes() {
  // Slot 0 of boxes_ is never filled and stays null, so the loop starts at 1.
  for (int box = 1; box <= TDeletePrices::kExceptFriday; ++box)
    boxes_[box]->setChecked(form_.Ticked(box));
}

TItemCheck TDeletePricesDlg::Check() {
  // The date box reads what was typed as it loses the focus; OK pressed
  // from the keyboard may not have taken it away.
  form_.LimitDate = date_->DateNow();
  const TItemCheck check = form_.Validate();
  if (!check.Passed()) return check;
  // A No fails the check without a message and keeps the dialog open, with nothing deleted.
  if (!form_.Confirm()) return TItemCheck::Silent(kDeleteButton);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  form_.DeletePrices();
  QApplication::restoreOverrideCursor();
  return {};
}

QWidget* TDeletePricesDlg::FieldWidget(int field) const {
  switch (field) {
    case TDeletePrices::dfDate:
      return date_;
    case TDeletePrices::dfMonday:
      return boxes_[TDeletePrices::kMonday];
    case kDeleteButton:
      return OkButton();
    default:
      return nullptr;
  }
}

}  // namespace tw
