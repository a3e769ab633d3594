/*
 * Lets the base class refuse text outside the code page first, then drops the characters a name
 * refuses and moves the cursor to suit.
 */
#include "base/ui/FileNameValidator.h"

#include "base/NewFileRules.h"
#include "base/ui/Cp1252.h"

namespace tw {

TFileNameValidator::TFileNameValidator(bool refuseBlank, QObject* parent)
    : TFileTextValidator(parent), refuseBlank_(refuseBlank) {}

QValidator::State TFileNameValidator::validate(QString& input, int& pos) const {
  if (TFileTextValidator::validate(input, pos) == Invalid) return Invalid;
  QString kept;
  int keptBeforeCursor = 0;
  for (int i = 0; i < input.size(); ++i) {
    if (IsRefusedNameChar(ToCp1252(QString(input[i]))[0], refuseBlank_)) continue;
    kept += input[i];
    // If x is refused, "axb" with the cursor at 2 becomes "ab" with it at 1.
    if (i < pos) ++keptBeforeCursor;
  }
  input = kept;
  pos = keptBeforeCursor;
  return Acceptable;
}

}  // namespace tw
