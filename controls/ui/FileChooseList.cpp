#include "controls/ui/FileChooseList.h"

#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>

namespace tw {

TFileChooseList::TFileChooseList(QWidget* dialog, QLineEdit* edit)
    : QListWidget(dialog), edit_(edit) {
  setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::Box);
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setOffset(4, 4);
  shadow->setBlurRadius(6);
  setGraphicsEffect(shadow);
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
  for (const std::string& name : names) addItem(QFile::decodeName(name.c_str()));
  // The list stands just under the edit, as wide as it.
  move(edit_->mapTo(parentWidget(), QPoint(2, edit_->height())));
  setFixedWidth(edit_->width());
  const int rows = std::min(static_cast<int>(names.size()), kVisibleEntries);
  setFixedHeight(rows * sizeHintForRow(0) + 2 * frameWidth());
  raise();
  show();
}

}  // namespace tw
