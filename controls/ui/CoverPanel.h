#pragma once
// The panel a child window lays over its contents while its controller
// raises or fills it, so the user never sees it half drawn. It fills the
// window with the window's background and stands on top of its children.
#include <QWidget>

namespace tw {

class TCoverPanel : public QWidget {
  Q_OBJECT
 public:
  // Hidden until Cover.
  explicit TCoverPanel(QWidget& form);

  // Lays the panel over the whole window and shows it; hide() takes it away.
  void Cover();
  // Keeps a shown panel over the window after its children were laid out.
  void KeepOnTop();
  bool Covers() const { return isVisibleTo(parentWidget()); }
};

}  // namespace tw
