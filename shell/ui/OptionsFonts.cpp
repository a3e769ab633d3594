/*
 * Edits the report fonts, colours and zoom through the rules and draws a sample of them. The
 * constructor connects each control to its setting, and Fill copies the settings into the
 * controls. Handlers that filling could trigger return early while Filling() is true, so showing a
 * value doesn't count as a change.
 */
#include "shell/ui/OptionsFonts.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tw {

TOptionsFonts::TOptionsFonts(TPresOptionsHost& host)
    : TOptionsPage("Options Reports", "Report Fonts:"), rules_(host) {
  auto* row = new QHBoxLayout;
  Body()->addLayout(row);
  auto* left = new QVBoxLayout;
  row->addLayout(left);

  auto* fontForm = new QFormLayout(AddGroup(" Font "));
  fontName_ = new QComboBox;
  fontName_->setObjectName("FontName");
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  fontName_->addItems(families);
  fontForm->addRow("Na&me", fontName_);
  connect(fontName_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
    if (Filling()) return;
    rules_.SetFontName(StdText(name));
    Changed();
    Redraw();
  });

  auto* titleForm = new QFormLayout(AddGroup(" Title "));
  titleSize_ = SizeEdit();
  titleSize_->setObjectName("TitleSizeEdit");
  titleForm->addRow("S&ize", titleSize_);
  titleForm->addRow("&Colour", ColourBox(ReportFonts.TitleColor));
  underline_ = new QCheckBox("&Underline");
  titleForm->addRow(underline_);
  connect(underline_, &QCheckBox::clicked, this, [this](bool on) {
    rules_.Set(ReportFonts.Underline, on);
    Changed();
    Redraw();
  });
  // The rules may move the main size along with the title size, so the other field is shown again;
  // mainSize_ below does the same in reverse. mainSize_ isn't made yet at this point, but it is by
  // the time the handler runs.
  titleSize_->OnExit = [this] {
    if (Filling()) return;
    rules_.SetTitleSize(titleSize_->IntAmount());
    mainSize_->SetIntAmount(ReportFont.Size);
    Changed();
    Redraw();
  };
  // A spin click doesn't leave the field, so it takes the same path as leaving it.
  titleSize_->OnSpinClick = [this](TUpDownEdit2*) { titleSize_->OnExit(); };

  auto* mainForm = new QFormLayout(AddGroup(" Main report "));
  mainSize_ = SizeEdit();
  mainSize_->setObjectName("MainSizeEdit");
  mainForm->addRow("&Size", mainSize_);
  mainForm->addRow("H&eading", ColourBox(ReportFonts.HeadingColor));
  mainForm->addRow("&Normal", ColourBox(ReportFont.Color));
  mainSize_->OnExit = [this] {
    if (Filling()) return;
    rules_.SetMainSize(mainSize_->IntAmount());
    titleSize_->SetIntAmount(ReportFonts.TitleSize);
    Changed();
    Redraw();
  };
  mainSize_->OnSpinClick = [this](TUpDownEdit2*) { mainSize_->OnExit(); };

  auto* zoomRow = new QHBoxLayout(AddGroup(" Screen size "));
  zoom_ = new QComboBox;
  zoom_->setObjectName("ZoomEdit");
  zoom_->setEditable(true);
  for (const auto& item : ZoomItems()) zoom_->addItem(Text(item));
  // Lets only digits be typed, or nothing; the rules settle the final value in LeaveZoom.
  zoom_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), zoom_));
  auto* zoomLabel = new QLabel("&Zoom");
  zoomLabel->setBuddy(zoom_);
  zoomRow->addWidget(zoomLabel);
  zoomRow->addWidget(zoom_);
  zoomRow->addWidget(new QLabel("%"));
  zoomRow->addStretch(1);
  // Typing ends with editingFinished, a choice from the list with activated.
  connect(zoom_->lineEdit(), &QLineEdit::editingFinished, this, [this] { LeaveZoom(); });
  connect(zoom_, &QComboBox::activated, this, [this] { LeaveZoom(); });

  sample_ = new TReportFontSample;
  Body()->addWidget(sample_);
  // After a reset the whole page is filled again from the settings.
  AddResetBox([this] {
    rules_.Reset();
    FillPage();
  });
}

TNumberEdit* TOptionsFonts::SizeEdit() {
  auto* edit = new TNumberEdit;
  edit->SetIntegerOnly(true);
  edit->SetMinusOK(false);
  edit->SetDigits(3);
  edit->SetSpinVisible(true);
  return edit;
}

// Ties a colour box to a setting in both directions. The field is captured by reference, so it
// must outlive the page.
TColorComboBox* TOptionsFonts::ColourBox(int& field) {
  auto* box = new TColorComboBox;
  connect(box, &QComboBox::currentIndexChanged, this, [this, box, &field] {
    if (Filling()) return;
    rules_.Set(field, box->CurrentColor());
    Changed();
    Redraw();
  });
  // Fill runs these to show the colours, so a new box needs no line of its own there.
  fillers_.push_back([box, &field] { box->SetCurrentColor(field); });
  return box;
}

// Puts the text the rules return back into the box. One choice may bring both signals; the second
// finds the zoom as it was and reports no change.
void TOptionsFonts::LeaveZoom() {
  if (Filling()) return;
  const int before = ReportFonts.Zoom;
  zoom_->setEditText(Text(rules_.LeaveZoom(StdText(zoom_->currentText()))));
  if (ReportFonts.Zoom != before) Changed();
}

void TOptionsFonts::Redraw() { sample_->update(); }

void TOptionsFonts::Fill() {
  // A font that isn't installed gives index -1, which leaves the box with no selection and the
  // setting as it is.
  fontName_->setCurrentIndex(fontName_->findText(Text(ReportFont.Name), Qt::MatchExactly));
  titleSize_->SetIntAmount(ReportFonts.TitleSize);
  mainSize_->SetIntAmount(ReportFont.Size);
  underline_->setChecked(ReportFonts.Underline);
  for (const auto& fill : fillers_) fill();
  zoom_->setEditText(QString::number(ReportFonts.Zoom));
  Redraw();
}

}  // namespace tw
