#include "controls/ui/FileChooseList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include "base/ui/PathText.h"
#include "controls/ui/PopupPlacement.h"

namespace tw {

namespace {

// The list starts a little inside the edit's left edge.
constexpr int kIndent = 2;

}  // namespace

TFileChooseList::TFileChooseList(QWidget* dialog, QLineEdit* edit)
    : QListWidget(dialog), edit_(edit) {
  setWindowFlags(Qt::Popup);
  setFocusPolicy(Qt::NoFocus);
  setFocusProxy(edit);
  setFrameShape(QFrame::Box);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hide();
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    hide();
    if (OnChosen) OnChosen(item->text());
  });
}

void TFileChooseList::ShowNames(const std::vector<std::string>& names) {
  clear();
  if (names.empty()) {
    hide();
    return;
  }
  for (const std::string& name : names) addItem(PathText(name));
  const int rows = std::min(static_cast<int>(names.size()), kVisibleEntries);
  const QSize size(edit_->width() - kIndent, rows * sizeHintForRow(0) + 2 * frameWidth());
  const QRect anchor(edit_->mapToGlobal(QPoint(kIndent, 0)), edit_->size());
  const QScreen* screen = edit_->screen();
  setGeometry(PopupPlacement(anchor, size, screen->availableGeometry()));
  show();
}

// The list takes the keyboard while it shows; it passes the keys on to the
// edit, so typing and Enter work as if it were not there.
void TFileChooseList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QApplication::sendEvent(edit_, event);
}

}  // namespace tw
