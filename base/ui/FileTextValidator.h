#pragma once
// Keeps a text box whose text goes into the data files to the characters
// those files hold (Windows-1252). Typed or pasted text with any other
// character is refused whole, with a beep and a hint beside the box that
// names what was refused: the box never shows text that would be saved
// differently. Boxes that hold a path on the disc do not use it.
#include <QStringList>
#include <QValidator>

class QComboBox;
class QLineEdit;

namespace tw {

class TFileTextValidator : public QValidator {
  Q_OBJECT
 public:
  explicit TFileTextValidator(QObject* parent);
  State validate(QString& input, int& pos) const override;
  // The characters of the last refused text, each once; empty when the
  // last refusal had another cause (a box full to its length). Taking
  // them clears them.
  QStringList TakeRefused();

 private:
  mutable QStringList refused_;
};

// Gives the box (or the combo box's edit) the validator and its hint.
void KeepToFileText(QLineEdit* box);
void KeepToFileText(QComboBox* box);
// The same with a validator of a narrower kind, which the box then owns.
void KeepToFileText(QLineEdit* box, TFileTextValidator* validator);

}  // namespace tw
