/*
 * Builds the presentation switches, the title font, and the chart and tool bar choices. Box and
 * List join a way to read a value with a pointer to a setter of TOptionsMiscPresRules. Changes go
 * from a control through its setter, and the fillers run by Fill bring the stored values back. The
 * title font has a path of its own through EditTitleFont.
 */
#include "shell/ui/OptionsMiscPres.h"

#include <QFontDialog>
#include <QFormLayout>

#include "settings/ChartDefaults.h"

namespace tw {

TOptionsMiscPres::TOptionsMiscPres(TPresOptionsHost& host)
    : TOptionsPage("Options Miscellaneous", "Miscellaneous:"), rules_(host) {
  auto* presentation = new QVBoxLayout(AddGroup(" Presentation "));
  hintBox_ = Box(
      presentation, "&Show hints at controls", [] { return MiscPres.Hint; },
      &TOptionsMiscPresRules::SetHint);
  // Qt runs the handlers of a signal in the order they were connected, so the one from Box calls
  // SetHint first and the tooltip is chosen after it.
  connect(hintBox_, &QCheckBox::clicked, this, [this] { ShowHintBoxHint(); });
  Box(
      presentation, "Show &all securities on update", [] { return MiscPres.AllSecurities; },
      &TOptionsMiscPresRules::SetAllSecurities);
  Box(
      presentation, "S&mart scrolling on reports", [] { return MiscPres.Scroll; },
      &TOptionsMiscPresRules::SetScroll);
  Box(
      presentation, "Show &total portfolio value on update", [] { return MiscPres.Total; },
      &TOptionsMiscPresRules::SetTotal);
  systemColors_ = Box(
      presentation, "Use system &colors", [] { return MiscPres.SystemColors; },
      &TOptionsMiscPresRules::SetSystemColors);
  Box(
      presentation, "Show F&oreign Income Dividends [FID]", [] { return MiscPres.ShowFID; },
      &TOptionsMiscPresRules::SetShowFID);

  auto* title = new QHBoxLayout(AddGroup(" Title font "));
  sampleTitle_ = new QLabel("Sample Title:");
  auto* edit = new QPushButton("Edit");
  edit->setObjectName("TitleFontBtn");
  title->addWidget(sampleTitle_, 1);
  title->addWidget(edit);
  connect(edit, &QPushButton::clicked, this, [this] { EditTitleFont(); });

  auto* charts = new QVBoxLayout(AddGroup(" Charts "));
  // Landscape is compared with 0 to give a bool, so any nonzero value ticks the box. Box takes a
  // function for the value, which allows such a test where a bool reference would not.
  Box(
      charts, "Print charts la&ndscape", [] { return ChartDefaults.Landscape != 0; },
      &TOptionsMiscPresRules::SetPrintLandscape);
  Box(
      charts, "&Print charts in colour", [] { return ChartDefaults.Color != 0; },
      &TOptionsMiscPresRules::SetPrintColour);

  auto* bars = new QFormLayout(AddGroup(" Tool bar "));
  toolBar_ = List(bars, "&Bar style", ToolBarItems(), MiscPres.ToolBar,
                  &TOptionsMiscPresRules::SetToolBar);
  toolBar_->setObjectName("ToolBarBox");
  fileBar_ =
      List(bars, "&File bar", FileBarItems(), MiscPres.FileBar, &TOptionsMiscPresRules::SetFileBar);
  fileBar_->setObjectName("FileBarBox");
  AddResetBox([this] {
    rules_.Reset();
    FillPage();
    // Fill renews only the sample label's font, so the page's own heading needs this call to take
    // on the reset font.
    ShowTitleFont();
  });
}

QCheckBox* TOptionsMiscPres::Box(QLayout* layout, const QString& caption,
                                 std::function<bool()> value,
                                 void (TOptionsMiscPresRules::*set)(bool)) {
  auto* box = new QCheckBox(caption);
  layout->addWidget(box);
  connect(box, &QCheckBox::clicked, this, [this, set](bool on) {
    (rules_.*set)(on);
    Changed();
  });
  fillers_.push_back([box, value = std::move(value)] { box->setChecked(value()); });
  return box;
}

QComboBox* TOptionsMiscPres::List(QFormLayout* form, const QString& label,
                                  const std::vector<std::string>& items, const int& field,
                                  void (TOptionsMiscPresRules::*set)(int)) {
  auto* list = new QComboBox;
  // Filled before the connection below, so the selection of the first item on adding it stores
  // nothing.
  for (const auto& item : items) list->addItem(Text(item));
  form->addRow(label, list);
  connect(list, &QComboBox::currentIndexChanged, this, [this, list, set](int index) {
    // An index of -1, or an entry without text, is not a choice and is not stored.
    if (Filling() || list->currentText().isEmpty()) return;
    (rules_.*set)(index);
    Changed();
  });
  fillers_.push_back([list, &field] { list->setCurrentIndex(field); });
  return list;
}

void TOptionsMiscPres::ShowHintBoxHint() {
  hintBox_->setToolTip(Text(TOptionsMiscPresRules::HintBoxHint(hintBox_->isChecked())));
}

void TOptionsMiscPres::EditTitleFont() {
  QFontDialog dialog(FontOf(TitleFont, font()), this);
  dialog.setWindowTitle("Font");
  if (dialog.exec() != QDialog::Accepted) return;
  const QFont chosen = dialog.selectedFont();
  // Starts from the current title font to keep what is not set below, such as its colour.
  TFontSpec spec = TitleFont;
  spec.Name = StdText(chosen.family());
  // Keeps the title between 12 and 30 points: 9 becomes 12 and 36 becomes 30. A font sized in
  // pixels reports -1 and so becomes 12 too.
  spec.Size = std::clamp(chosen.pointSize(), 12, 30);
  spec.Bold = chosen.bold();
  spec.Italic = chosen.italic();
  spec.Underline = chosen.underline();
  rules_.SetTitleFont(spec);
  ShowTitleFont();
  sampleTitle_->setFont(FontOf(TitleFont, font()));
  Changed();
}

void TOptionsMiscPres::Fill() {
  for (const auto& fill : fillers_) fill();
  ShowHintBoxHint();
  sampleTitle_->setFont(FontOf(TitleFont, font()));
}

}  // namespace tw
