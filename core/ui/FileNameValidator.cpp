#include "core/ui/FileNameValidator.h"

#include "core/NewFileRules.h"
#include "core/ui/Cp1252.h"

namespace tw {

TFileNameValidator::TFileNameValidator(bool refuseBlank, QObject* parent)
    : QValidator(parent), refuseBlank_(refuseBlank) {}

QValidator::State TFileNameValidator::validate(QString& input, int& pos) const {
  QString kept;
  int keptBeforeCursor = 0;
  for (int i = 0; i < input.size(); ++i) {
    // A character without a single-byte form comes back as "?", which is
    // refused as well: names stay within the files' character set.
    const std::string byte = ToCp1252(QString(input[i]));
    if (byte.size() == 1 && IsRefusedNameChar(byte[0], refuseBlank_)) continue;
    kept += input[i];
    if (i < pos) ++keptBeforeCursor;
  }
  input = kept;
  pos = keptBeforeCursor;
  return Acceptable;
}

}  // namespace tw
