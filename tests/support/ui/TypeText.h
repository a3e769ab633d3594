#pragma once
// Types text into a widget one character at a time, as a keyboard whose
// keys give any character would: QTest's own typing knows ASCII only.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace tw::test {

inline void TypeText(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
    QApplication::sendEvent(widget, &press);
    i += length - 1;
  }
}

}  // namespace tw::test
