#include "base/ui/FileTextValidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>
#include <utility>

#include "base/Bleep.h"
#include "base/Cp1252Table.h"

namespace tw {

namespace {

// The characters of text the files cannot hold, each once. A character
// beyond the 16-bit range stays whole rather than as its two halves.
QStringList Misfits(const QString& text) {
  QStringList misfits;
  for (qsizetype i = 0; i < text.size();) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const char32_t code =
        pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
    const QString character = text.mid(i, pair ? 2 : 1);
    if (!Cp1252ByteOf(code) && !misfits.contains(character)) misfits << character;
    i += character.size();
  }
  return misfits;
}

void HintRefused(QLineEdit* box, const QStringList& refused) {
  Bleep();
  QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                     QStringLiteral("Not taken: %1\nThe files cannot hold these characters.")
                         .arg(refused.join(QLatin1Char(' '))),
                     box);
}

}  // namespace

TFileTextValidator::TFileTextValidator(QObject* parent) : QValidator(parent) {}

QValidator::State TFileTextValidator::validate(QString& input, int&) const {
  QStringList misfits = Misfits(input);
  if (misfits.isEmpty()) return Acceptable;
  // Kept, through any validation of other text, until the box reports the
  // refusal.
  refused_ = std::move(misfits);
  return Invalid;
}

QStringList TFileTextValidator::TakeRefused() { return std::exchange(refused_, {}); }

void KeepToFileText(QLineEdit* box) { KeepToFileText(box, new TFileTextValidator(box)); }

void KeepToFileText(QLineEdit* box, TFileTextValidator* validator) {
  validator->setParent(box);
  box->setValidator(validator);
  QObject::connect(box, &QLineEdit::inputRejected, box, [box, validator] {
    const QStringList refused = validator->TakeRefused();
    if (!refused.isEmpty()) HintRefused(box, refused);
  });
}

void KeepToFileText(QComboBox* box) { KeepToFileText(box->lineEdit()); }

}  // namespace tw
