#pragma once
// TKeysAfterPopup: keys typed straight after a popup closes (a combo box's
// list chosen from with Enter) reach the control that has the focus. The
// desktop hands the keyboard back to the dialog a moment after the popup
// goes; until then the keys come to the popup's window, which no longer
// shows, and would be lost. Installed on the application.
#include <QObject>
#include <utility>

namespace tw {

class TKeysAfterPopup : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The key (code, time) a shown popup was last asked about.
  std::pair<int, unsigned long> seenByPopup_{0, 0};
};

}  // namespace tw
