/*
 * Gives the options pages their common frame, fonts and text conversions. The constructor stacks
 * the title, the body for groups and a stretch but fills nothing, so FillPage has to be called
 * once the derived page is built. The Reset box is ticked by a reset and unticked by the next
 * change.
 */
#include "shell/ui/OptionsPage.h"

#include <QFontMetrics>

#include "base/ShortenPath.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "controls/ui/ColorComboBox.h"

namespace tw {

// An empty name or a size of 0 or less keeps the base's: on a 9 point base, size 0 stays 9. Bold,
// italic and underline are replaced in any case.
QFont FontOf(const TFontSpec& spec, const QFont& base) {
  QFont font = base;
  if (!spec.Name.empty()) font.setFamily(Text(spec.Name));
  if (spec.Size > 0) font.setPointSize(spec.Size);
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  return font;
}

QString ShortFolder(const std::string& folder, const QWidget* label, int width) {
  const QFontMetrics metrics(label->font());
  const auto measure = [&](std::string_view text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), text.size()));
  };
  return QString::fromStdString(ShortenPathToWidth(folder, measure, width));
}

QString Text(const std::string& text) { return FromCp1252(text); }
std::string StdText(const QString& text) { return ToCp1252(text); }

TOptionsPage::TOptionsPage(const QString& caption, const QString& title) {
  setWindowTitle(caption);
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  title_ = new QLabel(title, this);
  layout->addWidget(title_);
  body_ = new QVBoxLayout;
  layout->addLayout(body_);
  // The stretch takes the spare height, so a Reset box added later lands below it at the foot.
  layout->addStretch(1);
  ShowTitleFont();
}

void TOptionsPage::FillPage() {
  // Controls raise their signals while Fill is still running, so the flag must be up before the
  // call and down only after it.
  filling_ = true;
  Fill();
  filling_ = false;
}

void TOptionsPage::ShowTitleFont() {
  title_->setFont(FontOf(TitleFont, font()));
  QPalette palette = title_->palette();
  palette.setColor(QPalette::WindowText, ColorOfBgr(TitleFont.Color));
  title_->setPalette(palette);
}

QGroupBox* TOptionsPage::AddGroup(const QString& caption) {
  auto* group = new QGroupBox(caption, this);
  body_->addWidget(group);
  return group;
}

QCheckBox* TOptionsPage::AddResetBox(std::function<void()> onClick) {
  reset_ = new QCheckBox("&Reset", this);
  reset_->setToolTip("Reset this page to the program's normal values");
  layout()->addWidget(reset_);
  connect(reset_, &QCheckBox::clicked, this, [this, onClick = std::move(onClick)] {
    onClick();
    // A click on a ticked box unticks it, so the tick is put back last. setChecked does not raise
    // clicked, so this does not run again.
    reset_->setChecked(true);
  });
  return reset_;
}

void TOptionsPage::Changed() {
  // Pages without a Reset box call this too, and then nothing happens.
  if (reset_) reset_->setChecked(false);
}

}  // namespace tw
