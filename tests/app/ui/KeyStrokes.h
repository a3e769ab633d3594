#pragma once
// Every key of a UK keyboard, with and without Shift, and the editing keys,
// sent as the keyboard sends them to the widget that has the keyboard.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {

// One key as the keyboard sends it.
struct Stroke {
  Qt::Key key;
  bool shift = false;
  QString text;

  std::string Name() const {
    if (text.isEmpty() || !text[0].isPrint()) return QKeySequence(key).toString().toStdString();
    return (shift ? "Shift+'" : "'") + text.toStdString() + "'";
  }
};

// Each key of a UK keyboard that types a character, without and with
// Shift, then the keys that edit and move; Return and Escape, which close
// a dialog, come last.
inline const std::vector<Stroke>& EveryKey() {
  static const std::vector<Stroke> keys = [] {
    const QString rows[] = {QStringLiteral("`1234567890-=qwertyuiop[]asdfghjkl;'#\\zxcvbnm,./ "),
                            QStringLiteral("¬!\"£$%^&*()_+QWERTYUIOP{}ASDFGHJKL:@~|ZXCVBNM<>? ")};
    std::vector<Stroke> all;
    for (int shifted = 0; shifted < 2; ++shifted)
      for (const QChar c : rows[shifted])
        all.push_back({static_cast<Qt::Key>(c.toUpper().unicode()), shifted == 1, QString(c)});
    const std::pair<Qt::Key, QString> editing[] = {
        {Qt::Key_Left, {}},        {Qt::Key_Right, {}},      {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},        {Qt::Key_Home, {}},       {Qt::Key_End, {}},
        {Qt::Key_PageUp, {}},      {Qt::Key_PageDown, {}},   {Qt::Key_Tab, "\t"},
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_F2, {}},
        {Qt::Key_Return, "\r"},    {Qt::Key_Escape, "\x1b"}};
    for (const auto& [key, text] : editing) all.push_back({key, false, text});
    return all;
  }();
  return keys;
}

inline Stroke KeyOf(Qt::Key key) {
  for (const Stroke& stroke : EveryKey())
    if (stroke.key == key && !stroke.shift) return stroke;
  return {key, false, {}};
}

// The widget a key goes to: the open popup's, else the one with the focus
// in the target's window.
inline QWidget* KeyReceiver(QWidget& target) {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* focus = target.window()->focusWidget();
  return focus ? focus : target.window();
}

// Presses and releases the key, Shift first when it needs Shift; a key that
// closes the target ends it there.
inline void Strike(QWidget& target, const Stroke& stroke) {
  const QPointer<QWidget> alive(&target);
  const auto send = [&](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
                        const QString& text) {
    if (!alive) return;
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(KeyReceiver(*alive), &event);
  };
  const Qt::KeyboardModifiers modifiers = stroke.shift ? Qt::ShiftModifier : Qt::NoModifier;
  if (stroke.shift) send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {});
  send(QEvent::KeyPress, stroke.key, modifiers, stroke.text);
  send(QEvent::KeyRelease, stroke.key, modifiers, stroke.text);
  if (stroke.shift) send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {});
}

// Types the text a key at a time, capitals with Shift.
inline void TypeKeys(QWidget& target, const QString& text) {
  for (const QChar c : text)
    Strike(target, {static_cast<Qt::Key>(c.toUpper().unicode()), c.isUpper(), QString(c)});
}

}  // namespace tw::test
