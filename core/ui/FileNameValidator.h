#pragma once
// Keeps refused characters out of a file-name edit, whether they are typed
// or pasted: the edit simply never holds them.
#include <QValidator>

namespace tw {

class TFileNameValidator : public QValidator {
  Q_OBJECT
 public:
  TFileNameValidator(bool refuseBlank, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  bool refuseBlank_;
};

}  // namespace tw
