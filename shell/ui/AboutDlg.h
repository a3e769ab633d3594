#pragma once
// "About Tradewarden 6": the program's name in the title font and its
// logo. Holding Ctrl, R shows the release code and V the build code;
// releasing Ctrl hides both.
#include "base/ui/PlacedDialog.h"

class QLabel;

namespace tw {

class TAboutDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TAboutDlg(QWidget* parent);

  QLabel* BuildLabel() const { return build_; }
  QLabel* ReleaseLabel() const { return release_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  QLabel* build_;
  QLabel* release_;
};

}  // namespace tw
