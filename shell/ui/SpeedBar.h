#pragma once
// The tabbed speed bar: at the left ten small buttons in two rows of five
// (PanelLeftTop holding ToolbarLeft), in the middle the pages of buttons
// (ButtonBarPages), one tool bar per page, and at the right the current
// Portfolio, Companies and Bank files (Panel_FileNames). Every button is
// an action of the command table. A right click asks for the tool-bar
// popup (OnPopup, with the screen point).
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QTabWidget;
class QToolBar;
class QToolButton;

namespace tw {

class TCommandActions;
class TFilePanel;

class TSpeedBar : public QWidget {
  Q_OBJECT
 public:
  TSpeedBar(TCommandActions& actions, QWidget* parent = nullptr);

  QTabWidget* Pages() const { return pages_; }
  QToolBar* Page(int index) const { return pageBars_.at(index); }
  // The left tool bar's buttons, row by row; a blank place is a disabled
  // button with no action.
  const std::vector<QToolButton*>& LeftButtons() const { return leftButtons_; }
  // The file-name panel's row of file kind 1, 2 or 3.
  TFilePanel* FileNames(int kind) const;

  std::function<void(const QPoint& screenPos)> OnPopup;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QWidget* MakeLeftPanel(TCommandActions& actions);
  QWidget* MakeFileNames();

  QTabWidget* pages_;
  std::vector<QToolBar*> pageBars_;
  std::vector<QToolButton*> leftButtons_;
  std::map<int, TFilePanel*> fileNames_;
};

}  // namespace tw
