#pragma once
// The window of every entry window (EntryWindowModel.h holds its rules): a
// title label, a tool bar centred above the grid, the grid with its own
// scroll bar shown only when the records do not fit (and the grid's
// sideways bar when its columns do not fit the window), a cover panel that
// hides the contents while the window is being raised, and a popup menu
// with the window's commands and its kind's Entries and Reports submenus.
//
// The window is the widget of a QMdiSubWindow and carries its window tag;
// the caption shows the file of its kind with its marks. It forwards the
// user's commands to the model and tells the model when its sub-window is
// activated, deactivated and closed.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Wiring.h"
#include "controls/EntryWindowModel.h"
#include "controls/ui/GridScrollBar.h"
#include "controls/ui/WindowCommands.h"

class QMenu;
class QToolBar;
class QToolButton;
class QAction;

namespace tw {

class TDataGrid;
class TDataGridRows;
class TCoverPanel;
class TMdiChildFrame;
class TTitleLabel;

class TEntryWindow : public QWidget, public TOwnPoints {
  Q_OBJECT

 public:
  // The tool-bar buttons an entry window may have, in the order they show.
  enum TButton { btAdd, btEdit, btDelete, btCopy, btSort, btUp, btDown, btReport, btChart };

  // title: the caption's title ("Enter Securities"); label: the title
  // label above the tool bar.
  TEntryWindow(std::unique_ptr<TEntryWindowModel> model, int tag, int helpContext,
               const std::string& title, std::vector<TButton> buttons, QWidget* parent = nullptr);
  ~TEntryWindow() override;

  TEntryWindowModel& Model() const { return model_; }
  TDataGrid& Grid() const { return *grid_; }
  QScrollBar& ScrollBar() const { return *scrollBar_; }
  int HelpContext() const { return helpContext_; }
  QToolButton* Button(TButton button) const;
  QToolBar* ToolBar() const { return toolBar_; }
  QMenu* Popup() const { return popup_; }
  bool IsActive() const { return active_; }

  // What the window's commands call outside it; a command whose call is
  // not bound is disabled.
  THook<void()> OnCopy;
  // button: the tool-bar button asked (else a menu item).
  THook<void(bool button)> OnReport;
  THook<void()> OnChart;
  // The calls of the buttons the window has.
  void RegisterPoints(TWiring& wiring, const std::string& owner) override;

  // Adds the kind's "&Entries" and "&Reports" submenus (owned by the
  // caller's popup object) to the window's popup menu.
  void SetKindMenus(QMenu* entries, QMenu* reports);

  // Hides the grid and the tool bar behind the cover panel while the
  // controller raises the window; ShowContents brings them back.
  void HideContents();
  void ShowContents();
  // Reloads by the refresh rule; the program-wide reload-all flag decides.
  void RefreshFromDocument();
  void UpdateCaption();
  // Re-reads which commands may run (buttons and popup items).
  virtual void UpdateCommands();

  // The window became the active child window, or stopped being it.
  void Activated();
  void Deactivated();

  // The label's text; the window's own by default.
  void SetLabel(const std::string& text);

  // Room for every column, the scroll bar and a dozen rows: the size the
  // window is given when it is cascaded or restored.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A popup item; enabled per UpdateCommands by the window's own rule.
  QAction* AddPopupItem(const QString& text, const QString& shortcut, std::function<void()> run);
  void AddPopupSeparator();
  // A button after the standard ones.
  QToolButton* AddToolButton(const QString& text, const QString& hint, std::function<void()> run);
  // A mouse press in the grid's cells (after sort mode has ended).
  virtual void GridPressed() {}

  // Lays the window out: columns, caption, rows, scroll bar, centring.
  // With toBlankRow the cursor goes to the blank row.
  void LayOut(bool toBlankRow);

 private:
  void DefineColumns();
  // The height of a body row, and where the grid starts below the title
  // and the tool bar.
  int RowHeight() const;
  int GridTop() const;
  // Grid rows for the height below the grid's top, filled and with the
  // record scroll bar following them.
  void SetGridRows(int height, bool toBlankRow);
  TWindowCommand ButtonRow(TButton button);
  void BuildToolBar(const std::vector<TButton>& buttons);
  QAction* AddPopupRow(TWindowCommand row);
  void BuildPopup();
  void RowChanged();
  void SetSortModeFromButton(bool on);

  TMdiChildFrame* frame_;
  std::unique_ptr<TEntryWindowModel> owned_;
  TEntryWindowModel& model_;
  const int helpContext_;
  const std::string title_;
  TTitleLabel* label_;
  QWidget* buttonPanel_;
  QToolBar* toolBar_;
  TDataGrid* grid_;
  TGridScrollBar* scrollBar_;
  TCoverPanel* cover_;
  QMenu* popup_;
  TWindowCommands* commands_;
  std::unique_ptr<TDataGridRows> rows_;
  // The model's states as the commands were last renewed; their rules read
  // them.
  TEntryStates states_;
  QAction* deleteItem_ = nullptr;
  QAction* kindMenusBefore_ = nullptr;
  bool laidOut_ = false;
  bool active_ = false;
  bool closing_ = false;
};

}  // namespace tw
