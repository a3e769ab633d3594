/*
 * Builds the margins, column widths and header boxes of the report layout and ties them to fields
 * of ReportMargins. Margin and Box make a control, connect it to rules_ and add a filler that
 * reads the same field. Fill therefore runs the fillers and then sets the two controls made by
 * hand. Reset goes through the rules and refills the page.
 */
#include "shell/ui/OptionsMargins.h"

#include <QFormLayout>

namespace tw {

TOptionsMargins::TOptionsMargins(TPresOptionsHost& host)
    : TOptionsPage("Options Reports", "Report Layout:"), rules_(host) {
  auto* margins = new QFormLayout(AddGroup(" Margins "));
  Margin(margins, "&Left", "Report will start this distance from left of page",
         ReportMargins.LeftMargin);
  Margin(margins, "R&ight", "Report will stop this distance from right of page",
         ReportMargins.RightMargin);
  Margin(margins, "&Top", "Report will start this distance from top of page",
         ReportMargins.TopMargin);
  Margin(margins, "&Bottom", "Report will stop this distance from bottom of page",
         ReportMargins.BottomMargin);
  for (std::size_t i = 0; i + 1 < margins_.size(); ++i) margins_[i]->SetFocusNext(margins_[i + 1]);
  // Closes the ring. The loop above links 0 to 1, 1 to 2 and 2 to 3, and this leads from Bottom
  // back to Left.
  margins_.back()->SetFocusNext(margins_.front());

  auto* columns = new QFormLayout(AddGroup(" Column widths "));
  valueBox_ = new QComboBox;
  valueBox_->setObjectName("ValueBox");
  // The items go in before the handler is connected: the first one added becomes current and
  // raises currentIndexChanged, which would store index 0, as Filling() is false during
  // construction.
  for (const auto& item : ValueDigitItems()) valueBox_->addItem(Text(item));
  columns->addRow("Maximum &value", valueBox_);
  connect(valueBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (Filling()) return;
    rules_.SetValueIndex(index);
    Changed();
  });
  charEdit_ = new TNumberEdit;
  charEdit_->setObjectName("CharEdit");
  charEdit_->SetIntegerOnly(true);
  charEdit_->SetMinusOK(false);
  charEdit_->SetDigits(2);
  charEdit_->SetMinValue(TOptionsMarginsRules::kMinNameChars);
  charEdit_->SetMaxValue(TOptionsMarginsRules::kMaxNameChars);
  charEdit_->SetSpinVisible(true);
  charEdit_->setToolTip("Nominal space in characters for security names (from 12 to 24)");
  columns->addRow("&Characters for name", charEdit_);
  charEdit_->OnExit = [this] {
    if (Filling()) return;
    rules_.SetNameChars(charEdit_->IntAmount());
    // Shows what the record holds once the rules have taken the entry, so that box and record
    // agree even if they differ from what was typed.
    charEdit_->SetIntAmount(ReportMargins.NameChars);
    Changed();
  };
  Box(columns, "Show co&mmas", ReportMargins.ShowCommas);

  auto* header = new QVBoxLayout(AddGroup(" Report Header "));
  Box(header, "Show &date", ReportMargins.DateHeader);
  Box(header, "Show &file name", ReportMargins.FileHeader);
  AddResetBox([this] {
    rules_.Reset();
    FillPage();
  });
}

// The exit handler and the filler hold the field by reference, so it must outlive the page. The
// layout must be a QFormLayout, because the cast relies on it.
TNumberEdit* TOptionsMargins::Margin(QLayout* layout, const QString& label, const QString& hint,
                                     double& field) {
  auto* edit = new TNumberEdit;
  edit->SetDecimals(2);
  edit->SetDigits(4);
  edit->SetMinusOK(false);
  edit->SetSpinVisible(true);
  edit->SetSpinIncrement(0.1);
  edit->setToolTip(hint);
  static_cast<QFormLayout*>(layout)->addRow(label, edit);
  margins_.push_back(edit);
  edit->OnExit = [this, edit, &field] {
    if (Filling()) return;
    rules_.Set(field, edit->Amount());
    Changed();
  };
  fillers_.push_back([edit, &field] { edit->SetAmount(field); });
  return edit;
}

QCheckBox* TOptionsMargins::Box(QLayout* layout, const QString& caption, bool& field) {
  auto* box = new QCheckBox(caption);
  if (auto* form = qobject_cast<QFormLayout*>(layout))
    form->addRow(box);
  else
    layout->addWidget(box);
  // clicked comes from a click and not from setChecked, so the filler can't trigger this handler
  // and it needs no Filling() test.
  connect(box, &QCheckBox::clicked, this, [this, &field](bool on) {
    rules_.Set(field, on);
    Changed();
  });
  fillers_.push_back([box, &field] { box->setChecked(field); });
  return box;
}

void TOptionsMargins::Fill() {
  for (const auto& fill : fillers_) fill();
  valueBox_->setCurrentIndex(TOptionsMarginsRules::FillValueIndex());
  charEdit_->SetIntAmount(ReportMargins.NameChars);
}

}  // namespace tw
