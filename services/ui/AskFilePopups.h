#pragma once
// The New, Open and Save popups of the tool bar: one item per file kind,
// whose code is the kind. The Save popup offers only the loaded kinds.
#include "services/ui/AskPopup.h"

namespace tw {

class TAskNewFile : public TAskPopup {
  Q_OBJECT
 public:
  explicit TAskNewFile(QWidget* owner) : TAskPopup(TAskPopupKind::NewFile, owner) {}
};

class TAskOpenFile : public TAskPopup {
  Q_OBJECT
 public:
  explicit TAskOpenFile(QWidget* owner) : TAskPopup(TAskPopupKind::OpenFile, owner) {}
};

class TAskSaveFile : public TAskPopup {
  Q_OBJECT
 public:
  explicit TAskSaveFile(QWidget* owner) : TAskPopup(TAskPopupKind::SaveFile, owner) {}
};

}  // namespace tw
