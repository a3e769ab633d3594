#pragma once
// Keeps a file-name edit to the names a data file can hold. Text with a
// character the files lack is refused whole, with the hint of every text
// box bound for the files; the characters a name refuses besides (see
// IsRefusedNameChar) are simply left out, whether typed or pasted.
#include "base/ui/FileTextValidator.h"

namespace tw {

class TFileNameValidator : public TFileTextValidator {
  Q_OBJECT
 public:
  TFileNameValidator(bool refuseBlank, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  bool refuseBlank_;
};

}  // namespace tw
