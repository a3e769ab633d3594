/*
 * Combines a name edit, a code edit and a pick button in one box, converting between the widgets'
 * Unicode text and cp1252 strings. The button asks the box for its present texts when clicked, but
 * the box does not set the button's Picked callback.
 */
#include "portfolio/ui/NameCodeGroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "base/ui/BuddyLabel.h"
#include "base/ui/Cp1252.h"
#include "base/ui/FileTextValidator.h"
#include "portfolio/ui/NamePickButton.h"

namespace tw {

TNameCodeGroup::TNameCodeGroup(const QString& title, int nameChars, int codeChars,
                               const QString& selectHint, TNamePicker* picker, QWidget* parent)
    : QGroupBox(title, parent) {
  name_ = new QLineEdit;
  KeepToFileText(name_);
  name_->setMaxLength(nameChars);
  code_ = new QLineEdit;
  KeepToFileText(code_);
  code_->setMaxLength(codeChars);
  select_ = new TNamePickButton(selectHint, picker);
  auto* grid = new QGridLayout(this);
  grid->addWidget(BuddyLabel(QStringLiteral("&Name"), name_), 0, 0);
  grid->addWidget(name_, 0, 1, 1, 2);
  grid->addWidget(BuddyLabel(QStringLiteral("&Code"), code_), 1, 0);
  grid->addWidget(code_, 1, 1);
  grid->addWidget(select_, 1, 2);
  name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 28);

  // Codes are typed in capitals.
  connect(code_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // setText moves the cursor to the end, which would disturb typing in the middle of a code, so
    // the position is put back. It does not emit textEdited, so this handler is not entered again.
    const int cursor = code_->cursorPosition();
    code_->setText(UpperWithinCp1252(text));
    code_->setCursorPosition(cursor);
  });
  select_->Wanted = [this](std::string& name, std::string& code) {
    name = Name();
    code = Code();
  };
}

std::string TNameCodeGroup::Name() const { return ToCp1252(name_->text()); }

std::string TNameCodeGroup::Code() const { return ToCp1252(code_->text()); }

// Setting text from code bypasses the capitals handler, so the code appears in the case it was
// passed in.
void TNameCodeGroup::Show(const std::string& name, const std::string& code) {
  name_->setText(FromCp1252(name));
  code_->setText(FromCp1252(code));
}

}  // namespace tw
