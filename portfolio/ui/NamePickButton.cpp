/*
 * Runs a name picker on a click, starting from the texts Wanted supplies and reporting a pick
 * through Picked.
 */
#include "portfolio/ui/NamePickButton.h"

#include "portfolio/NamePicker.h"

namespace tw {

TNamePickButton::TNamePickButton(const QString& hint, TNamePicker* picker, QWidget* parent)
    : QPushButton(QStringLiteral("&Select..."), parent),
      picker_(picker != nullptr ? picker : SharedNamePicker()) {
  setToolTip(hint);
  // Keeps Enter in a dialog's field from pressing this button.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Pick(); });
}

void TNamePickButton::Pick() {
  if (!picker_) return;
  std::string name;
  std::string code;
  if (Wanted) Wanted(name, code);
  // A copy, so a cancelled pick leaves source_ as it was.
  int source = source_;
  if (!picker_->PickName(source, name, code)) return;
  source_ = source;
  if (Picked) Picked(name, code);
}

}  // namespace tw
