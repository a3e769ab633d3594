#pragma once
// The file bar: the current Portfolio, Bank and Companies files side by
// side, each in a panel of its own (shell/ui/FilePanel.h). A right click
// asks for the file bar's popup (OnPopup, with the screen point).
#include <QWidget>
#include <functional>
#include <map>

#include "shell/FileBarPlacement.h"

namespace tw {

class TFilePanel;

class TFileBar : public QWidget {
  Q_OBJECT
 public:
  explicit TFileBar(QWidget* parent = nullptr);

  // The panel of file kind 1 Portfolio, 2 Companies or 3 Bank.
  TFilePanel* Panel(int kind) const;

  std::function<void(const QPoint& screenPos)> OnPopup;

  // The bar's height, the line that parts it from the tool bars and the
  // top of the panels inside it, for its place.
  void Arrange(const TFileBarPlacement& placement);
  TFileBarPlacement::TLine Line() const { return line_; }

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::map<int, TFilePanel*> panels_;
  TFileBarPlacement::TLine line_ = TFileBarPlacement::NoLine;
};

}  // namespace tw
