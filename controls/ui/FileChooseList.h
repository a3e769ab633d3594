#pragma once
// The pop-up list of matching file names under the Open File dialog's name
// edit. It is a window of its own, so it may reach past the dialog's edges:
// under the edit, or above it near the screen's bottom, always on the
// screen. Typing goes on into the edit while it shows; Escape and a click
// outside close it, and a click on an entry hands the name over.
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;

namespace tw {

class TFileChooseList : public QListWidget {
  Q_OBJECT
 public:
  // At most this many entries show at once; more scroll.
  static constexpr int kVisibleEntries = 12;

  TFileChooseList(QWidget* dialog, QLineEdit* edit);

  // Shows the names at the edit, or hides the list when there are none.
  void ShowNames(const std::vector<std::string>& names);

  // Told the name of the entry the user clicked; the list hides itself.
  std::function<void(const QString&)> OnChosen;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* edit_;
};

}  // namespace tw
