#pragma once
// One file kind in the file bar or the speed bar's file-name panel: its
// title ("P'folio", "Port"), the current file's name in a sunken box, and
// the "+" (modified) and "L" (locked) marks, hidden while they do not
// apply. What it shows is set from outside.
#include <QWidget>

class QLabel;

namespace tw {

class TFilePanel : public QWidget {
  Q_OBJECT
 public:
  // nameWidth: the name box's width in pixels at 96 dots per inch.
  TFilePanel(const QString& title, int nameWidth, QWidget* parent = nullptr);

  void ShowEntry(const QString& text, const QString& hint);
  void ShowModified(bool on);
  void ShowLocked(bool on);

  QLabel* NameBox() const { return name_; }
  QLabel* ModifiedMark() const { return modified_; }
  QLabel* LockedMark() const { return locked_; }

 private:
  QLabel* name_;
  QLabel* modified_;
  QLabel* locked_;
};

}  // namespace tw
