#pragma once
// The drop-down of matching file names under the Open File dialog's name
// edit: it follows the typing, and a click on an entry hands the name over.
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

  // Shows the names under the edit, or hides the list when there are none.
  void ShowNames(const std::vector<std::string>& names);

  // Told the name of the entry the user clicked; the list hides itself.
  std::function<void(const QString&)> OnChosen;

 private:
  QLineEdit* edit_;
};

}  // namespace tw
