#pragma once
// TEnterMaster: the download-list window of one data source (tag 2100 +
// source), over the list's model (TEnterMasterModel), which it shows as
// the model's view: the grid of codes, names and prices with its own
// scroll bar, the tool bar with the list's date box, the "Update" and
// "Maintenance" panels of the list's commands, the find box, the popup
// menu and an "&Edit" menu of its own that it lends the main window's menu
// bar while it is the active child window. Every item's caption and state
// comes from the list's command table (download/ListCalls.h).
//
// The window tells the model when it loses the focus (Deactivate) and when
// it closes (Close), and detaches from it then; the owner of the model
// detaches a window that outlives it (Detach).
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/ui/MenuMerger.h"
#include "download/EnterMasterView.h"
#include "download/ListCalls.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace tw {

class TCoverPanel;
class TMdiChildFrame;
class TTitleLabel;
class TDataGrid;
class TDataGridRows;
class TGridScrollBar;
class TEnterMasterModel;
class TWindowCommands;

class TEnterMaster : public QWidget, public TEnterMasterView, public TMergingForm {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 3420;

  // Attaches itself as the model's view; the model is bound to its source.
  explicit TEnterMaster(TEnterMasterModel& model, QWidget* parent = nullptr);
  ~TEnterMaster() override;

  // What the window's items reach outside the list; an unset one leaves
  // its item disabled.
  std::function<void()> OnChart;
  std::function<bool()> CanChart;
  std::function<void(int source)> OnShowList;  // "Do&wnload lists"
  std::function<void()> OnAddCodes;
  std::function<void()> OnEditNames;
  std::function<bool()> OffersAddCodes;

  // The controller's calls.
  void CoverList();
  // The model goes: the window shows what it shows and runs nothing more.
  void Detach();
  // The "Sorting..." window of the list's on-disc sorts.
  void SetSortGauge(std::unique_ptr<TDownloadListSortGauge> gauge);

  // TEnterMasterView.
  TEntryRows& Rows() override;
  void ShowContents() override;
  void ShowHeader() override;
  void ShowCommands() override { UpdateCommands(); }
  void SetCellEditing(bool on) override;
  void EnableOtherWindows(bool on) override;
  TDownloadListSortGauge* SortGauge() override { return sortGauge_.get(); }

  QList<QAction*> MergedMenuItems() const override;

  // Runs a call when its item is enabled, as a click on it does.
  void Run(TListCall call);
  void UpdateCommands();
  void Activated();
  void Deactivated();

  // For tests and the controller's checks.
  TDataGrid& Grid() const { return *grid_; }
  QMenu* EditMenu() const { return editMenu_; }
  QMenu* Popup() const { return popup_; }
  // The item of a call in the Edit menu (popup false) or the popup.
  QAction* Item(TListCall call, bool popup) const;
  // The call's button in the tool bar or a panel (the first one).
  QToolButton* Button(TListCall call) const;
  QLineEdit* FindEdit() const { return findEdit_; }
  QLineEdit* DateEdit() const { return dateEdit_; }
  QToolButton* DateEnterButton() const { return dateEnter_; }
  QToolButton* PanelSwitch(bool update) const { return update ? updateSwitch_ : maintainSwitch_; }
  bool UpdatePanelShown() const { return updateShown_; }
  bool Covered() const;
  QMenu* ConnectionMenu() const { return connectionMenu_; }
  QMenu* ListsMenu() const { return listsMenu_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TCallItems {
    QAction* menu = nullptr;
    QAction* popup = nullptr;
    std::vector<QToolButton*> buttons;
  };

  // Building (EnterMasterItems.cpp).
  void BuildToolBar();
  QWidget* BuildPanel(const std::vector<TListCall>& calls);
  void BuildFunctionPanel();
  void BuildFindBox();
  QToolButton* AddButton(QToolBar* bar, TListCall call, int width);
  void BuildEditMenu();
  void BuildPopup();
  void AddItems(QMenu* menu, const std::vector<TListCall>& calls, bool popup);
  void AddItem(QMenu* menu, TListCall call, bool popup);
  void UpdateItems(const TListFacts& facts);
  void UpdateConnectionItems();
  void UpdateListItems();

  void DefineColumns();
  void LayOut();
  void RowChanged();
  void EditOver(int col, int row);
  void ShowPanel(bool update);
  void FindCode();
  void EnterDate();
  TListOutside Outside() const;

  TEnterMasterModel* model_;
  TTitleLabel* label_;
  QWidget* buttonPanel_;
  QToolBar* toolBar_;
  QLineEdit* dateEdit_ = nullptr;
  QToolButton* dateEnter_ = nullptr;
  QWidget* functionPanel_;
  QToolButton* updateSwitch_ = nullptr;
  QToolButton* maintainSwitch_ = nullptr;
  QWidget* updatePanel_ = nullptr;
  QWidget* maintainPanel_ = nullptr;
  QGroupBox* findBox_ = nullptr;
  QLineEdit* findEdit_ = nullptr;
  TDataGrid* grid_;
  TGridScrollBar* scrollBar_;
  TCoverPanel* cover_;
  TMdiChildFrame* frame_;
  TWindowCommands* commands_;
  QMenu* editMenu_ = nullptr;
  QMenu* popup_ = nullptr;
  QMenu* connectionMenu_ = nullptr;
  QMenu* listsMenu_ = nullptr;
  QAction* logSeparator_[2] = {nullptr, nullptr};
  std::vector<QAction*> connectionItems_;
  std::vector<QAction*> listItems_;
  std::unique_ptr<TDataGridRows> rows_;
  std::map<TListCall, TCallItems> items_;
  std::unique_ptr<TDownloadListSortGauge> sortGauge_;
  bool updateShown_ = true;
  bool active_ = false;
  bool closing_ = false;
  bool running_ = false;
};

}  // namespace tw
