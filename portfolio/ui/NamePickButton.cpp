#include "portfolio/ui/NamePickButton.h"

#include "data/SelectedList.h"
#include "portfolio/NamePicker.h"
#include "portfolio/ui/NameListPicker.h"

namespace tw {

TNamePickButton::TNamePickButton(const QString& hint, TNamePicker* picker, QWidget* parent)
    : QPushButton(QStringLiteral("&Select..."), parent),
      picker_(picker != nullptr ? picker : SharedNamePicker()) {
  setToolTip(hint);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { Pick(); });
}

void TNamePickButton::Pick() {
  std::string name;
  std::string code;
  if (Wanted) Wanted(name, code);
  TNameListPicker knownNames(window(), SelectedList());
  TNamePicker& picker = picker_ != nullptr ? *picker_ : knownNames;
  int source = source_;
  if (!picker.PickName(source, name, code)) return;
  source_ = source;
  if (Picked) Picked(name, code);
}

}  // namespace tw
