/*
 * Builds number boxes for the date step, the bell and the window limit, and two boxes for manual
 * updating, each tied by reference to a MiscOper field. Handlers pass new values to rules_, and
 * fillers put the stored ones back. Fill also greys the manual group's contents while
 * ManualUpdating() is false.
 */
#include "shell/ui/OptionsMiscOper.h"

#include <QFormLayout>

namespace tw {

TOptionsMiscOper::TOptionsMiscOper(TOperOptionsHost& host)
    : TOptionsPage("Options Miscellaneous", "Miscellaneous:"), rules_(host) {
  auto* entry = new QFormLayout(AddGroup(" Data entry "));
  TNumberEdit* step = Number(entry, "&Automatic date step [days]", MiscOper.DateStep);
  TNumberEdit* bell = Number(entry, "Price change for &bell [%]", MiscOper.Bell);
  auto* windows = new QFormLayout(AddGroup(" Open windows "));
  TNumberEdit* most = Number(windows, "Maximum &number", MiscOper.MaxWindows);
  // The links run from date step to bell to window limit, across the two groups; the last box gets
  // no link here.
  step->SetFocusNext(bell);
  bell->SetFocusNext(most);

  manual_ = AddGroup(" Manual updating ");
  auto* manual = new QVBoxLayout(manual_);
  Box(manual, "Ask: &Update Companies files", MiscOper.UpdateCompanies);
  Box(manual, "&Matching Portfolio / Companies files", MiscOper.MatchingFiles);
  AddResetBox([this] {
    rules_.Reset();
    FillPage();
  });
}

TNumberEdit* TOptionsMiscOper::Number(QLayout* layout, const QString& label, int& field) {
  auto* edit = new TNumberEdit;
  edit->SetIntegerOnly(true);
  edit->SetDigits(4);
  edit->SetMinusOK(false);
  static_cast<QFormLayout*>(layout)->addRow(label, edit);
  edit->OnExit = [this, edit, &field] {
    if (Filling()) return;
    rules_.Set(field, edit->IntAmount());
    Changed();
  };
  // The field is read when the filler runs, not now, so the same filler also serves the refill
  // after Reset.
  fillers_.push_back([edit, &field] { edit->SetIntAmount(field); });
  return edit;
}

QCheckBox* TOptionsMiscOper::Box(QLayout* layout, const QString& caption, bool& field) {
  auto* box = new QCheckBox(caption);
  layout->addWidget(box);
  // setChecked does not raise clicked, so showing an unticked box for a true field leaves that
  // field alone.
  connect(box, &QCheckBox::clicked, this, [this, &field](bool on) {
    rules_.Set(field, on);
    Changed();
  });
  // While a download source is the normal source the boxes show unticked
  // and their options keep their values.
  fillers_.push_back(
      [box, &field] { box->setChecked(TOptionsOpenSaveRules::ManualUpdating() && field); });
  return box;
}

void TOptionsMiscOper::Fill() {
  for (const auto& fill : fillers_) fill();
  const bool manual = TOptionsOpenSaveRules::ManualUpdating();
  manual_->setToolTip(Text(TOptionsOpenSaveRules::ManualUpdatingHint()));
  // Disables the contents and not the group itself, whose tooltip carries the hint.
  for (QWidget* control : manual_->findChildren<QWidget*>()) control->setEnabled(manual);
}

}  // namespace tw
